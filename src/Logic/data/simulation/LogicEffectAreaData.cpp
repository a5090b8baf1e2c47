/*
 * Loads effect areas and converts their designer units, such as milliseconds and damage per
 * second, into ticks and fixed-point amounts per tick. Load works in a fixed order, because the
 * damage needs the lifetimes and the shield wear needs the lifetimes, the effect type and its
 * strength. The spawned ship is kept as a name until ResolveReferences turns it into a pointer.
 * Fighters look up effect areas while they load, so this second step is what lets the two tables
 * refer to each other.
 */
#include "Logic/data/simulation/LogicEffectAreaData.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvRow.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"

namespace {

using CustomEffect = LogicEffectAreaData::CustomEffect;

// A blank cell means None and skips the enum lookup. The names follow the declaration order of
// CustomEffect, so a new effect has to be added in both places.
CustomEffect ReadCustomEffect(const CsvRow& row) {
    if (row.GetValueAsString("CustomEffect").empty()) {
        return CustomEffect::None;
    }
    return row.GetValueAsEnum<CustomEffect>(
        "CustomEffect", {"None", "Disable", "PullToCenter", "DecreaseFiringTime", "AreaShield", "Decay", "Slowdown"});
}

/// A period shorter than a tick must not become 0, which would turn the updates off.
int32_t PeriodInTicks(int32_t periodMs) {
    return periodMs > 0 ? std::max(1, LogicMath::Div(periodMs, LogicTime::MillisecondsPerTick)) : 0;
}

// A 0 in a later level means "same as the first": {40, 0, 60} becomes {40, 40, 60}. A later level
// therefore can't be set to a real 0 unless the first is 0 too. The list must have at least one
// level.
std::vector<int32_t> InheritFirstLevel(std::vector<int32_t> values) {
    const int32_t first = values.front();
    std::ranges::replace(values, 0, first);
    return values;
}

std::vector<int32_t> SpreadOverTicks(const std::vector<int32_t>& damage, const std::vector<int32_t>& lifetimeTicks) {
    std::vector<int32_t> perTickFP;
    for (size_t level = 0; level < damage.size(); ++level) {
        const int32_t damageFP = damage[level] * LogicMath::kOneFP;
        // An area with no lifetime strikes once and deals the whole amount; otherwise the amount
        // is per second and is split over the ticks of a second. The scaling comes first, so that
        // the division keeps fractions of a point.
        perTickFP.push_back(lifetimeTicks[level] == 0 ? damageFP : LogicMath::Div(damageFP, LogicTime::TicksPerSecond));
    }
    return perTickFP;
}

/// A shield's strength is the damage that uses up its whole lifetime.
std::vector<int32_t> ShieldWear(const LogicEffectAreaData& area) {
    std::vector<int32_t> wearFP;
    if (area.CustomEffectType == CustomEffect::AreaShield) {
        for (size_t level = 0; level < area.LifetimeTicks.size(); ++level) {
            // Lifetime lost per 100 damage, in fixed point. With 200 ticks and a strength of 4000,
            // each 100 damage costs 5 ticks, so 4000 damage uses up all 200. The strength is a
            // divisor and can't be 0; later levels left at 0 have taken the first level's by now.
            wearFP.push_back(
                LogicMath::Div(area.LifetimeTicks[level] * 100 * LogicMath::kOneFP, area.CustomEffectStrength[level]));
        }
    }
    return wearFP;
}

} // namespace

void LogicEffectAreaData::Load(const CsvRow& row) {
    LogicData::Load(row);
    Radius = row.GetValueAsInt("Radius");
    InitializeTimeTicks = row.GetMsValueAsTicks("InitializeTimeMs");
    InitializeTimeMinTicks = row.GetMsValueAsTicks("InitializeTimeMinMs");
    InitializeTimePer1kDistanceTicks = row.GetMsValueAsTicks("InitializeTimePer1kDistanceMs");
    UpdateAffectedObjectsPeriodTicks = PeriodInTicks(row.GetValueAsInt("UpdateAffectedObjectsPeriodMs"));
    TargetsFighters = row.GetValueAsBool("TargetsFighters");
    TargetsBS = row.GetValueAsBool("TargetsBS");
    TargetEnemy = row.GetValueAsBool("TargetEnemy");
    TargetFriendly = row.GetValueAsBool("TargetFriendly");

    LifetimeTicks = InheritFirstLevel(row.GetMsAsTicksPerLevel("LifetimeMs"));
    DamagePerTickFP = SpreadOverTicks(row.GetIntPerLevel("DamagePerSecOrOneOff"), LifetimeTicks);
    DamageFactorVsBS = row.GetValueAsInt("DamageFactorVsBS", 100);

    CustomEffectType = ReadCustomEffect(row);
    CustomEffectStrength = InheritFirstLevel(row.GetIntPerLevel("CustomEffectStrength"));
    AreaShieldLifetimeReductionFPPer100Damage = ShieldWear(*this);
    m_shipSpawned = row.GetValueAsString("ShipSpawned");
    ShipSpawnPeriodTicks = row.GetMsValueAsTicks("ShipSpawnPeriodMs");

    Model = row.GetValueAsString("Model");
    sfx_spawn = row.GetValueAsString("sfx_spawn");
}

void LogicEffectAreaData::ResolveReferences() {
    ShipSpawned = LogicDataTables::Instance->GetFighterByName(m_shipSpawned);
}

// A fixed time wins outright, even over the minimum. Otherwise, with 5 ticks per 1000 units and a
// minimum of 10, a distance of 3000 gives 15 and a distance of 1000 gives 5, raised to 10.
int32_t LogicEffectAreaData::GetInitializeTimeInTicks(int32_t distanceFromShip) const {
    if (InitializeTimeTicks != 0) {
        return InitializeTimeTicks;
    }
    return std::max(distanceFromShip * InitializeTimePer1kDistanceTicks / 1000, InitializeTimeMinTicks);
}
