/*
 * Turns stat numbers and raw stat values into the text a player reads. Everything hangs on
 * kStatDisplays, where the stat number is the row: the row says which field of the turret values
 * to read, which fire types have the stat, how to format it and at what value it does nothing. One
 * GetStatDisplayValue reads the field from a turret and applies all of that, while the other only
 * formats a value it is given.
 */
#include "client/home/turrets/details/TurretStats.h"

#include <array>
#include <optional>

#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "Logic/player/inventory/LogicOwnedTurretInfo.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"

namespace {

using Values = LogicTurretValues;
using FireType = LogicTurretValues::TurretFireType;

std::string AsGrouped(int32_t value) {
    return ShellUtils::FormatPriceForDisplay(value);
}

std::string AsDegrees(int32_t value) {
    return fmt::format("{}°", value);
}

std::string AsDecimal(int32_t valueFP) {
    return ShellUtils::FormatDecimal(static_cast<double>(valueFP) / LogicMath::kOneFP);
}

std::string AsTruncatedDecimal(int32_t valueFP) {
    // Integer division drops the fraction, so two and three quarters reads as 2.
    const int32_t whole = valueFP / LogicMath::kOneFP;
    return ShellUtils::FormatDecimal(whole);
}

std::string AsExtraPercent(int32_t valueFP) {
    return fmt::format("+{}%", AsTruncatedDecimal(valueFP));
}

std::string AsModifier(int32_t percent) {
    // Shows the distance from neutral: 25 above kNeutralModifier reads +25%.
    return fmt::format("+{}%", percent - Values::kNeutralModifier);
}

enum class StatOf { All, NotBeam, Rocket, Beam };

bool Includes(StatOf owners, FireType type) {
    switch (owners) {
        case StatOf::All: return true;
        case StatOf::NotBeam: return type != FireType::Beam;
        case StatOf::Rocket: return type == FireType::Rocket;
        case StatOf::Beam: return type == FireType::Beam;
    }
    return false;
}

struct StatDisplay {
    // A pointer to a member, so one row serves the values of whichever turret is passed in.
    int32_t Values::*field;
    StatOf owners;
    std::string (*format)(int32_t);
    /// The value at which the stat does nothing.
    std::optional<int32_t> neutral = std::nullopt;
};

// Rows must stand in the order of StatValues, since nothing here names the stat: Damage is 3, so
// DamageFP is the fourth row. A surplus row does not compile, but a missing one does, and leaves
// the last row with a null field and a null formatter.
constexpr std::array<StatDisplay, TurretStats::STAT_MAX> kStatDisplays{{
    {&Values::MaxFiringRange, StatOf::All, AsGrouped},
    {&Values::FiringFrequencyTicks, StatOf::NotBeam, TurretStats::GetTickValueInSec},
    {&Values::FiringArc, StatOf::All, AsDegrees},
    {&Values::DamageFP, StatOf::All, AsDecimal},
    {&Values::CriticalChanceFP, StatOf::NotBeam, TurretStats::GetFPValuePct, 0},
    {&Values::CriticalDamageExtraPctFP, StatOf::NotBeam, AsExtraPercent, 0},
    {&Values::StunChanceFP, StatOf::NotBeam, TurretStats::GetFPValuePct, 0},
    {&Values::StunDurationTicks, StatOf::NotBeam, TurretStats::GetTickValueInSec, 0},
    {&Values::AreaDamageRange, StatOf::All, AsGrouped, 0},
    {&Values::DamageVsStealthedModifier, StatOf::All, AsModifier, Values::kNeutralModifier},
    {&Values::DamageVsUnstealthedModifier, StatOf::All, AsModifier, Values::kNeutralModifier},
    {&Values::ProjectileSpeed, StatOf::NotBeam, AsGrouped},
    {&Values::RocketHealth, StatOf::Rocket, AsGrouped},
    {&Values::BeamBaseDamageFP, StatOf::Beam, AsDecimal},
    {&Values::BeamDamageRampupTicks, StatOf::Beam, TurretStats::GetTickValueInSec},
    {&Values::BeamSwitchTargetTicks, StatOf::Beam, TurretStats::GetTickValueInSec},
    {&Values::AreaDamageChanceFP, StatOf::NotBeam, TurretStats::GetFPValuePct},
    {&Values::AreaDamageFP, StatOf::NotBeam, AsTruncatedDecimal},
}};

const StatDisplay* FindStatDisplay(int32_t stat) {
    // The bounds are checked because stat numbers also come from the server; both callers handle
    // null.
    return stat >= 0 && stat < TurretStats::STAT_MAX ? &kStatDisplays[static_cast<size_t>(stat)] : nullptr;
}

} // namespace

std::string TurretStats::GetStatDisplayValue(int32_t stat, const LogicTurretValues& stats, bool& noValue) {
    const StatDisplay* display = FindStatDisplay(stat);
    if (!display || !Includes(display->owners, stats.FireType)) {
        noValue = true;
        return {};
    }
    const int32_t value = stats.*display->field;
    // An empty optional never equals a number, so a stat without a neutral value is shown even at
    // 0.
    noValue = value == display->neutral;
    return display->format(value);
}

// Knows no turret, so it checks neither the fire type nor the neutral value.
std::string TurretStats::GetStatDisplayValue(int32_t stat, int32_t statValue) {
    const StatDisplay* display = FindStatDisplay(stat);
    return display ? display->format(statValue) : "";
}

std::string TurretStats::GetStatName(const LogicOwnedTurretInfo& turret, int32_t stat) {
    // Damage has a name of its own on beam turrets: stat 3 gives TID_TURRET_STAT_3b there and
    // TID_TURRET_STAT_3 elsewhere.
    const bool isBeamDamage = stat == Damage && turret.m_stats.FireType == FireType::Beam;
    return Loc(isBeamDamage ? "TID_TURRET_STAT_3b" : "TID_TURRET_STAT_" + std::to_string(stat));
}

std::string TurretStats::GetTickValueInSec(int32_t ticks) {
    return ShellUtils::FormatDecimal(static_cast<double>(ticks) / LogicTime::TicksPerSecond) +
           Loc("TID_SECOND_ABBREVIATION");
}

std::string TurretStats::GetFPValuePct(int32_t fpVal) {
    // The fixed-point value already counts in percent, so one and a half times kOneFP reads as
    // 1.5%, not 150%.
    return AsDecimal(fpVal) + "%";
}
