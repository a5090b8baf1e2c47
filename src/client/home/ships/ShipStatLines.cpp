/*
 * Turns a ship's or an ability's data into pairs of label and value, and passes them one by one to
 * the sink given at construction, so the order of the calls is the order of the lines. Values by
 * level are read for the current and the next level, which are the same unless an upgrade is
 * shown. Stats of modules and effects come from ModuleInfoDialog, which is given the same sink.
 */
#include "client/home/ships/ShipStatLines.h"

#include <limits>
#include <utility>

#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "client/home/modules/ModuleInfoDialog.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"

namespace {

// The class is the suffix of a text key: 600 and up give 2, 401 to 599 give 1, and 400 or less
// give 0.
int SpeedClassOf(const LogicBattleshipData& bs) {
    constexpr int32_t kLowestFastSpeed = 600;
    constexpr int32_t kHighestSlowSpeed = 400;
    return bs.MaxForwardSpeed >= kLowestFastSpeed ? 2 : bs.MaxForwardSpeed > kHighestSlowSpeed ? 1 : 0;
}

// The first level decides for all: a list that starts with 0 counts as absent, whatever follows.
bool StartsAboveZero(const std::vector<int32_t>& byLevel) {
    return !byLevel.empty() && byLevel.front() > 0;
}

bool Lingers(const LogicEffectAreaData* effect) {
    return effect && StartsAboveZero(effect->LifetimeTicks);
}

} // namespace

// An upgrade may be shown only if there is a level above this one, as the next level is not
// checked here. BattleshipInfoDialog asks for it only for a ship below its top level.
ShipStatLines::ShipStatLines(int32_t level, bool showUpgrade, Sink sink)
    : m_level(level),
      m_nextLevel(showUpgrade ? level + 1 : level),
      m_showUpgrade(showUpgrade),
      m_sink(std::move(sink)) {}

void ShipStatLines::AddStats(const LogicBattleshipData& bs) const {
    Add("TID_BS_STAT_MODULE_SLOTS", std::to_string(bs.ModuleSlots));
    Add("TID_BS_STAT_TURRET_SLOTS", std::to_string(bs.TurretPos.size()));
    AddValue("TID_BS_STAT_HP", bs.MaxHealth);

    const int32_t cost = Tables().Globals.GetHydrogenCostToTravelDistance(ShellUtils::LogicUnitsToKm, bs.HydroUsePct);
    Add("TID_BS_STAT_HYDRO_COST",
        ShellUtils::ReplaceSingleQuotesWithDoubleQuotes(Loc("TID_BS_STAT_HYDRO_COST_PER_KM", cost)));

    // A ship that teleports gets no speed line; AddPassiveAbilityStats shows its delay instead.
    const bool teleports = bs.PassiveAbility && !bs.PassiveAbility->TeleportDelayTicks.empty();
    if (!teleports) {
        Add("TID_BS_STAT_MOVE_SPEED", Loc("TID_BS_STAT_MOVE_SPEED_" + std::to_string(SpeedClassOf(bs))));
    }
}

void ShipStatLines::AddPassiveAbilityStats(const LogicPassiveAbilityData& pd) const {
    AddPercentIfAny("TID_BS_DAMAGE_REDUCT_MOVE", pd.DamageReductPctWhenMoving);
    if (!pd.WaspLaunchOffsets.empty()) {
        AddHangarBay(pd);
    }
    AddPercentIfAny("TID_BS_RESURRECT_HEALTH", pd.ResurrectHealPointsPct);
    AddActivation(pd);
    if (!pd.TeleportDelayTicks.empty()) {
        Add("TID_BS_ABILITY_TELEPORT_DELAY",
            ShellUtils::GetUpgradedTicksDisplayTime(m_showUpgrade, Current(pd.TeleportDelayTicks),
                                                    Next(pd.TeleportDelayTicks)));
    }
    if (!pd.ShieldMaxHP.empty()) {
        AddShield(pd);
    }
}

void ShipStatLines::AddHangarBay(const LogicPassiveAbilityData& pd) const {
    AddDuration("TID_BS_HANGAR_BAY_PERIOD", pd.PeriodTicks);
    // Levels count from 0 but are shown from 1: level 0 with an upgrade gives 1 and 2.
    Add("TID_BS_HANGAR_BAY_LEVEL", ShellUtils::GetUpgradedValueDisplay(m_showUpgrade, m_level + 1, m_nextLevel + 1));
}

void ShipStatLines::AddActivation(const LogicPassiveAbilityData& pd) const {
    // AddHangarBay has already shown PeriodTicks in this case, so it must not come again as a
    // cooldown.
    bool isPeriodShown = !pd.WaspLaunchOffsets.empty();
    if (pd.Module) {
        ModuleInfoDialog::AddStats(*pd.Module, m_level, m_showUpgrade, m_sink);
        // The largest int32_t means that there is no cooldown to show, which leaves room for the
        // period below.
        if (pd.Module->CooldownTicks != std::numeric_limits<int32_t>::max()) {
            AddDuration("TID_BS_ABILITY_COOLDOWN", pd.Module->CooldownTicks);
            isPeriodShown = true;
        }
    }
    if (pd.PassiveEffect) {
        ModuleInfoDialog::AddEffectStats(*pd.PassiveEffect, m_showUpgrade, m_level, m_nextLevel, m_sink);
    }
    // The activation time is shown only if no effect has a lifetime of its own.
    const bool hasDuration = (pd.Module && Lingers(pd.Module->EffectArea)) || Lingers(pd.PassiveEffect);
    if (!hasDuration && pd.PassiveActivationLengthTicks > 0) {
        AddDuration("TID_BS_ABILITY_ACTIVATION_TIME", pd.PassiveActivationLengthTicks);
    }
    if (!isPeriodShown && pd.PeriodTicks > 0) {
        AddDuration("TID_BS_ABILITY_COOLDOWN", pd.PeriodTicks);
    }
}

void ShipStatLines::AddShield(const LogicPassiveAbilityData& pd) const {
    // Multiplies before it divides to keep the fraction: half of kOneFP per tick gives half of
    // TicksPerSecond, where dividing first would give 0.
    const auto perSecond = [](int32_t perTickFP) { return perTickFP * LogicTime::TicksPerSecond / LogicMath::kOneFP; };
    AddValue("TID_SHIELD_MAX_HP", pd.ShieldMaxHP);
    AddDuration("TID_SHIELD_REGEN_DELAY", pd.ShieldRegenDelayTicks);
    Add("TID_SHIELD_REGEN_PER_SECOND",
        ShellUtils::GetUpgradedValueDisplay(m_showUpgrade, perSecond(Current(pd.ShieldRegenPerTickFP)),
                                            perSecond(Next(pd.ShieldRegenPerTickFP))));
}

void ShipStatLines::Add(std::string_view key, const std::string& value) const {
    m_sink(Loc(key), value);
}

void ShipStatLines::AddValue(std::string_view key, const std::vector<int32_t>& byLevel) const {
    Add(key, ShellUtils::GetUpgradedValueDisplay(m_showUpgrade, Current(byLevel), Next(byLevel)));
}

void ShipStatLines::AddPercentIfAny(std::string_view key, const std::vector<int32_t>& byLevel) const {
    if (StartsAboveZero(byLevel)) {
        Add(key, ShellUtils::GetUpgradedPercent(m_showUpgrade, Current(byLevel), Next(byLevel)));
    }
}

// The ticks do not vary by level, so this shows one value even with an upgrade.
void ShipStatLines::AddDuration(std::string_view key, int32_t ticks) const {
    Add(key, ShellUtils::GetTicksDisplayTime(ticks));
}
