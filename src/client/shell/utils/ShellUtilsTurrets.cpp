/*
 * Estimates a turret's damage per second and turns it into a rating from 0 to 5. The fire type
 * sets the base rate, to which critical hits and area damage add their average worth. Amounts stay
 * in fixed point until NearestWhole rounds them.
 */
#include <algorithm>
#include <array>

#include "Logic/level/combat/LogicTurretValues.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "client/shell/ShellUtils.h"

// The rates are 64 bits wide: in 32, their products with a chance overflow from about 21 damage a second.

namespace {

// Multiplying before dividing keeps the fraction. A frequency of zero ticks yields a rate of zero
// instead of a division by zero.
int64_t PerSecond(int64_t amountPerShot, const LogicTurretValues& stats) {
    return stats.FiringFrequencyTicks == 0 ? 0 : amountPerShot * LogicTime::TicksPerSecond / stats.FiringFrequencyTicks;
}

int64_t PercentOf(int64_t amount, int32_t percentFP) {
    return amount * percentFP / LogicTurretValues::kFullPercentFP;
}

/// What an amount that comes with that chance is worth on average.
int64_t ExpectedValue(int64_t amount, int32_t chanceFP) {
    return PercentOf(amount, std::clamp(chanceFP, 0, LogicTurretValues::kFullPercentFP));
}

int64_t BaseRateFP(const LogicTurretValues& stats) {
    switch (stats.FireType) {
        case LogicTurretValues::TurretFireType::Projectile:
        case LogicTurretValues::TurretFireType::Rocket: return PerSecond(stats.DamageFP, stats);
        // A beam's rate is the mean of its two damage values, whatever its firing frequency: 10
        // and 30 give 20.
        case LogicTurretValues::TurretFireType::Beam: return (int64_t{stats.BeamBaseDamageFP} + stats.DamageFP) / 2;
    }
    return 0;
}

/// Halves go away from zero.
int32_t NearestWhole(int64_t valueFP) {
    const int64_t half = LogicMath::kOneFP / 2;
    return static_cast<int32_t>((valueFP + (valueFP < 0 ? -half : half)) / LogicMath::kOneFP);
}

} // namespace

void ShellUtils::GetAverageTurretDPS(const LogicTurretValues& stats, int32_t& averageDPS,
                                     int32_t& averageDPSAgainstUnstealthed, int32_t& averageDPSAgainstStealthed) {
    int64_t rateFP = BaseRateFP(stats);
    // At a rate of 100, half as much extra damage at a chance of one in five adds 10. Area damage
    // is added after this step, so criticals do not raise it.
    rateFP += ExpectedValue(PercentOf(rateFP, stats.CriticalDamageExtraPctFP), stats.CriticalChanceFP);
    rateFP += ExpectedValue(PerSecond(stats.AreaDamageFP, stats), stats.AreaDamageChanceFP);
    averageDPS = NearestWhole(rateFP);

    constexpr int32_t kNeutral = LogicTurretValues::kNeutralModifier;
    const bool differs = stats.DamageVsStealthedModifier != kNeutral || stats.DamageVsUnstealthedModifier != kNeutral;
    // Zero in both outputs stands for neutral modifiers, and the overload below then falls back to
    // the plain average.
    averageDPSAgainstUnstealthed = differs ? NearestWhole(rateFP * stats.DamageVsUnstealthedModifier / kNeutral) : 0;
    averageDPSAgainstStealthed = differs ? NearestWhole(rateFP * stats.DamageVsStealthedModifier / kNeutral) : 0;
}

int32_t ShellUtils::GetAverageTurretDPS(const LogicTurretValues& stats) {
    int32_t average = 0;
    int32_t againstUnstealthed = 0;
    int32_t againstStealthed = 0;
    GetAverageTurretDPS(stats, average, againstUnstealthed, againstStealthed);
    return againstUnstealthed != 0 ? (againstUnstealthed + againstStealthed) / 2 : average;
}

int32_t ShellUtils::CalculateTurretDisplayRating(const LogicTurretValues& stats) {
    constexpr std::array kLowestRateOfRating = {1, 25, 50, 150, 500};
    // The index of the first threshold above the rate is the number of thresholds reached: 49
    // gives 2, 50 gives 3, 500 gives 5. The array must stay ascending.
    const auto firstOutOfReach = std::ranges::upper_bound(kLowestRateOfRating, GetAverageTurretDPS(stats));
    return static_cast<int32_t>(firstOutOfReach - kLowestRateOfRating.begin());
}
