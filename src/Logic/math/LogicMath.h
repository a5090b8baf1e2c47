#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "Logic/math/LogicVector2.h"

/// The integer arithmetic of the simulation. Every peer must get the same bits, so the width of each product and the
/// direction of each rounding are part of the protocol. "FP" values are scaled by 1000; angles are whole degrees.
class LogicMath {
public:
    LogicMath() = delete;

    static constexpr int32_t kOneFP = 1000;
    static constexpr int32_t kFullTurnFP = 360000;
    static constexpr int32_t kHalfTurnFP = 180000;

    /// The multipliers of the simulation's checksums.
    static constexpr std::array<int32_t, 46> Primes = {2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,
                                                       41,  43,  47,  53,  59,  61,  67,  71,  73,  79,  83,  89,
                                                       97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151,
                                                       157, 163, 167, 173, 179, 181, 191, 193, 197, 199};

    /// Set by LogicTime::Initialize.
    static inline int32_t TickDurationInSecondsFP = 0;

    /// Division that cannot trap: x / 0 is 0, and the smallest integer divided by -1 wraps to itself.
    template <std::signed_integral A, std::signed_integral B>
    static constexpr std::common_type_t<A, B, int32_t> Div(A dividend, B divisor) {
        using Result = std::common_type_t<A, B, int32_t>;
        if (divisor == -1) {
            return static_cast<Result>(0 - static_cast<std::make_unsigned_t<Result>>(dividend));
        }
        return divisor == 0 ? 0 : dividend / divisor;
    }

    /// The remainder that goes with Div: x % 0 is x.
    template <std::signed_integral A, std::signed_integral B>
    static constexpr std::common_type_t<A, B, int32_t> Mod(A dividend, B divisor) {
        if (divisor == -1) {
            return 0;
        }
        return divisor == 0 ? dividend : dividend % divisor;
    }

    static constexpr int32_t FPMultiply(int32_t fpA, int32_t fpB) {
        return static_cast<int32_t>(int64_t{fpA} * fpB / kOneFP);
    }
    static constexpr int32_t FPDivide(int32_t fpA, int32_t fpB) {
        return static_cast<int32_t>(Div(int64_t{fpA} * kOneFP, fpB));
    }
    static constexpr int32_t LerpFP(int32_t aFP, int32_t bFP, int32_t tFP) { return aFP + (bFP - aFP) * tFP / kOneFP; }

    static constexpr int32_t Abs(int32_t v) { return v < 0 ? -v : v; }
    static constexpr int32_t Min(int32_t x, int32_t y) { return x < y ? x : y; }
    static constexpr int32_t Max(int32_t x, int32_t y) { return x > y ? x : y; }
    /// Unlike std::clamp this accepts min > max, and tests the lower bound first.
    static constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        return value < min ? min : Min(value, max);
    }
    /// Adds one to an inexact quotient whatever its sign, so a negative one ends above the true ceiling.
    static constexpr int32_t Ceil(int32_t num, int32_t denom) {
        return Div(num, denom) + (Mod(num, denom) != 0 ? 1 : 0);
    }
    /// The nearest multiple of the interval, halves away from zero. The half of an odd interval is truncated.
    static int32_t Round(int32_t value, int32_t roundInterval);
    /// Throws for a negative number.
    static int32_t Sqrt(int32_t x);

    /// Throws unless the angle lies in -360 ... 719.
    static int32_t Sin(int32_t angle, int32_t magnitude);
    static int32_t Cos(int32_t angle, int32_t magnitude) { return Sin(90 - angle, magnitude); }
    static LogicVector2 VectorFromPolarCoords(int32_t angle, int32_t magnitude);
    static LogicVector2 RotateVector(LogicVector2 v, int32_t angle);
    static int32_t AcosFP(int32_t cosFP);
    static int32_t AngleBetweenNormalVectors(LogicVector2 a, LogicVector2 b);
    static int32_t SignedAngleBetweenNormalVectors(LogicVector2 from, LogicVector2 to);
    /// Folds a heading that has just left the circle back into it. Exactly one full turn stays, as on the server.
    static constexpr int32_t WrapHeading(int32_t headingFP) {
        if (headingFP < 0) {
            return headingFP + kFullTurnFP;
        }
        return headingFP > kFullTurnFP ? headingFP - kFullTurnFP : headingFP;
    }
    /// current - target, brought into -179999 ... 180000.
    static int32_t DeltaAngleFP(int32_t currentFP, int32_t targetFP);

    static LogicVector2 ClosestPointToLineSegment(LogicVector2 lineStart, LogicVector2 lineEnd, LogicVector2 testPoint);

    /// One tick of critically damped movement toward the target.
    static int32_t SmoothDampFP(int32_t currentFP, int32_t targetFP, int32_t& currentVelocityFP,
                                int32_t smoothTimeInSecondsFP);
    /// The same for values in whole units.
    static int32_t SmoothDamp(int32_t current, int32_t target, int32_t& currentVelocityFP,
                              int32_t smoothTimeInSecondsFP);
};
