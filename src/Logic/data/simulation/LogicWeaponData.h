#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/data/LogicData.h"
#include "Logic/math/LogicVector2.h"

class LogicFighterData;
class LogicProjectileData;

/// A fighter's weapon, which fires projectiles, launches fighters or holds a beam that charges in stages.
class LogicWeaponData : public LogicData {
public:
    int32_t FiringRange = 0;
    int32_t FireArc = 0;
    int32_t MaxTargets = 0;
    bool TargetStealth = false;
    bool CanTargetBS = false;
    bool CanTargetFighters = false;

    const LogicProjectileData* ProjectileToLaunch = nullptr;
    int32_t ProjectileFiringPeriodTicks = 0;
    const LogicFighterData* FighterToLaunch = nullptr;
    int32_t FighterLaunchTicks = 0;
    bool LaunchFighterWithoutTarget = false;
    std::vector<LogicVector2> LaunchOffsets;
    int32_t LaunchPeriodTicks = 0;
    int32_t NumToLaunch = 1;

    /// Despite the name, the damage per tick of each stage.
    std::vector<int32_t> DPSOverChargeStage;
    std::vector<int32_t> ChargeStageTicks;
    std::string DirectWeaponModel;

    void Load(const CsvRow& row) override;
    /// Looks up the rows of tables that load after this one.
    void ResolveReferences();

    /// The damage per tick of the last stage reached, whose number goes to `mode`; 0 and mode -1 when there is none.
    int32_t GetDamage(int32_t numTicksCharged, int32_t& mode) const;

private:
    std::string m_fighterToLaunch;
};
