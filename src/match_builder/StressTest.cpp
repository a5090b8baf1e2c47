/*
 * Adds a flagship and 300 fighters for each side to a level that is already laid out. Fighters are
 * placed by sector, so the hex grid has to exist. Both sides draw in turn from one `LogicRandom`,
 * which makes the fleets repeatable for a given level.
 */
#include "match_builder/StressTest.h"

#include <vector>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicRandom.h"
#include "match_builder/BotFactory.h"
#include "match_builder/Loadout.h"

namespace {

constexpr int32_t kFightersPerSide = 300;
constexpr int32_t kBorderPadding = 200;
constexpr int32_t kFlagshipDistance = 9000;
constexpr int32_t kSouthFP = 180000;

/// Armed craft that modules launch, less the carriers, whose brood would make the numbers run away.
std::vector<const LogicFighterData*> FleetKinds() {
    std::vector<const LogicFighterData*> kinds;
    for (const LogicModuleData& module : LogicDataTables::Instance->m_lstModuleData) {
        const LogicFighterData* fighter = module.FighterToSpawn;
        // The order of the tests matters: the null checks guard the accesses that follow them.
        if (fighter && !fighter->IsStructure() && fighter->PrimaryWeapon && !fighter->PrimaryWeapon->FighterToLaunch) {
            // A kind is listed once per craft launched, so one that comes in fours is drawn four
            // times as often as one that comes alone.
            kinds.insert(kinds.end(), module.NumSpawnedFighters, fighter);
        }
    }
    return kinds;
}

// The local player's ship gets a bot's random loadout too. Side 0 starts at (0, -9000) with
// heading 0 and side 1 at (0, 9000) with heading 180000, so the flagships face each other.
void AddFlagship(LogicLevel& level, int32_t side, int64_t playerId, LogicRandom& rng) {
    LogicLevelParticipant participant = BotFactory::CreateBot(playerId, 1, rng);
    participant.TeamID = static_cast<int8_t>(side);
    const auto ship = Loadout::CreateShip(participant);
    const LogicVector2 position(0, side == 0 ? -kFlagshipDistance : kFlagshipDistance);
    const int32_t heading = side == 0 ? 0 : kSouthFP;
    ship->SetPosition(position);
    ship->GetMoveScript().SetHeadingAngleFP(heading);
    ship->UpdateBounds(position, heading);
    level.AddObjectToScene(ship);
    participant.ShipInLevelObjectID = ship->ObjectID;
    level.AddParticipant(participant);
}

} // namespace

void StressTest::Populate(LogicLevel& level, int64_t localPlayerId) {
    LogicRandom rng = level.CreateNewRandom();
    for (const int32_t side : {0, 1}) {
        const int64_t owner = side == 0 ? localPlayerId : BotFactory::kFirstBotId;
        AddFlagship(level, side, owner, rng);
        for (int32_t i = 0; i < kFightersPerSide; ++i) {
            AddFighter(level, side, owner, rng);
        }
    }
}

void StressTest::AddFighter(LogicLevel& level, int32_t side, int64_t ownerId, LogicRandom& rng) {
    const std::vector<const LogicFighterData*> kinds = FleetKinds();
    const LogicFighterData& kind = *kinds.at(rng.Next(static_cast<int32_t>(kinds.size())));

    const LogicHexGridMap& map = level.HexGrid;
    const LogicSector& sector = map.Sectors.at(rng.Next(static_cast<int32_t>(map.Sectors.size())));
    LogicVector2 position = sector.GetRandomPositionInSector(sector.GetCenterPosition(map), map, rng, kBorderPadding);
    // Mirrors a point from the wrong half through the centre: for side 0, (300, 700) becomes
    // (-300, -700). This relies on a map that is symmetric about its centre. Points with y = 0
    // stay on the dividing line.
    if ((position.y < 0) != (side == 0)) {
        position = -position;
    }
    level.SpawnFighter(kind, position, 0, ownerId, side, 0, LogicGameObject::kNoObjectId, 0);
}
