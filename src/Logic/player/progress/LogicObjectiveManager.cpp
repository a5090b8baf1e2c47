/*
 * Loads both objective lists with their renewal times, and tells whether the player may have
 * objectives and whether any is complete.
 */
#include "Logic/player/progress/LogicObjectiveManager.h"

#include <algorithm>

#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/save/FlatBufferHelper.h"

void LogicObjective::LoadFromFB(const LogicObjectiveSaveData& sd) {
    ObjectiveType = static_cast<LogicObjectiveType>(sd.ObjectiveType());
    CurrentProgress = sd.CurrentProgress();
    TargetProgress = sd.TargetProgress();
    RewardRP = sd.RewardRP();
    RefObjectDataIdx = sd.RefObjectDataIdx();
}

void LogicObjectiveManager::LoadFromFB(const LogicObjectiveManagerSaveData& sd) {
    tsNextHighFreqRefresh = sd.TsNextHighFreqRefresh();
    tsNextLowFreqRefresh = sd.TsNextLowFreqRefresh();
    HighFreqObjectives = LoadAll<LogicObjective>(sd.HighFreqObjectives());
    LowFreqObjectives = LoadAll<LogicObjective>(sd.LowFreqObjectives());
}

bool LogicObjectiveManager::CanHaveObjectives() const {
    return m_player.NameSet;
}

bool LogicObjectiveManager::HasUnclaimedObjective() const {
    // An objective carries no mark for having been claimed, so each complete one still in a list
    // counts. Progress of 5 out of 5 counts, 4 out of 5 does not, and two empty lists give false.
    return std::ranges::any_of(HighFreqObjectives, &LogicObjective::IsComplete) ||
           std::ranges::any_of(LowFreqObjectives, &LogicObjective::IsComplete);
}
