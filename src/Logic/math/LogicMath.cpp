/*
 * Computes roots, angles and damping from integers and lookup tables. The root and sine tables
 * exist at compile time, but the arc cosine table is filled at start-up, so static initialisers in
 * other sources must not rely on AcosFP. The vector helpers rest on these lookups and the damping
 * on the header's FP operations. Those widen to 64 bits, while the plain products here stay in 32
 * and so limit their arguments.
 */
#include "Logic/math/LogicMath.h"

#include <bit>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/core.h>

namespace {

/// Entry i is floor(16 * sqrt(i)).
constexpr auto SQRT_TABLE = [] {
    std::array<int32_t, 256> table{};
    int32_t root = 0;
    // The root carries over from entry to entry, because the values never fall. Entry 2 stops at
    // 22, as 484 fits into 512 and 529 does not.
    for (int32_t i = 0; i < 256; ++i) {
        while ((root + 1) * (root + 1) <= 256 * i) {
            ++root;
        }
        table[i] = root;
    }
    return table;
}();

constexpr int32_t kSineBits = 10;

/// 1024 * sin(degrees), truncated. Written out, because a maths library may round the borderline entries either way.
constexpr auto sinTable = [] {
    constexpr std::array<int32_t, 91> quarter = {
        0,   17,  35,   53,   71,   89,   107,  124,  142,  160,  177,  195,  212,  230,  247, 265, 282, 299, 316,
        333, 350, 366,  383,  400,  416,  432,  448,  464,  480,  496,  511,  527,  542,  557, 572, 587, 601, 616,
        630, 644, 658,  671,  685,  698,  711,  724,  736,  748,  760,  772,  784,  795,  806, 817, 828, 838, 848,
        858, 868, 877,  886,  895,  904,  912,  920,  928,  935,  942,  949,  955,  962,  968, 973, 979, 984, 989,
        993, 997, 1001, 1005, 1008, 1011, 1014, 1016, 1018, 1020, 1021, 1022, 1023, 1023, 1024};
    std::array<int32_t, 360> table{};
    for (size_t degrees = 0; degrees < 180; ++degrees) {
        // The second quarter mirrors the first, and the lower half negates the upper: 120 degrees
        // reads entry 60, which is 886, and 300 degrees gets -886.
        table[degrees] = quarter[degrees <= 90 ? degrees : 180 - degrees];
        table[degrees + 180] = -table[degrees];
    }
    // In double precision sin 30 falls just short of a half and sin 210 does not. The server has the same asymmetry.
    table[210] = table[330] = -512;
    return table;
}();

constexpr int32_t kAcosStepsPerUnit = 2000;

/// Whole degrees for cosines from -1 to 1. No entry lies near enough to a half for maths libraries to disagree.
const auto AcosLookupTable = [] {
    std::array<int32_t, 2 * kAcosStepsPerUnit> table{};
    // The last entry keeps its 0, because AcosFP folds a cosine of exactly 1 onto it. Computed
    // like the others it would be 2 degrees.
    for (size_t i = 0; i + 1 < table.size(); ++i) {
        const double cosine = (static_cast<double>(i) - kAcosStepsPerUnit) / kAcosStepsPerUnit;
        table[i] = static_cast<int32_t>(std::lround(std::acos(cosine) * 180 / std::numbers::pi));
    }
    return table;
}();

/// Looks up the root of the leading seven or eight bits of x, which is at least 256, and scales it back.
int32_t EstimateRoot(int32_t x) {
    // Bits go in pairs, since shifting x by two shifts its root by one. 10000 has 14 bits, so
    // three pairs go, entry 156 holds 199, and (199 << 3) >> 4 gives 99.
    const int32_t droppedPairs = (static_cast<int32_t>(std::bit_width(static_cast<uint32_t>(x))) - 7) / 2;
    return (SQRT_TABLE[x >> (2 * droppedPairs)] << droppedPairs) >> 4;
}

int32_t RefineRoot(int32_t x, int32_t root) {
    // One Newton step, the mean of the root and x / root, rounded up. The root must not be 0;
    // EstimateRoot gives at least 16.
    return (root + 1 + x / root) >> 1;
}

/// Approximates e^-x as 1 / (1 + x + 0.48 x^2 + 0.235 x^3).
int32_t DecayFP(int32_t xFP) {
    const int32_t squareFP = LogicMath::FPMultiply(xFP, xFP);
    const int32_t cubeFP = LogicMath::FPMultiply(squareFP, xFP);
    const int32_t growthFP =
        LogicMath::kOneFP + xFP + LogicMath::FPMultiply(squareFP, 480) + LogicMath::FPMultiply(cubeFP, 235);
    return LogicMath::FPDivide(LogicMath::kOneFP, growthFP);
}

} // namespace

int32_t LogicMath::Round(int32_t value, int32_t roundInterval) {
    const int32_t remainder = Mod(value, roundInterval);
    const int32_t towardZero = value - remainder;
    const int32_t half = roundInterval / 2;
    // The remainder has the sign of the value, hence a branch for each. With an interval of 1000,
    // 1500 becomes 2000, -1500 becomes -2000 and -1400 becomes -1000.
    if (value >= 0) {
        return remainder < half ? towardZero : towardZero + roundInterval;
    }
    return -remainder < half ? towardZero : towardZero - roundInterval;
}

int32_t LogicMath::Sqrt(int32_t x) {
    if (x < 0) {
        throw std::domain_error("Illegal argument to sqrt");
    }
    if (x < (1 << 8)) {
        return SQRT_TABLE[x] >> 4;
    }
    int32_t root = EstimateRoot(x);
    // Below 2^16 the estimate is at most one short, so adding one gives the root or one more, and
    // the last comparison takes the excess back: 10000 goes from 99 to 100 and stays. Larger
    // arguments take a Newton step instead, and a second one from 2^24.
    root = x < (1 << 16) ? root + 1 : RefineRoot(x, root);
    if (x >= (1 << 24)) {
        root = RefineRoot(x, root);
    }
    // The square of 46341 wraps, so the very largest arguments come out one too high, as they do on the server.
    return root * root > x ? root - 1 : root;
}

int32_t LogicMath::Sin(int32_t angle, int32_t magnitude) {
    if (angle < -360 || angle >= 720) {
        throw std::out_of_range(fmt::format("Angle {} is outside the sine table", angle));
    }
    // Adding 360 keeps the index from being negative. The shift rounds down, not toward zero: at a
    // magnitude of 100, 1 degree gives 1 and -1 degree gives -2.
    return (magnitude * sinTable[(angle + 360) % 360]) >> kSineBits;
}

LogicVector2 LogicMath::VectorFromPolarCoords(int32_t angle, int32_t magnitude) {
    return {Cos(angle, magnitude), Sin(angle, magnitude)};
}

LogicVector2 LogicMath::RotateVector(LogicVector2 v, int32_t angle) {
    // Turns +x toward +y: (100, 0) by 90 becomes (0, 100). Cos looks up 90 - angle, so an angle
    // above 450 throws.
    const int32_t cosFP = Cos(angle, kOneFP);
    const int32_t sinFP = Sin(angle, kOneFP);
    return {(v.x * cosFP - v.y * sinFP) / kOneFP, (v.x * sinFP + v.y * cosFP) / kOneFP};
}

int32_t LogicMath::AcosFP(int32_t cosFP) {
    // A cosine of 500 gives index 3000, which holds 60 degrees. The clamp absorbs values that
    // rounding has pushed past 1.
    const int32_t index = (Clamp(cosFP, -kOneFP, kOneFP) + kOneFP) * (kAcosStepsPerUnit / kOneFP);
    return AcosLookupTable[Min(index, 2 * kAcosStepsPerUnit - 1)];
}

int32_t LogicMath::AngleBetweenNormalVectors(LogicVector2 a, LogicVector2 b) {
    return AcosFP(a.Dot(b) / kOneFP);
}

int32_t LogicMath::SignedAngleBetweenNormalVectors(LogicVector2 from, LogicVector2 to) {
    const int32_t angle = AngleBetweenNormalVectors(from, to);
    // The sign of the cross product tells the side: (1000, 0) to (0, 1000) is 90 and the reverse
    // is -90. Exactly opposite vectors give 180.
    const int32_t cross = to.y * from.x - from.y * to.x;
    return cross < 0 ? -angle : angle;
}

int32_t LogicMath::DeltaAngleFP(int32_t currentFP, int32_t targetFP) {
    // The first remainder may be negative, so a turn is added and the remainder taken again: 10000
    // against 350000 gives -340000, then 20000.
    const int32_t deltaFP = ((currentFP - targetFP) % kFullTurnFP + kFullTurnFP) % kFullTurnFP;
    return deltaFP > kHalfTurnFP ? deltaFP - kFullTurnFP : deltaFP;
}

LogicVector2 LogicMath::ClosestPointToLineSegment(LogicVector2 lineStart, LogicVector2 lineEnd,
                                                  LogicVector2 testPoint) {
    LogicVector2 segment = lineEnd - lineStart;
    // For (0, 0) to (10, 0) and the point (4, 3) this is 40 / 100, or 400, which leads to (4, 0).
    // A segment without length divides by 0, gets 0 and yields its start.
    const int32_t alongFP = FPDivide((testPoint - lineStart).Dot(segment), segment.GetLengthSquared());
    segment.MultiplyByScalarFP(Clamp(alongFP, 0, kOneFP));
    return lineStart + segment;
}

int32_t LogicMath::SmoothDampFP(int32_t currentFP, int32_t targetFP, int32_t& currentVelocityFP,
                                int32_t smoothTimeInSecondsFP) {
    if (smoothTimeInSecondsFP <= 0) {
        return targetFP;
    }
    // With a tick of 50 and a smoothing time of 1000, a start from rest at 0 toward 1000 has omega
    // 2000, decay 905 and drift -100. It moves to 5 and leaves a velocity of 181 for the next
    // call.
    const int32_t omegaFP = FPDivide(2 * kOneFP, smoothTimeInSecondsFP);
    const int32_t decayFP = DecayFP(FPMultiply(omegaFP, TickDurationInSecondsFP));
    const int32_t offsetFP = currentFP - targetFP;
    const int32_t driftFP = FPMultiply(currentVelocityFP + FPMultiply(omegaFP, offsetFP), TickDurationInSecondsFP);
    const int32_t outputFP = targetFP + FPMultiply(offsetFP + driftFP, decayFP);

    // Also true for a value that rests on its target, and for one that lands on it from above.
    // Clearing the velocity stops it from swinging past.
    const bool overshot = (targetFP - currentFP > 0) == (outputFP > targetFP);
    if (overshot) {
        currentVelocityFP = 0;
        return targetFP;
    }
    currentVelocityFP = FPMultiply(currentVelocityFP - FPMultiply(driftFP, omegaFP), decayFP);
    return outputFP;
}

int32_t LogicMath::SmoothDamp(int32_t current, int32_t target, int32_t& currentVelocityFP,
                              int32_t smoothTimeInSecondsFP) {
    const int32_t resultFP = SmoothDampFP(current * kOneFP, target * kOneFP, currentVelocityFP, smoothTimeInSecondsFP);
    // The position loses its fraction here, so slow progress shows only once the velocity, which
    // the caller must keep between calls, has built up.
    return Round(resultFP, kOneFP) / kOneFP;
}
