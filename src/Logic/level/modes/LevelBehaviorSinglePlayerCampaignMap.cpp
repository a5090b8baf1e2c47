/*
 * Checks on each tick whether a campaign level is over. After a grace period the level is lost if
 * no human owns a battleship, and only otherwise is the goal tested, so losing the last ship along
 * with the last enemy is a defeat.
 */
#include "Logic/level/modes/LevelBehaviorSinglePlayerCampaignMap.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicTime.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

/// A script needs this long to place its ships.
constexpr int32_t kSecondsBeforeAnyEnd = 20;

bool BelongsToHuman(const LogicGameObject& object) {
    return object.OwnerPlayerId > 0;
}

bool IsGoalReached(LogicCampaignData::SPMapGoalType goal, const LogicLevel& level) {
    switch (goal) {
        // The caller has already found a human's battleship, so a count of one means that only
        // this one is left.
        case LogicCampaignData::SPMapGoalType::DestroyEnemyBattleships: return level.CountBattleships() < 2;
        case LogicCampaignData::SPMapGoalType::DestroyEnemyFighters:
            return !level.IterateThroughAllFighters(
                [](const LogicFighter& fighter) { return !BelongsToHuman(fighter); });
        // Under any other goal this mode can end the level only in defeat.
        default: return false;
    }
}

} // namespace

void LevelBehaviorSinglePlayerCampaignMap::TestGameEndCondition(LogicLevel& level) const {
    if (level.CurrentTick < kSecondsBeforeAnyEnd * LogicTime::TicksPerSecond) {
        return;
    }
    if (!level.IterateThroughAllBattleships(BelongsToHuman)) {
        level.EndMatch(false);
    } else if (IsGoalReached(Data->GoalType, level)) {
        level.EndMatch(true);
    }
}

flatbuffers::Offset<LogicBehaviorSinglePlayerCampaignMapSaveData> LevelBehaviorSinglePlayerCampaignMap::SaveToFB(
    flatbuffers::FlatBufferBuilder& fbb) const {
    // Just the index of the row is saved, so Data must be set here, and a load needs the campaign
    // table in the same order.
    return CreateLogicBehaviorSinglePlayerCampaignMapSaveData(fbb, Data->DataIndex());
}

void LevelBehaviorSinglePlayerCampaignMap::LoadFromFB(const LogicBehaviorSinglePlayerCampaignMapSaveData& record) {
    Data = &LogicDataTables::Instance->m_lstCampaigns[record.DataIdx()];
}
