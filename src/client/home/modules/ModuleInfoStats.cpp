/*
 * Turns a module's data into localised name and value lines for a sink. AddStats picks the levels
 * to compare and builds a StatLines, which walks through the fighter with its weapon, attached
 * effect and death blast, and then through the module's own effect area. Values come from tables
 * indexed by level, and fixed-point ones are scaled down before display. Parts that are absent or
 * have nothing to tell are skipped, and the order of the calls is the order of the lines.
 */
#include <string>
#include <string_view>
#include <vector>

#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "client/home/modules/ModuleInfoDialog.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"

namespace {

// Fixed-point numbers hold thousandths: 2500 stands for 2.5.
constexpr int32_t kFixedPointOne = 1000;
constexpr int32_t kFullPercent = 100;
/// A rate or a gain that is no larger than this is not worth a mention.
constexpr float kNegligible = 0.01f;
/// An area that lasts this long is as good as permanent.
constexpr int32_t kLongestShownDurationMs = 600'000;

float FromFixedPoint(int32_t value) {
    return static_cast<float>(value) / kFixedPointOne;
}

/// Writes the lines of a module's parts at one level, compared with another.
class StatLines {
public:
    // The sink is kept by reference, so it must outlive this object. Both users below create the
    // object and finish with it within a single call.
    StatLines(bool showUpgrade, int32_t level, int32_t nextLevel, const ModuleInfoDialog::StatSink& sink)
        : m_showUpgrade(showUpgrade), m_level(level), m_nextLevel(nextLevel), m_sink(sink) {}

    void AddFighter(const LogicModuleData& md, const LogicFighterData& fighter) const;
    void AddEffect(const LogicEffectAreaData& effect) const;

private:
    void AddHarvest(const LogicFighterData& fighter) const;
    void AddWeapon(const LogicWeaponData& weapon) const;
    std::string DamagePerSecond(const LogicWeaponData& weapon) const;
    void AddSpeed(const LogicFighterData& fighter) const;

    bool Lasts(const LogicEffectAreaData& effect, int32_t ticks) const;
    std::string AreaDamage(const LogicEffectAreaData& effect) const;
    void AddAreaDamage(const LogicEffectAreaData& effect) const;
    void AddHealing(const LogicEffectAreaData& effect) const;
    void AddDuration(const LogicEffectAreaData& effect) const;
    void AddCustomEffect(const LogicEffectAreaData& effect) const;

    // A table must have an entry for each level asked for, since at() throws std::out_of_range
    // otherwise.
    int32_t Current(const std::vector<int32_t>& byLevel) const { return byLevel.at(static_cast<size_t>(m_level)); }
    int32_t Next(const std::vector<int32_t>& byLevel) const { return byLevel.at(static_cast<size_t>(m_nextLevel)); }
    // Scales both levels in whole numbers, multiplying before dividing so that as little as
    // possible is lost. The fraction is dropped: 2500 with a divisor of 1000 gives 2.
    std::string Compared(const std::vector<int32_t>& byLevel, int32_t factor = 1, int32_t divisor = 1) const {
        return ShellUtils::GetUpgradedValueDisplay(m_showUpgrade, factor * Current(byLevel) / divisor,
                                                   factor * Next(byLevel) / divisor);
    }
    void Add(std::string_view key, const std::string& value) const { m_sink(Loc(key), value); }
    void Add(std::string_view key, int32_t value) const { Add(key, std::to_string(value)); }

    bool m_showUpgrade;
    int32_t m_level;
    int32_t m_nextLevel;
    const ModuleInfoDialog::StatSink& m_sink;
};

// Zero times, a single spawned fighter and missing parts get no line; health always does. The
// tables of the fighter, its weapon and its effects are all read at the module's level.
void StatLines::AddFighter(const LogicModuleData& md, const LogicFighterData& fighter) const {
    if (md.FighterSpawnTicks > 0) {
        Add("TID_MODULE_STAT_SPAWN_TIME", ShellUtils::GetTicksDisplayTime(md.FighterSpawnTicks));
    }
    if (fighter.LifetimeTicks > 0) {
        Add("TID_MODULE_STAT_LIFETIME", ShellUtils::GetTicksDisplayTime(fighter.LifetimeTicks));
    }
    if (fighter.HydroAmtFP > 0) {
        AddHarvest(fighter);
    }
    if (md.NumSpawnedFighters > 1) {
        Add("TID_MODULE_STAT_NUM_FIGHTERS", md.NumSpawnedFighters);
    }
    Add("TID_MODULE_STAT_HP", Compared(fighter.MaxHealth));
    if (fighter.PrimaryWeapon) {
        AddWeapon(*fighter.PrimaryWeapon);
    }
    AddSpeed(fighter);
    if (fighter.AttachedEffect) {
        AddEffect(*fighter.AttachedEffect);
    }
    if (const LogicEffectAreaData* blast = fighter.DeathSpawnFx) {
        Add("TID_MODULE_STAT_DEATH_FX_RADIUS", blast->Radius);
        // The blast counts as a single tick of damage, so 40000 is shown as 40.
        Add("TID_MODULE_STAT_DEATH_FX_DAMAGE", Compared(blast->DamagePerTickFP, 1, kFixedPointOne));
    }
}

void StatLines::AddHarvest(const LogicFighterData& fighter) const {
    // The yield of a whole life: the amount per period times the number of periods. With 5000
    // every 200 ticks and a life of 600 ticks it is 5000 * 600 / 200 = 15000, still in fixed point
    // like the single amount, so both are formatted alike.
    const int32_t totalFP = LogicMath::Div(fighter.HydroAmtFP * fighter.LifetimeTicks, fighter.HydroBoostTicks);
    Add("TID_MODULE_STAT_HYDRO_PERIOD", ShellUtils::GetTicksDisplayTime(fighter.HydroBoostTicks));
    Add("TID_MODULE_STAT_HYDRO_AMOUNT", ShellUtils::GetFPAmtDisplay(fighter.HydroAmtFP));
    Add("TID_MODULE_STAT_HYDRO_MAX_AMOUNT", ShellUtils::GetFPAmtDisplay(totalFP));
}

// A weapon may fire projectiles, launch fighters or do both, and each kind adds its own lines. The
// range is written in every case.
void StatLines::AddWeapon(const LogicWeaponData& weapon) const {
    if (const LogicProjectileData* projectile = weapon.ProjectileToLaunch) {
        Add("TID_MODULE_STAT_DPS", DamagePerSecond(weapon));
        if (projectile->IsAOE) {
            Add("TID_MODULE_STAT_AREADAMAGE_RANGE", ShellUtils::GetRangeDisplay(projectile->DamageRange));
        }
    }
    if (weapon.FighterToLaunch) {
        Add("TID_MODULE_STAT_FIGHTERS_LAUNCHED",
            Loc("TID_MODULE_STAT_FIGHTERS_LAUNCHED_NUMBER_PER_PERIOD", weapon.NumToLaunch,
                ShellUtils::GetTicksDisplayTime(weapon.FighterLaunchTicks)));
        // Launched fighters are shown at the module's own level, plus one because levels count
        // from 0.
        Add("TID_MODULE_STAT_FIGHTERS_LAUNCHED_LEVEL",
            ShellUtils::GetUpgradedValueDisplay(m_showUpgrade, m_level + 1, m_nextLevel + 1));
    }
    Add("TID_MODULE_STAT_WEAPON_RANGE", weapon.FiringRange);
}

// Damage per shot spread over the firing period: 30 every 1500 ms is 30 * 1000 / 1500 = 20 a
// second. If the next level does 36, it reaches 24 and the gain is 4.
std::string StatLines::DamagePerSecond(const LogicWeaponData& weapon) const {
    const auto periodMs = static_cast<float>(weapon.ProjectileFiringPeriodTicks * LogicTime::MillisecondsPerTick);
    const auto perSecond = [periodMs](int32_t damage) { return static_cast<float>(damage) * 1000 / periodMs; };
    const float current = perSecond(Current(weapon.ProjectileToLaunch->Damage));
    const float gain = perSecond(Next(weapon.ProjectileToLaunch->Damage)) - current;

    std::string text = ShellUtils::FormatDecimal(current);
    // The gain is written only for an upgrade on offer, and only if it is more than a trace, so no
    // "+ 0" appears.
    if (m_showUpgrade && gain > kNegligible) {
        text += "<color=#fee340ff> + " + ShellUtils::FormatDecimal(gain) + "</color>";
    }
    // The figure is for one target and is not multiplied; any other number of targets follows it,
    // as in "20 (x3)".
    return weapon.MaxTargets == 1 ? text : fmt::format("{} (x{})", text, weapon.MaxTargets);
}

// A fighter without a steady forward speed falls back on the last of its dart speeds, under a
// different name. With neither, there is no line.
void StatLines::AddSpeed(const LogicFighterData& fighter) const {
    if (fighter.MaxForwardSpeed > 0) {
        Add("TID_MODULE_STAT_SPEED", fighter.MaxForwardSpeed);
    } else if (!fighter.DartSpeeds.empty()) {
        Add("TID_MODULE_STAT_MAX_SPEED", fighter.DartSpeeds.back());
    }
}

// The sign of the damage per tick at the current level tells harm from healing. In fixed point, 11
// is harm, -11 is healing, and anything from -10 to 10 counts as neither.
void StatLines::AddEffect(const LogicEffectAreaData& effect) const {
    Add("TID_MODULE_STAT_AOE_RANGE", effect.Radius);

    const float perTick = FromFixedPoint(Current(effect.DamagePerTickFP));
    const bool harms = perTick > kNegligible;
    if (harms) {
        AddAreaDamage(effect);
    } else if (perTick < -kNegligible) {
        AddHealing(effect);
    }
    // Damage over exactly one second is presented as a single blow.
    if (!harms || !Lasts(effect, LogicTime::TicksPerSecond)) {
        // Harm with a lifetime of 0 gets here too, but AddDuration writes nothing for it.
        AddDuration(effect);
    }
    AddCustomEffect(effect);
}

// Both levels have to match, because one wording serves for the current value and the upgraded
// one. If an upgrade changes the lifetime, the general form is used.
bool StatLines::Lasts(const LogicEffectAreaData& effect, int32_t ticks) const {
    return Current(effect.LifetimeTicks) == ticks && Next(effect.LifetimeTicks) == ticks;
}

// Chooses among three forms. An area lasting exactly one second shows its total, the damage per
// tick times the ticks in a second. One with a lifetime of 0 strikes for a single tick, so that
// tick's damage is shown in whole numbers. Any other gets a rate per second.
std::string StatLines::AreaDamage(const LogicEffectAreaData& effect) const {
    const auto ticksPerSecond = static_cast<float>(LogicTime::TicksPerSecond);
    const float current = FromFixedPoint(Current(effect.DamagePerTickFP)) * ticksPerSecond;
    const float next = FromFixedPoint(Next(effect.DamagePerTickFP)) * ticksPerSecond;
    if (Lasts(effect, LogicTime::TicksPerSecond)) {
        return ShellUtils::GetUpgradedFloatValueDisplay(m_showUpgrade, current, next);
    }
    if (Lasts(effect, 0)) {
        return Compared(effect.DamagePerTickFP, 1, kFixedPointOne);
    }
    return ShellUtils::GetUpgradedFloatValueDisplay(m_showUpgrade, current, next, "TID_VAL_PER_SECOND", {}, true);
}

void StatLines::AddAreaDamage(const LogicEffectAreaData& effect) const {
    Add("TID_MODULE_STAT_AREA_DAMAGE", AreaDamage(effect));
    if (effect.DamageFactorVsBS != kFullPercent) {
        // Applies the percentage and removes the fixed point in one division: 40000 at 150 percent
        // is 40000 * 150 / 100000 = 60.
        Add("TID_MODULE_STAT_AREA_DAMAGE_VS_BS",
            Compared(effect.DamagePerTickFP, effect.DamageFactorVsBS, kFullPercent * kFixedPointOne));
    }
}

// Healing is stored as negative damage, so the sign is turned for display. A lifetime of 0 heals
// once and shows the amount of one tick; otherwise it is a rate per second.
void StatLines::AddHealing(const LogicEffectAreaData& effect) const {
    const float perTick = -FromFixedPoint(Current(effect.DamagePerTickFP));
    const float perSecond = perTick * static_cast<float>(LogicTime::TicksPerSecond);
    Add("TID_MODULE_STAT_AREA_HEAL",
        Current(effect.LifetimeTicks) == 0
            ? ShellUtils::FormatDecimal(perTick)
            : fmt::format("{}/{}", ShellUtils::FormatDecimal(perSecond), Loc("TID_SECOND_ABBREVIATION")));
}

void StatLines::AddDuration(const LogicEffectAreaData& effect) const {
    const int32_t ticks = Current(effect.LifetimeTicks);
    // Nothing is written for an instant effect, nor for one that lasts ten minutes or longer at
    // the current level.
    if (ticks > 0 && ticks < LogicMath::Div(kLongestShownDurationMs, LogicTime::MillisecondsPerTick)) {
        Add("TID_MODULE_STAT_AOE_DURATION",
            ShellUtils::GetUpgradedTicksDisplayTime(m_showUpgrade, ticks, Next(effect.LifetimeTicks)));
    }
}

// CustomEffectStrength has a different unit for each type: milliseconds for Disable, a plain
// amount for AreaShield, and fixed-point factors for the rest that are shown. A new type needs its
// own conversion here.
void StatLines::AddCustomEffect(const LogicEffectAreaData& effect) const {
    using enum LogicEffectAreaData::CustomEffect;
    const std::vector<int32_t>& strength = effect.CustomEffectStrength;
    const auto ticksOf = [](int32_t ms) { return LogicMath::Div(ms, LogicTime::MillisecondsPerTick); };
    // Turns the share of speed that is kept into the percentage lost: 700 gives (1000 - 700) / 10
    // = 30. Fractions of a percent are dropped.
    const auto percentLost = [](int32_t speedFP) {
        return (kFixedPointOne - speedFP) / (kFixedPointOne / kFullPercent);
    };

    switch (effect.CustomEffectType) {
        case Disable:
            Add("TID_MODULE_STAT_DISABLE_TIME",
                ShellUtils::GetUpgradedTicksDisplayTime(m_showUpgrade, ticksOf(Current(strength)),
                                                        ticksOf(Next(strength))));
            break;
        case DecreaseFiringTime:
            Add("TID_MODULE_STAT_FIRE_BOOST", "x" + ShellUtils::GetFPAmtDisplay(Current(strength)));
            break;
        case AreaShield: Add("TID_MODULE_STAT_DAMAGE_ABSORBED", Compared(strength)); break;
        case Decay:
            Add("TID_MODULE_STAT_FIRE_SLOW",
                "x" + ShellUtils::GetUpgradedFloatValueDisplay(m_showUpgrade, FromFixedPoint(Current(strength)),
                                                               FromFixedPoint(Next(strength)), {}, {}, true));
            break;
        case Slowdown:
            Add("TID_MODULE_STAT_SLOWDOWN",
                ShellUtils::GetUpgradedPercent(m_showUpgrade, percentLost(Current(strength)),
                                               percentLost(Next(strength))));
            break;
        // These have no figure to show, so the table is not read for them.
        case None:
        case PullToCenter: break;
    }
}

} // namespace

void ModuleInfoDialog::AddStats(const LogicModuleData& md, int32_t moduleLevel, bool showUpgrade,
                                const StatSink& AddStatFunc) {
    // With no upgrade to show, the next level is the current one. Next() then reads the same
    // entry, which keeps it inside the tables at the highest level.
    const StatLines lines(showUpgrade, moduleLevel, moduleLevel + (showUpgrade ? 1 : 0), AddStatFunc);
    if (md.FighterToSpawn) {
        lines.AddFighter(md, *md.FighterToSpawn);
    }
    if (md.EffectArea) {
        lines.AddEffect(*md.EffectArea);
    }
}

// For an effect on its own. Here the caller picks both levels, and each must exist in the effect's
// tables.
void ModuleInfoDialog::AddEffectStats(const LogicEffectAreaData& effect, bool showUpgrade, int32_t moduleLevel,
                                      int32_t nextLevel, const StatSink& AddStatFunc) {
    StatLines(showUpgrade, moduleLevel, nextLevel, AddStatFunc).AddEffect(effect);
}
