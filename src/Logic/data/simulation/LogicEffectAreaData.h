#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/data/LogicData.h"

class LogicFighterData;

/// A circular area that warms up, then damages, heals or otherwise affects what is inside it.
class LogicEffectAreaData : public LogicData {
public:
    enum class CustomEffect : int32_t { None, Disable, PullToCenter, DecreaseFiringTime, AreaShield, Decay, Slowdown };

    int32_t Radius = 0;
    int32_t InitializeTimeTicks = 0;
    int32_t InitializeTimeMinTicks = 0;
    int32_t InitializeTimePer1kDistanceTicks = 0;
    int32_t UpdateAffectedObjectsPeriodTicks = 0;
    bool TargetsFighters = false;
    bool TargetsBS = false;
    bool TargetEnemy = false;
    bool TargetFriendly = false;

    /// By upgrade level; 0 for an area that strikes once.
    std::vector<int32_t> LifetimeTicks;
    /// By upgrade level; negative heals.
    std::vector<int32_t> DamagePerTickFP;
    int32_t DamageFactorVsBS = 100;

    CustomEffect CustomEffectType{};
    /// By upgrade level.
    std::vector<int32_t> CustomEffectStrength;
    /// By upgrade level; empty unless the area is a shield.
    std::vector<int32_t> AreaShieldLifetimeReductionFPPer100Damage;
    const LogicFighterData* ShipSpawned = nullptr;
    int32_t ShipSpawnPeriodTicks = 0;

    std::string Model;
    std::string sfx_spawn;

    void Load(const CsvRow& row) override;
    /// Looks up the rows of tables that load after this one.
    void ResolveReferences();

    /// The fixed warm-up if there is one, or else one that grows with the distance from the casting ship.
    int32_t GetInitializeTimeInTicks(int32_t distanceFromShip) const;

private:
    std::string m_shipSpawned;
};
