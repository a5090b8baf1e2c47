#pragma once

#include <cstdint>
#include <vector>

#include "Logic/OrderedMap.h"
#include "Logic/data/LogicReward.h"
#include "Logic/player/LogicPlayerManager.h"
#include "Logic/player/PlayerEnums.h"
#include "Logic/save/SaveRecordsFwd.h"

class LogicMessageArtifactRewards;

/// A player's research: the blueprints and level of each module found so far, and the points towards the next reward.
class LogicTechManager : public LogicPlayerManager {
public:
    using LogicPlayerManager::LogicPlayerManager;

    struct ModuleStatus {
        int32_t BlueprintsCollected = 0;
        int32_t UpgradeLevelUnlocked = 0;
    };

    void LoadFromFB(const LogicTechManagerSaveData& sd);

    /// By module row, in the order the modules were found.
    const OrderedMap<int32_t, ModuleStatus>& ModuleInfos() const { return m_moduleInfos; }
    int32_t GetBlueprintsForModule(int32_t moduleId) const;
    /// -1 for a module that has not been found.
    int32_t GetModuleUnlockLevel(int32_t moduleId) const;
    bool CanCollectReward() const;

    /// Appends the first modules that have a blueprint, up to the given number.
    void AddExistingModules(std::vector<int32_t>& installedPrimaryModules, int32_t maxModulesToAdd) const;
    /// Grants blueprints, lowering numBlueprints to what the module's last level still needs, and lists the grant in
    /// the message if there is one. False when nothing was granted.
    bool AddModuleBlueprints(LogicMessageArtifactRewards* msg, int32_t moduleId, int32_t& numBlueprints,
                             AwardSourceType source);

    int32_t RP = 0;
    std::vector<LogicReward> NextRPRewards;
    int32_t NextRareBsProgressPctFP = 0;

private:
    OrderedMap<int32_t, ModuleStatus> m_moduleInfos;
};
