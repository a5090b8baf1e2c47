/*
 * Loads a weapon's columns and works out the damage of a charging beam. Projectiles are looked up
 * during Load, so their table has to be filled earlier, while the fighter is kept as a name until
 * ResolveReferences runs.
 */
#include "Logic/data/simulation/LogicWeaponData.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvRow.h"
#include "Logic/math/LogicTime.h"

void LogicWeaponData::Load(const CsvRow& row) {
    LogicData::Load(row);
    const LogicDataTables& tables = *LogicDataTables::Instance;

    FiringRange = row.GetValueAsInt("FiringRange");
    FireArc = row.GetValueAsInt("FireArc");
    MaxTargets = row.GetValueAsInt("MaxTargets");
    TargetStealth = row.GetValueAsBool("TargetStealth");
    CanTargetBS = row.GetValueAsBool("CanTargetBS");
    CanTargetFighters = row.GetValueAsBool("CanTargetFighters");

    ProjectileToLaunch = tables.GetProjectileByName(row.GetValueAsString("ProjectileToLaunch"));
    ProjectileFiringPeriodTicks = row.GetMsValueAsTicks("ProjectileLaunchMs");
    m_fighterToLaunch = row.GetValueAsString("FighterToLaunch");
    FighterLaunchTicks = row.GetMsValueAsTicks("FighterLaunchMs");
    LaunchFighterWithoutTarget = row.GetValueAsBool("LaunchFighterWithoutTarget");
    LaunchOffsets = row.GetValueAsVectorArray("LaunchOffsets");
    LaunchPeriodTicks = row.GetMsValueAsTicks("LaunchPeriodMs");
    NumToLaunch = row.GetValueAsInt("NumToLaunch", 1);

    DPSOverChargeStage = row.GetIntArrayDividedBy("DPSOverChargeStage", LogicTime::TicksPerSecond);
    ChargeStageTicks = row.GetIntArrayDividedBy("ChargeStageMs", LogicTime::MillisecondsPerTick);
    DirectWeaponModel = row.GetValueAsString("DirectWeaponModel");
}

void LogicWeaponData::ResolveReferences() {
    FighterToLaunch = LogicDataTables::Instance->GetFighterByName(m_fighterToLaunch);
}

int32_t LogicWeaponData::GetDamage(int32_t numTicksCharged, int32_t& mode) const {
    // Without damage figures there are no stages, so the loop is skipped and mode ends at -1.
    const int32_t numStages = DPSOverChargeStage.empty() ? 0 : static_cast<int32_t>(ChargeStageTicks.size());
    // Going down from the last stage finds the highest one reached, provided the thresholds
    // ascend. With thresholds 0, 30 and 60, a charge of 45 fails 60, passes 30 and gives mode 1.
    for (mode = numStages - 1; mode >= 0; --mode) {
        if (numTicksCharged >= ChargeStageTicks[mode]) {
            // The two lists come from separate columns, so at() throws if this stage has no damage
            // figure.
            return DPSOverChargeStage.at(mode);
        }
    }
    return 0;
}
