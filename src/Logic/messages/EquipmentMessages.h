/*
 * Carries the player's requests to pick, upgrade and fit out ships, and the server's report on a
 * turret fusion. The requests hold only indices and a name, never the ship, module or turret
 * itself, so both sides must agree on the rows and on the order of the player's lists. Fields
 * fixes the order on the wire for both directions; since most members are int32_t, a swapped pair
 * would still compile and be read as the wrong thing.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Logic/messages/TypedMessage.h"

// Ships, modules and turrets. Ships and modules are named by their rows, and stored turrets and boosts by their
// places in the player's lists.

class LogicMessagePickBattleship : public TypedRequest<LogicMessagePickBattleship, 10122> {
public:
    int32_t ShipDataIdx = 0;

    void Fields(auto& stream) { stream(ShipDataIdx); }
};

class LogicMessageUpgradeBattleship : public TypedRequest<LogicMessageUpgradeBattleship, 10112> {
public:
    int32_t ShipDataIdx = 0;

    void Fields(auto& stream) { stream(ShipDataIdx); }
};

class LogicMessageUpgradeModule : public TypedRequest<LogicMessageUpgradeModule, 10102> {
public:
    // LogicMessageGenerator creates a message without arguments before it is filled, so the
    // constructor below must not take the default one away.
    LogicMessageUpgradeModule() = default;
    explicit LogicMessageUpgradeModule(int32_t idx) : ModuleIndex(idx) {}

    int32_t ModuleIndex = 0;

    void Fields(auto& stream) { stream(ModuleIndex); }
};

class LogicMessageInstallModuleOnSlot : public TypedRequest<LogicMessageInstallModuleOnSlot, 10103> {
public:
    LogicMessageInstallModuleOnSlot() = default;
    // All three arguments have the same type, so the compiler cannot catch a wrong order: ship,
    // slot, then module.
    LogicMessageInstallModuleOnSlot(int32_t ship, int32_t slot, int32_t module)
        : ShipIdx(ship), SlotIdx(slot), ModuleIdx(module) {}

    int32_t ShipIdx = 0;
    int32_t SlotIdx = 0;
    int32_t ModuleIdx = 0;

    void Fields(auto& stream) { stream(ShipIdx, SlotIdx, ModuleIdx); }
};

class LogicMessageInstallTurretOnSlot : public TypedRequest<LogicMessageInstallTurretOnSlot, 10110> {
public:
    int32_t ShipIdx = 0;
    int32_t TurretSlotIdx = 0;
    // A place in the list of stored turrets, so it has meaning only against the list as it stands
    // when the request is handled.
    int32_t TurretInventoryIdx = 0;

    void Fields(auto& stream) { stream(ShipIdx, TurretSlotIdx, TurretInventoryIdx); }
};

class LogicMessageRemoveTurretFromSlot : public TypedRequest<LogicMessageRemoveTurretFromSlot, 10111> {
public:
    int32_t ShipDataIdx = 0;
    int32_t TurretSlotIdx = 0;

    void Fields(auto& stream) { stream(ShipDataIdx, TurretSlotIdx); }
};

/// Fuses other turrets into one that is either stored or on a ship; the other way of naming it stays -1.
class LogicMessageUpgradeTurret : public TypedRequest<LogicMessageUpgradeTurret, 10114> {
public:
    // A stored turret at place 3 goes out as 3, -1, -1, and the turret in slot 2 of ship row 5 as
    // -1, 5, 2.
    int32_t TurretIndexOnPlayerInventory = -1;
    int32_t ShipDataIdx = -1;
    int32_t ShipSlot = -1;
    /// The stored turrets that are used up.
    std::vector<int32_t> FusionTurretsIndices;

    void Fields(auto& stream) { stream(TurretIndexOnPlayerInventory, ShipDataIdx, ShipSlot, FusionTurretsIndices); }
};

class LogicMessageSetCustomTurretName : public TypedRequest<LogicMessageSetCustomTurretName, 10118> {
public:
    std::string CustomName;
    /// -1 for a turret on a ship.
    int32_t TurretIndexInInventory = 0;
    // Counts together with ShipDataIdx, and only when TurretIndexInInventory is -1. The defaults
    // are 0 here, not -1 as in LogicMessageUpgradeTurret, so a message left as it is names the
    // first stored turret.
    int32_t TurretIndexOnPlayerShip = 0;
    int32_t ShipDataIdx = 0;

    void Fields(auto& stream) { stream(CustomName, TurretIndexInInventory, TurretIndexOnPlayerShip, ShipDataIdx); }
};

class LogicMessageApplyTurretBoost : public TypedRequest<LogicMessageApplyTurretBoost, 10119> {
public:
    int32_t ShipIdx = 0;
    int32_t TurretSlotIdx = 0;
    int32_t BoostInventoryIdx = 0;

    void Fields(auto& stream) { stream(ShipIdx, TurretSlotIdx, BoostInventoryIdx); }
};

/// What a fusion did to each stat of the turret.
class LogicMessageTurretUpgradeInfo : public TypedMessage<LogicMessageTurretUpgradeInfo, 20104> {
public:
    struct LogicTurretStatUpgradeInfo {
        int32_t Stat = 0;
        int32_t PercentMinFP = 0;
        int32_t PercentMaxFP = 0;
        int32_t PercentActualFP = 0;
        // Old and new value both travel, so the receiver can show the change without having kept
        // the stat from before the fusion.
        int32_t OldValue = 0;
        int32_t NewValue = 0;

        // With its own Fields, the record can be streamed alone, inside a vector and inside an
        // optional alike.
        void Fields(auto& stream) { stream(Stat, PercentMinFP, PercentMaxFP, PercentActualFP, OldValue, NewValue); }
    };

    LogicTurretStatUpgradeInfo PrimaryStat;
    std::vector<LogicTurretStatUpgradeInfo> SecondaryStats;
    std::optional<LogicTurretStatUpgradeInfo> NewSecondaryStat;

    void Fields(auto& stream) { stream(PrimaryStat, wire::Lenient{SecondaryStats}, NewSecondaryStat); }
};
