#pragma once

#include <memory>
#include <vector>

#include "Logic/player/LogicPlayerManager.h"
#include "Logic/player/inventory/LogicOwnedTurretInfo.h"
#include "Logic/player/inventory/LogicTurretBoost.h"
#include "Logic/save/SaveRecordsFwd.h"

/// The turrets and boosts that a player has in storage. Requests name them by their places in these lists.
class LogicTurretManager : public LogicPlayerManager {
public:
    using LogicPlayerManager::LogicPlayerManager;

    void LoadFromFB(const LogicTurretManagerSaveData& sd);

    /// Never null. Shared, so that a screen can go on showing one after an update.
    std::vector<std::shared_ptr<const LogicOwnedTurretInfo>> OwnedTurrets;
    std::vector<LogicTurretBoost> OwnedBoosts;
};
