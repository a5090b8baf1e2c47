/*
 * Checks a setup, creates an empty level from its row and seed, lays out the map and brings in the
 * participants. Scripted campaign maps only get them listed; on other maps each is seated with a
 * ship and bots take the seats left over. Nav points, the seat shuffle and the bots draw from one
 * `LogicRandom` in turn, so adding, dropping or moving a draw changes what every later step gets
 * from the same seed. `CreateLevelLayout` shares the first steps and stops after the nav points.
 */
#include "match_builder/MatchBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Logic/LogicLevelListener.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/modes/LevelBehaviorRespawn.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicRandom.h"
#include "match_builder/BotFactory.h"
#include "match_builder/Loadout.h"
#include "match_builder/MapLayout.h"

namespace {

using Seat = MapLayout::Seat;

// The row has to be set before the map is laid out, because `LayOutMap` reads it back from the
// level. Likewise the seed comes before the callers' `CreateNewRandom`. Without a listener the
// level gets a plain `LogicLevelListener`.
std::shared_ptr<LogicLevel> CreateEmptyLevel(const LogicLevelData& row, int64_t levelId,
                                             std::shared_ptr<LogicLevelListener> listener, int32_t seed) {
    auto level = LogicLevel::Create(levelId, listener ? std::move(listener) : std::make_shared<LogicLevelListener>());
    level->SetLevelDataIndex(row.DataIndex());
    level->TeamBased = row.TeamBased;
    level->InitializeRandom(seed);
    level->InitializeHydrogen(row.HydroFPPerSec, row.MaxHydro, row.BotHydroRegenPercent);
    return level;
}

// Leaves the nav points to the caller, since seats may have to claim theirs first. The returned
// layout refers to the level and must not outlive it.
MapLayout LayOutMap(LogicLevel& level, int32_t zone) {
    MapLayout map(level, level.GetLevelData());
    map.AddCenterEffect();
    map.AddModes(BotFactory::UpgradeLevelForZone(zone));
    map.AddSpawners();
    return map;
}

/// The first two scripts bring their ships in themselves, at moments of their own.
bool ScriptPlacesShips(const LogicCampaignData* campaign) {
    return campaign && (campaign->BehaviorScript == 1 || campaign->BehaviorScript == 2);
}

/// A script's prompts wait for particular modules, so the player flies the row's loadout and not their own.
LogicLevelParticipant WithLessonLoadout(LogicLevelParticipant player, const LogicCampaignData& campaign) {
    player.ShipDataIndex = 0;
    player.ShipUpgradeLevel = 0;
    player.InstalledModulesPerSlot = campaign.FixedBotModules;
    // The two lists run parallel, so three modules need the levels 0, 0, 0.
    player.ModuleUpgradeLevels.assign(campaign.FixedBotModules.size(), 0);
    player.Turrets.clear();
    player.TeamID = LogicGameObject::kNoTeam;
    return player;
}

/// Hands out a map's seats, and puts a battleship on each.
class Seating {
public:
    Seating(LogicLevel& level, std::vector<Seat> seats) : m_level(level), m_free(std::move(seats)) {}

    bool HasFreeSeat() const { return !m_free.empty(); }

    /// Not std::shuffle, whose result differs between standard libraries.
    void Shuffle(LogicRandom& rng) {
        // Swaps the last open place with a random one up to and including itself. Four seats take
        // three draws, from 4, 3 and 2 choices.
        for (auto left = static_cast<int32_t>(m_free.size()); left > 1; --left) {
            std::swap(m_free[left - 1], m_free[rng.Next(left)]);
        }
    }

    // Without teams a participant's `TeamID` is ignored; looking for a seat of that team would
    // find none.
    bool HasChosenTeam(const LogicLevelParticipant& participant) const {
        return m_level.TeamBased && participant.TeamID != LogicGameObject::kNoTeam;
    }

    // Works on its own copy, which it completes on the way. The team has to be known before the
    // ship is built from the participant, and the ship's id is read only after `Launch` has put it
    // in the scene.
    void Add(LogicLevelParticipant participant) {
        const Seat seat = TakeSeat(HasChosenTeam(participant) ? participant.TeamID : EmptiestTeam());
        participant.TeamID = seat.TeamID;
        const std::shared_ptr<LogicBattleship> ship = Loadout::CreateShip(participant);
        Launch(ship, seat);
        participant.ShipInLevelObjectID = ship->ObjectID;
        m_level.AddParticipant(std::move(participant));
    }

private:
    int8_t EmptiestTeam() const {
        if (!m_level.TeamBased) {
            return LogicGameObject::kNoTeam;
        }
        // A tie goes to team 0. With 5 free seats each, the first comer joins team 0 and the next,
        // at 4 against 5, team 1.
        const auto freeSeats = [this](int8_t team) { return std::ranges::count(m_free, team, &Seat::TeamID); };
        return freeSeats(1) > freeSeats(0) ? 1 : 0;
    }

    // Takes the first seat of the team, so the order of `m_free` decides who sits where. Without
    // teams the seats hold -1 and the search is for `kNoTeam`, which therefore has to be the same
    // value.
    Seat TakeSeat(int8_t team) {
        const auto found = std::ranges::find(m_free, team, &Seat::TeamID);
        if (found == m_free.end()) {
            throw std::invalid_argument(
                fmt::format("Level {} has no seat left in team {}", m_level.GetLevelData().Name, team));
        }
        const Seat seat = *found;
        m_free.erase(found);
        return seat;
    }

    /// The ship faces the centre. Where the row asks for it, it starts farther out and flies in during the intro.
    void Launch(const std::shared_ptr<LogicBattleship>& ship, const Seat& seat) {
        const LogicLevelData& row = m_level.GetLevelData();
        // The centre is the origin, so the negated position points at it. A seat right on the
        // centre has no direction to face and gets heading 0.
        LogicVector2 inward = -seat.Position;
        const int32_t heading = inward.Normalize() ? inward.ToGameAngleFP() : 0;
        LogicVector2 entry = seat.Position;
        // A percentage: at 150, a seat at (0, -4000) is entered from (0, -6000). Values of 100 or
        // less leave the ship on its seat, and the flight below is skipped.
        entry.MultiplyByScalar(std::max(row.StartPosMovMod, 100), 100);

        ship->SetPosition(entry);
        ship->GetMoveScript().SetHeadingAngleFP(heading);
        ship->UpdateBounds(entry, heading);
        // The row counts whole hydrogen and the ship thousandths, so 5 becomes 5000.
        ship->SetStoredHydroFP((ship->AIHandler ? row.InitialHydroBots : row.InitialHydro) * 1000);
        ship->ClaimedNavPointID = seat.NavPointID;
        if (entry != seat.Position) {
            ship->GetMoveScript().SetFirstMove(true);
            ship->GetMoveScript().RotateTowardsThenStartMoving(seat.Position);
            ship->GetMoveScript().SetForwardSpeed(ship->GetBattleshipData()->MaxForwardSpeed);
        }
        m_level.AddObjectToScene(ship);
        if (m_level.RespawnBehavior) {
            // Keeps the seat and not the entry point, so a respawned ship comes back where the
            // flight in ended. The key is the object id, so this follows `AddObjectToScene`.
            m_level.RespawnBehavior->InitialPositions[ship->ObjectID] = {seat.Position, heading};
        }
    }

    LogicLevel& m_level;
    std::vector<Seat> m_free;
};

LogicLevelParticipant CreateBot(int64_t id, const MatchSetup& setup, LogicRandom& rng) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    if (setup.Campaign) {
        return BotFactory::CreateCampaignBot(id, *setup.Campaign, rng);
    }
    // `Zone` counts from 1 and the table from 0. Where only equal ships may meet, bots copy the
    // first participant's; with no participants there is nothing to copy and the choice is free.
    if (tables.m_lstZones[setup.Zone - 1].AllowOnlySameShips && !setup.Participants.empty()) {
        const LogicBattleshipData& ship = tables.m_lstBattleshipData[setup.Participants.front().ShipDataIndex];
        return BotFactory::CreateBot(id, ship, setup.Zone, rng);
    }
    return BotFactory::CreateBot(id, setup.Zone, rng);
}

// Copies the seats, so their nav point ids have to be set by now. Campaign maps skip the shuffle
// and hand out seats in the row's order.
void SeatEveryone(LogicLevel& level, const MapLayout& map, const MatchSetup& setup, LogicRandom& rng) {
    Seating seating(level, map.Seats());
    if (!setup.Campaign) {
        seating.Shuffle(rng);
    }
    // Those who came for a team go first, so that nobody else takes their seats.
    for (const bool hasChosenTeam : {true, false}) {
        for (const LogicLevelParticipant& participant : setup.Participants) {
            if (seating.HasChosenTeam(participant) == hasChosenTeam) {
                seating.Add(participant);
            }
        }
    }
    // Bot ids count downwards. An entry in the setup may already use a negative id, so taken ones
    // are skipped; the loop ends because each `Add` uses up a seat.
    for (int64_t id = BotFactory::kFirstBotId; seating.HasFreeSeat(); --id) {
        if (!level.FindParticipant(id)) {
            seating.Add(CreateBot(id, setup, rng));
        }
    }
}

void CheckSetup(const MatchSetup& setup) {
    if (!setup.Level) {
        throw std::invalid_argument("A match needs a level row");
    }
    const int32_t maxPlayers = MatchBuilder::MaxPlayers(*setup.Level);
    // `std::ssize` keeps the comparison signed. With an unsigned size, a negative limit would turn
    // into a huge one and let everybody in.
    if (std::ssize(setup.Participants) > maxPlayers) {
        throw std::invalid_argument(fmt::format("Level {} takes at most {} players", setup.Level->Name, maxPlayers));
    }
    for (const LogicLevelParticipant& participant : setup.Participants) {
        const int64_t id = participant.PlayerID();
        // The count includes the participant itself, so 1 is the normal result.
        if (std::ranges::count(setup.Participants, id, &LogicLevelParticipant::PlayerID) > 1) {
            throw std::invalid_argument(fmt::format("Player {} is in the match twice", id));
        }
    }
}

} // namespace

// Ten battleships of which at least two are bots leave room for 8 players.
int32_t MatchBuilder::MaxPlayers(const LogicLevelData& row) {
    return row.TotalBattleships - row.MinBotBattleships;
}

std::shared_ptr<LogicLevel> MatchBuilder::CreateLevel(const MatchSetup& setup,
                                                      std::shared_ptr<LogicLevelListener> listener) {
    CheckSetup(setup);
    std::shared_ptr<LogicLevel> level = CreateEmptyLevel(*setup.Level, setup.LevelID, std::move(listener), setup.Seed);
    level->Ranked = setup.Ranked;
    LogicRandom rng = level->CreateNewRandom();
    MapLayout map = LayOutMap(*level, setup.Zone);

    const bool scripted = ScriptPlacesShips(setup.Campaign);
    if (!setup.Campaign || !setup.Campaign->NoNavPoints) {
        // Scripted ships don't use the seats, so these get no nav points, and the random points
        // may lie on them.
        if (!scripted) {
            map.AddSeatNavPoints();
        }
        map.AddNavPoints(rng);
    }
    if (scripted) {
        for (const LogicLevelParticipant& player : setup.Participants) {
            level->AddParticipant(WithLessonLoadout(player, *setup.Campaign));
        }
    } else {
        SeatEveryone(*level, map, setup, rng);
    }
    if (setup.Campaign) {
        level->SetSinglePlayerCampaignMapIndex(setup.Campaign->DataIndex());
    }
    return level;
}

std::shared_ptr<LogicLevel> MatchBuilder::CreateLevelLayout(const LogicLevelData& row, int64_t levelId,
                                                            std::shared_ptr<LogicLevelListener> listener,
                                                            int32_t seed) {
    std::shared_ptr<LogicLevel> level = CreateEmptyLevel(row, levelId, std::move(listener), seed);
    LogicRandom rng = level->CreateNewRandom();
    // Bases get zone 1's strength. No seat is a nav point here, so rings can keep points that
    // `CreateLevel` would drop for lying too near a seat, even with the same seed.
    LayOutMap(*level, 1).AddNavPoints(rng);
    return level;
}
