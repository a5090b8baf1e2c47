/*
 * Ends the match with false for a participant who gives up, but only while the level has a
 * campaign map index.
 */
#include "Logic/level/commands/LogicCommandQuitSinglePlayerCampaign.h"

#include "Logic/level/LogicLevel.h"

bool LogicCommandQuitSinglePlayerCampaign::IsValidCommandForLevel(LogicLevel& level, int64_t playerId) {
    return level.SinglePlayerCampaignMapIndex() != LogicLevel::kNoCampaign && level.FindParticipant(playerId);
}

void LogicCommandQuitSinglePlayerCampaign::ExecuteForLevel(LogicLevel& level) {
    level.EndMatch(false);
}
