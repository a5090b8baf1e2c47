/*
 * Loads a player's ships and finds them by battleship row. A load first parses every listed ship
 * into a new object, then either replaces the owned list or lets UpdateShip copy the flagged parts
 * across, so a record that throws while being parsed leaves the owned ships as they were.
 * GetOwnedShip returns pointers into OwnedShips, so none may be kept across a full load.
 */
#include "Logic/player/inventory/LogicShipManager.h"

#include <algorithm>
#include <utility>

#include "Logic/LogicCallbacks.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

/// A vector cannot hold an absent record, so an empty slot is stored as a turret without range.
std::shared_ptr<const LogicOwnedTurretInfo> LoadTurretSlot(const LogicOwnedTurretInfoSaveData& sd) {
    // The stats must be tested first, since loading a turret without them throws. Here that just
    // means an empty slot.
    if (!sd.Stats() || sd.Stats()->MaxFiringRange() <= 0) {
        return nullptr;
    }
    return std::make_shared<LogicOwnedTurretInfo>(LoadOne<LogicOwnedTurretInfo>(sd));
}

} // namespace

void LogicOwnedShipInfo::LoadFromFB(const LogicOwnedShipInfoSaveData& sd) {
    ShipDataIdx = sd.ShipDataIndex();
    ShipUpgradeLevel = sd.UpgradeLevel();
    ShipXP = sd.ShipXP();
    ShipInfluence = sd.ShipInfluence();
    ShipRank = sd.ShipRank();
    InstalledModules = LoadVector(sd.InstalledModules());

    InstalledTurretsBySlot.clear();
    for (const LogicOwnedTurretInfoSaveData& turret : Items(sd.InstalledTurrets())) {
        InstalledTurretsBySlot.push_back(LoadTurretSlot(turret));
    }
    // The row index must be loaded by now, as the hull decides the number of slots. With four
    // positions and two stored turrets, two shared weak turrets are appended. Stored empty slots
    // stay null, and a longer list is not cut.
    const size_t slots = LogicDataTables::Instance->m_lstBattleshipData[ShipDataIdx].TurretPos.size();
    if (InstalledTurretsBySlot.size() < slots) {
        InstalledTurretsBySlot.resize(slots, LogicOwnedTurretInfo::CreateDefaultWeakTurret());
    }
}

void LogicOwnedShipInfo::UpdateMisc(const LogicOwnedShipInfo& si) {
    ShipInfluence = si.ShipInfluence;
    ShipXP = si.ShipXP;
    ShipRank = si.ShipRank;
    ShipUpgradeLevel = si.ShipUpgradeLevel;
}

void LogicShipManager::LoadFromFB(const LogicShipManagerSaveData& sd, PlayerSaveFields dirtyFlags) {
    std::vector<LogicOwnedShipInfo> ships = LoadAll<LogicOwnedShipInfo>(sd.OwnedShips());
    if (HasAny(dirtyFlags, PlayerSaveFields::ShipManager_All)) {
        OwnedShips = std::move(ships);
    } else {
        for (const LogicOwnedShipInfo& update : ships) {
            UpdateShip(update, dirtyFlags);
        }
    }
    // The selection is taken from the record on both paths, whatever the flags say.
    CurrentlySelectedShipDataIdx = sd.LastShipUsedDataIdx();
}

void LogicShipManager::UpdateShip(const LogicOwnedShipInfo& update, PlayerSaveFields dirtyFlags) {
    LogicOwnedShipInfo* ship = GetOwnedShip(update.ShipDataIdx);
    // An unknown ship is logged and skipped, and the rest of the update still goes through.
    if (!ship) {
        LogicCallbacks::Instance->LogError("LogicShipManager.LoadFromFB: Partial update entry didn't exist");
        return;
    }
    // The tests are independent, so one update can carry several parts. Parts without a flag are
    // not copied, which keeps the defaults of fields absent from the record from overwriting real
    // values.
    if (HasAny(dirtyFlags, PlayerSaveFields::ShipManager_InstalledModules)) {
        ship->UpdateModules(update);
    }
    if (HasAny(dirtyFlags, PlayerSaveFields::ShipManager_InstalledTurrets)) {
        ship->UpdateTurrets(update);
    }
    if (HasAny(dirtyFlags, PlayerSaveFields::ShipManager_MiscFields)) {
        ship->UpdateMisc(update);
    }
}

const LogicOwnedShipInfo* LogicShipManager::GetOwnedShip(int32_t shipDataIndex) const {
    const auto ship = std::ranges::find(OwnedShips, shipDataIndex, &LogicOwnedShipInfo::ShipDataIdx);
    return ship != OwnedShips.end() ? &*ship : nullptr;
}

// The const overload does the search. Its result may lose the const because this overload runs on
// a manager that is not const.
LogicOwnedShipInfo* LogicShipManager::GetOwnedShip(int32_t shipDataIndex) {
    return const_cast<LogicOwnedShipInfo*>(std::as_const(*this).GetOwnedShip(shipDataIndex));
}

bool LogicShipManager::IsOwned(const LogicBattleshipData& sd) const {
    return IsOwned(sd.DataIndex());
}

int32_t LogicShipManager::CalculateTotalInfluence() const {
    int32_t total = 0;
    for (const LogicOwnedShipInfo& ship : OwnedShips) {
        total += ship.ShipInfluence;
    }
    return total;
}
