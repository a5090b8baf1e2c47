/*
 * Settles a level for one player: Settle stores the match in the history, fixes the final place,
 * and then pays either a match or a campaign win. A match pays experience, combat research,
 * objectives and influence through AwardMatch, while a campaign level pays only when it is the one
 * at the edge of the player's progress. The influence returned is what was really added or taken,
 * after the floor at zero.
 */
#include "local_server/player/Results.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "local_server/player/Objectives.h"
#include "local_server/player/Player.h"

namespace {

using Participant = LogicLevelParticipant;

/// A campaign level goes by its own goal, and a lost fight against the swarm places nobody.
int32_t FinalPosition(const LogicLevel& level, const Participant& participant) {
    const bool hasWon =
        level.SPBehavior ? level.client_SPSuccess : participant.FinalPositionInlevel == Participant::kFirstPlace;
    // A participant still marked first without having won is moved down to second, so that later
    // code may read first place as a win.
    return hasWon ? Participant::kFirstPlace : std::max(participant.FinalPositionInlevel, Participant::kSecondPlace);
}

/// A rank once reached is kept, so each pays once.
int32_t AddInfluence(Player& player, ShipRecord& ship, int32_t amount) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    // A ship's influence stops at zero: with 5 left, a loss of 8 becomes -5, and that is also what
    // is returned and shown.
    amount = std::max(amount, -ship.ShipInfluence);
    ship.ShipInfluence += amount;
    const std::vector<int32_t>& ranks = tables.m_lstShipRanks;
    // A loop, since one gain can pass several thresholds and each rank pays its research points.
    while (ship.ShipRank + 1 < std::ssize(ranks) && ship.ShipInfluence >= ranks[ship.ShipRank + 1]) {
        ++ship.ShipRank;
        player.AddResearchPoints(tables.Globals.RPPerShipRank);
    }
    return amount;
}

void AddCombatResearch(Player& player, bool hasWon) {
    const LogicGlobals& globals = LogicDataTables::Instance->Globals;
    const int32_t points =
        std::min(hasWon ? globals.RPPerMPWin : globals.RPPerMPLoss, player.Record.AvailableRPForCombat);
    // Only points that found room are taken from the allowance. If 20 are due but 5 fit below the
    // capacity, the allowance falls by 5.
    player.Record.AvailableRPForCombat -= player.AddResearchPoints(points);
}

int32_t AwardMatch(Player& player, const LogicLevel& level, const Participant& participant, int32_t position) {
    const LogicZoneData& zone = LogicDataTables::Instance->m_lstZones[player.Record.CurrentZone];
    // Teams win only by first place; alone, each place up to the zone's limit counts as a win for
    // research and objectives.
    const bool hasWon = position <= (level.TeamBased ? Participant::kFirstPlace : zone.MaxPosForFullRP);
    // The losing team, and any place beyond the table, gets the last entry, which also keeps the
    // index in range.
    const bool isLast = (level.TeamBased && !hasWon) || position >= std::ssize(zone.XPByResult);
    const int32_t score = isLast ? zone.XPByResult.back() : zone.XPByResult[position];

    ShipRecord& ship = *player.FindShip(participant.ShipDataIndex);
    // A negative score costs influence only; experience never falls.
    player.Record.Xp += std::max(score, 0);
    player.AddShipXP(ship, std::max(score, 0));
    AddCombatResearch(player, hasWon);
    Objectives::Advance(player, participant, level.LevelDataIndex(), hasWon);
    return AddInfluence(player, ship, score);
}

LogicMatchResultSaveDataT& Remember(Player& player, const LogicLevel& level) {
    auto& matches = player.Record.RecentMatches;
    // The oldest match is at the front and makes room for the new one.
    if (matches.size() >= Results::kMatchesRemembered) {
        matches.erase(matches.begin());
    }
    LogicMatchResultSaveDataT& match = AppendRecord(matches);
    match.LevelID = level.LevelID;
    match.LevelDataIdx = level.LevelDataIndex();
    match.ReplayVersion = LogicDataTables::Instance->Globals.ReplayVersion;
    for (const auto& [id, participant] : level.ParticipatingPlayerInfos) {
        match.Participants.push_back(ToRecord<LogicLevelParticipantSaveDataT>(participant));
        // They would be most of the record, and only the replay needs them.
        match.Participants.back()->Turrets.clear();
    }
    return match;
}

} // namespace

void Results::AwardCampaignWin(Player& player, const LogicCampaignData& campaign) {
    // Equality turns away both a level won before and one further ahead than the player has come.
    if (campaign.DataIndex() != player.Record.Campaign->UnlockedLevel) {
        return;
    }
    ++player.Record.Campaign->UnlockedLevel;
    player.Record.Xp += campaign.XP;
    player.AddResearchPoints(campaign.RPAward);
    player.Changed |= PlayerSaveFields::Campaign | PlayerSaveFields::Misc_Frequent;
}

int32_t Results::Settle(Player& player, const LogicLevel& level, int32_t now) {
    // The player must be a participant of this level.
    const Participant& participant = *level.FindParticipant(player.Id);
    // The reference stays good while awards are made, as the list holds its records by pointer.
    LogicMatchResultSaveDataT& match = Remember(player, level);
    match.Timestamp = now;
    match.FinalPosition = FinalPosition(level, participant);

    const int32_t campaignIdx = level.SinglePlayerCampaignMapIndex();
    if (campaignIdx == LogicLevel::kNoCampaign) {
        match.InfluenceDiff = AwardMatch(player, level, participant, match.FinalPosition);
    } else if (match.FinalPosition == Participant::kFirstPlace) {
        AwardCampaignWin(player, LogicDataTables::Instance->m_lstCampaigns[campaignIdx]);
    }
    player.Record.CurrentLevelId = 0;
    player.Changed |= PlayerSaveFields::MatchResults | PlayerSaveFields::Misc_Frequent;
    return match.InfluenceDiff;
}
