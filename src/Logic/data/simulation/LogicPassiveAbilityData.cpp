/*
 * Loads passive abilities, most of whose columns matter only to some of them. Modules and effect
 * areas are looked up by name during Load, so both tables must be filled before this one.
 * Battleships in turn point at these rows by index, so the order of the rows matters.
 */
#include "Logic/data/simulation/LogicPassiveAbilityData.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvRow.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"

void LogicPassiveAbilityData::Load(const CsvRow& row) {
    LogicData::Load(row);
    const LogicDataTables& tables = *LogicDataTables::Instance;

    TID = row.GetValueAsString("TID");
    TID_DESCR = row.GetValueAsString("TID_DESCR");

    DamageReductPctWhenMoving = row.GetIntPerLevel("DamageReductPctWhenMoving");
    ShieldRegenDelayTicks = row.GetMsValueAsTicks("ShieldRegenDelayMs");

    PeriodTicks = row.GetMsValueAsTicks("PeriodMs");
    ShowFxBeforePeriodTicks = row.GetMsValueAsTicks("ShowFxBeforePeriodMs");
    PassiveActivationLengthTicks = row.GetMsValueAsTicks("PassiveActivationLengthMs");
    WaspLaunchOffsets = row.GetValueAsVectorArray("WaspLaunchOffsets");
    Module = tables.GetModuleByName(row.GetValueAsString("Module"));
    PassiveEffect = tables.GetEffectAreaByName(row.GetValueAsString("PassiveEffect"));
    PassiveEffectOffset = row.GetValueAsVector("PassiveEffectOffset");

    // Here and in the blocks below, the first level decides whether the ability has the feature.
    // If it is blank the list stays empty, so code must check for that before indexing by level.
    if (row.GetValueAsInt("ResurrectHealPointsPct") > 0) {
        ResurrectHealPointsPct = row.GetIntPerLevel("ResurrectHealPointsPct");
    }
    if (row.GetMsValueAsTicks("TeleportDelayMs") != 0) {
        TeleportDelayTicks = row.GetMsAsTicksPerLevel("TeleportDelayMs");
    }
    if (row.GetValueAsInt("ShieldMaxHP") != 0) {
        ShieldMaxHP = row.GetIntPerLevel("ShieldMaxHP");
    }
    if (row.GetValueAsInt("ShieldRegenPerSec") != 0) {
        for (const int32_t perSecond : row.GetIntPerLevel("ShieldRegenPerSec")) {
            // Scaled to fixed point before the division, because a regeneration of a few points
            // per second would lose its fraction if split over ticks in whole points.
            ShieldRegenPerTickFP.push_back(LogicMath::Div(perSecond * LogicMath::kOneFP, LogicTime::TicksPerSecond));
        }
    }
}
