#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Logic/player/LogicPlayerManager.h"
#include "Logic/player/PlayerEnums.h"
#include "Logic/player/inventory/LogicOwnedTurretInfo.h"
#include "Logic/save/SaveRecordsFwd.h"

class LogicBattleshipData;

/// A battleship that a player owns, with what is installed on it.
class LogicOwnedShipInfo {
public:
    static constexpr int32_t kNoModule = -1;

    void LoadFromFB(const LogicOwnedShipInfoSaveData& sd);

    void UpdateModules(const LogicOwnedShipInfo& si) { InstalledModules = si.InstalledModules; }
    void UpdateTurrets(const LogicOwnedShipInfo& si) { InstalledTurretsBySlot = si.InstalledTurretsBySlot; }
    void UpdateMisc(const LogicOwnedShipInfo& si);

    int32_t ShipUpgradeLevel = 0;
    /// The battleship row, which is also what identifies the ship among the player's.
    int32_t ShipDataIdx = 0;
    int32_t ShipXP = 0;
    int32_t ShipInfluence = 0;
    int32_t ShipRank = 0;
    /// A module row, or kNoModule, for each slot.
    std::vector<int32_t> InstalledModules;
    /// At least one entry for each of the hull's slots. An empty slot is null or holds the default weak turret.
    std::vector<std::shared_ptr<const LogicOwnedTurretInfo>> InstalledTurretsBySlot;
};

/// The battleships of a player, and which of them is in use.
class LogicShipManager : public LogicPlayerManager {
public:
    using LogicOwnedShipInfo = ::LogicOwnedShipInfo;
    using LogicPlayerManager::LogicPlayerManager;

    static constexpr int32_t MIN_SHIP_LEADERBOARD_INFLUENCE = 50;

    /// Without ShipManager_All, this changes only the flagged parts of the ships listed, and adds or removes none.
    void LoadFromFB(const LogicShipManagerSaveData& sd, PlayerSaveFields dirtyFlags);

    /// Null when the player does not own that ship.
    const LogicOwnedShipInfo* GetOwnedShip(int32_t shipDataIndex) const;
    LogicOwnedShipInfo* GetOwnedShip(int32_t shipDataIndex);
    bool IsOwned(int32_t shipDataIndex) const { return GetOwnedShip(shipDataIndex) != nullptr; }
    bool IsOwned(const LogicBattleshipData& sd) const;
    /// Throws when the player has no ship.
    const LogicOwnedShipInfo& GetFirstOwnedShip() const { return OwnedShips.at(0); }
    int32_t NumOwnedShips() const { return static_cast<int32_t>(OwnedShips.size()); }
    const std::vector<LogicOwnedShipInfo>& ShipArray() const { return OwnedShips; }
    int32_t CalculateTotalInfluence() const;

    std::vector<LogicOwnedShipInfo> OwnedShips;
    int32_t CurrentlySelectedShipDataIdx = 0;

private:
    void UpdateShip(const LogicOwnedShipInfo& update, PlayerSaveFields dirtyFlags);
};
