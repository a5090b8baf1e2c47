/*
 * Loads small craft from CSV rows: their body, movement, weapons and attached effects. Weapons and
 * effect areas are looked up by name during Load itself, so those tables must be filled first.
 * Tables that load earlier and need a fighter, such as effect areas, do so in their own
 * ResolveReferences. The movement script read here also decides IsStructure, on which
 * LogicModuleData::LaunchesStructure relies.
 */
#include "Logic/data/simulation/LogicFighterData.h"

#include <algorithm>

#include "Logic/data/DataError.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvRow.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"

namespace {

/// For a column that either every level fills in or none does.
std::vector<int32_t> AllOrNone(std::vector<int32_t> values) {
    // A 0 counts as blank, so {0, 0, 0} becomes an empty list, {10, 15, 20} passes unchanged and
    // {10, 0, 20} throws. Code that finds a non-empty list can thus rely on a nonzero value at
    // every level.
    const auto blanks = std::ranges::count(values, 0);
    if (blanks == std::ssize(values)) {
        return {};
    }
    if (blanks != 0) {
        throw DataError("Invalid data");
    }
    return values;
}

} // namespace

void LogicFighterData::Load(const CsvRow& row) {
    LogicData::Load(row);
    const LogicDataTables& tables = *LogicDataTables::Instance;

    MaxHealth = row.GetIntPerLevel("MaxHealth");
    RestoreFighterHealthPct = AllOrNone(row.GetIntPerLevel("RestoreFighterHealthPct"));
    Model = row.GetValueAsString("Model");
    ReduceAOEDamage = row.GetValueAsBool("ReduceAOEDamage");
    IsStealth = row.GetValueAsBool("IsStealth");
    SortLayer = row.GetValueAsInt("SortLayer");
    PushLayer = row.GetValueAsInt("PushLayer");
    OBB = row.GetValueAsVector("OBB");
    // The column is called just "Radius"; it is the circle, separate from the box in OBB.
    BoundingCircleRadius = row.GetValueAsInt("Radius");

    MoveScript = row.GetValueAsInt("MoveScript");
    MaxForwardSpeed = row.GetValueAsInt("MaxForwardSpeed");
    MaxForwardSpeedAchieveSecFP = row.GetValueAsInt("MaxForwardSpeedAchieveSecFP");
    MaxRotateSpeedFP = row.GetValueAsInt("MaxRotateSpeedFP");
    MaxRotateSpeedAchieveSecFP = row.GetValueAsInt("MaxRotateSpeedAchieveSecFP");
    TargetInRangeDecelerateFactor = row.GetValueAsInt("TargetInRangeDecelerateFactor");
    SpeedWhenFacingAwayFromTarget = row.GetValueAsInt("SpeedWhenFacingAwayFromTarget");
    FacingAwayFromTargetAngle = row.GetValueAsInt("FacingAwayFromTargetAngle");
    // This column holds plain units and is scaled here, while the columns whose names end in FP
    // are stored as they stand. The field of similar name in LogicBattleshipData is not scaled, so
    // the two can't be compared directly.
    StartReducingRotateSpeedAngleFP = row.GetValueAsInt("StartReducingRotateSpeedAngle") * LogicMath::kOneFP;
    // Each stage time is divided by the length of a tick, so the list ends up in ticks like the
    // other durations here.
    DartSpeedStagesTicks = row.GetIntArrayDividedBy("DartSpeedStagesMs", LogicTime::MillisecondsPerTick);
    DartSpeeds = row.GetValueAsIntArray("DartSpeeds");

    // The pointers refer to rows owned by the tables; a fighter doesn't own its weapons or
    // effects.
    PrimaryWeapon = tables.GetWeaponDataByName(row.GetValueAsString("PrimaryWeapon"));
    SecondaryWeapon = tables.GetWeaponDataByName(row.GetValueAsString("SecondaryWeapon"));
    TurretPos = row.GetValueAsVectorArray("TurretPos");
    SelfDestructDamage = row.GetValueAsInt("SelfDestructDamage");
    LifetimeTicks = row.GetMsValueAsTicks("LifetimeMs");
    HydroBoostTicks = row.GetMsValueAsTicks("HydroBoostMs");
    HydroAmtFP = row.GetValueAsInt("HydroAmtFP");
    AttachedEffect = tables.GetEffectAreaByName(row.GetValueAsString("AttachedEffect"));
    DeathSpawnFx = tables.GetEffectAreaByName(row.GetValueAsString("DeathSpawnFx"));

    ImpactFx = row.GetValueAsString("ImpactFx");
    sfx_destroy = row.GetValueAsString("sfx_destroy");
    sfx_launchAnim = row.GetValueAsString("sfx_launchAnim");
}
