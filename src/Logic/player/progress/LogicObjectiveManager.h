#pragma once

#include <cstdint>
#include <vector>

#include "Logic/player/LogicPlayerManager.h"
#include "Logic/player/PlayerEnums.h"
#include "Logic/save/SaveRecordsFwd.h"

/// A task that pays research points once it is complete and claimed.
class LogicObjective {
public:
    using LogicObjectiveType = ::LogicObjectiveType;

    void LoadFromFB(const LogicObjectiveSaveData& sd);

    bool IsComplete() const { return CurrentProgress >= TargetProgress; }

    LogicObjectiveType ObjectiveType = LogicObjectiveType::GetWinsWithBattleship;
    int32_t CurrentProgress = 0;
    int32_t TargetProgress = 0;
    int32_t RewardRP = 0;
    /// The row of the ship, module or level that the task names.
    int32_t RefObjectDataIdx = 0;
};

/// A player's two lists of objectives, and when each is renewed.
class LogicObjectiveManager : public LogicPlayerManager {
public:
    using LogicPlayerManager::LogicPlayerManager;

    void LoadFromFB(const LogicObjectiveManagerSaveData& sd);

    bool CanHaveObjectives() const;
    bool HasUnclaimedObjective() const;

    std::vector<LogicObjective> HighFreqObjectives;
    std::vector<LogicObjective> LowFreqObjectives;
    int32_t tsNextHighFreqRefresh = 0;
    int32_t tsNextLowFreqRefresh = 0;
};
