/*
 * Declares a weapon that is bound to one ship for its whole life and carries its own targeting,
 * firing pace and counters. The owner calls Tick to drive it. The counters and launch indexes are
 * state that lasts from one tick to the next.
 */
#pragma once

#include <cstdint>

#include "Logic/level/combat/FiringPace.h"
#include "Logic/level/combat/LogicTargetingComponent.h"
#include "Logic/math/LogicVector2.h"
#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicShipBase;
class LogicWeaponData;

/// A weapon of a fighter. As its row asks, it launches projectiles, launches other fighters, or deals direct damage
/// that grows while it stays on the same targets.
class LogicWeapon {
public:
    /// With `fromLoad`, `LoadFromFB` must follow.
    LogicWeapon(LogicShipBase& flt, const LogicWeaponData& weaponData, bool fromLoad, bool isPrimary);
    // Neither copied nor assigned, so a weapon keeps its identity and its counters exist once.
    LogicWeapon(const LogicWeapon&) = delete;
    LogicWeapon& operator=(const LogicWeapon&) = delete;

    void Tick();

    void SetBoost(int32_t boostStrengthFP, int32_t boostTicks);
    void SetDecay(int32_t decayStrengthFP, int32_t decayTicks);
    // The damage ramp belongs to the current targets, so whoever changes them must call this, or
    // new targets would inherit the growth earned on the old ones.
    void OnTargetsChanged() { ResetRampupDamage(); }
    void ResetRampupDamage() { m_rampUpTickCounter = 0; }

    const LogicWeaponData& WeaponData() const { return *m_weaponData; }
    const LogicTargetingComponent& TargetComponent() const { return m_targetComponent; }

    void CalculateChecksum(int32_t& h) const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h) const;
    flatbuffers::Offset<LogicWeaponSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& builder) const;
    void LoadFromFB(const LogicWeaponSaveData& sd);

    // Held by reference, so the ship must outlive the weapon.
    LogicShipBase& OwnerShip;
    const bool IsPrimaryWeapon;

private:
    void SingleTick();
    void TickProjectiles();
    void TickFighterLaunch();
    void DealDirectDamage();
    LogicGameObject* GetTargetWithinArc(int32_t slot) const;
    bool HasLivingTarget() const;
    LogicVector2 NextLaunchOffset();
    int32_t NextFiringPosition(int32_t slot);

    const LogicWeaponData* m_weaponData;
    LogicTargetingComponent m_targetComponent;
    FiringPace m_pace;
    int32_t m_projectileFiringTickCounter = 0;
    int32_t m_fighterFiringTickCounter = 0;
    int32_t m_rampUpTickCounter = 0;
    // One byte each, so a count that went past 255 would wrap to 0.
    uint8_t m_launchIndex = 0;
    uint8_t m_launchFromTurretIndex = 0;
};
