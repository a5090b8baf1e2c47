/*
 * Carries out the vector operations that need rounding, roots, angles or streams, on 32-bit
 * integers so that peers get equal results. Lengths feed normalization, which turns an offset into
 * a direction of length 1000; headings convert to such directions and back in whole degrees.
 */
#include "Logic/math/LogicVector2.h"

#include <algorithm>
#include <cmath>

#include "Logic/LogicCallbacks.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/math/LogicMath.h"

namespace {
constexpr int32_t kOneFP = LogicMath::kOneFP;
constexpr int32_t kMinNormalizableLength = 20;
} // namespace

int32_t LogicVector2::GetLength() const {
    return LogicMath::Sqrt(GetLengthSquared());
}

int32_t LogicVector2::GetAnyLength() const {
    // A negative sum shows that 32 bits were too few. For (40000, 40000) the squares add up to
    // 3200000000, which wraps below zero, and the 64-bit path gives 56568.
    if (GetLengthSquared() >= 0) {
        return GetLength();
    }
    // The square root of a double is correctly rounded on every platform, so all peers still agree.
    const uint64_t lengthSquared = static_cast<uint64_t>(int64_t{x} * x) + static_cast<uint64_t>(int64_t{y} * y);
    // The sum is unsigned because two squares of 2^62 exceed a signed 64-bit number. The root can
    // still be above the int32_t range, hence the cap.
    return static_cast<int32_t>(std::min<double>(std::sqrt(static_cast<double>(lengthSquared)), INT32_MAX));
}

int32_t LogicVector2::NormalizeFromLength(int32_t length) {
    // The 0 tells the caller that x and y are unchanged. Otherwise (30, 40) with length 50 becomes
    // (600, 800).
    if (length < kMinNormalizableLength) {
        return 0;
    }
    x = LogicMath::FPDivide(x, length);
    y = LogicMath::FPDivide(y, length);
    return length;
}

void LogicVector2::MultiplyByScalarFP(int32_t scalarFP) {
    x = LogicMath::FPMultiply(x, scalarFP);
    y = LogicMath::FPMultiply(y, scalarFP);
}

void LogicVector2::MultiplyByScalar(int32_t nom, int32_t denom) {
    // Multiplying first keeps the precision, but x * nom has to fit in 32 bits.
    x = LogicMath::Div(x * nom, denom);
    y = LogicMath::Div(y * nom, denom);
}

LogicVector2 LogicVector2::Denormalize() const {
    return {Denormalize(x), Denormalize(y)};
}

int32_t LogicVector2::Denormalize(int32_t valueFP) {
    // Negative values are mirrored so that both signs round outward: 1200 gives 2 and -1200 gives
    // -2.
    return valueFP >= 0 ? LogicMath::Ceil(valueFP, kOneFP) : -LogicMath::Ceil(-valueFP, kOneFP);
}

LogicVector2 LogicVector2::Lerp(LogicVector2 a, LogicVector2 b, int32_t tFP) {
    return {LogicMath::LerpFP(a.x, b.x, tFP), LogicMath::LerpFP(a.y, b.y, tFP)};
}

LogicVector2 LogicVector2::CreateUnitVectorFromGameHeadingAngle(int32_t headingAngleFP) {
    const int32_t degrees = headingAngleFP / kOneFP;
    // Fractions of a degree are dropped. Heading 90000 gives (-1000, 0).
    return {-LogicMath::Sin(degrees, kOneFP), LogicMath::Cos(degrees, kOneFP)};
}

int32_t LogicVector2::ToGameAngleFP() const {
    return LogicMath::SignedAngleBetweenNormalVectors({0, kOneFP}, *this) * kOneFP;
}

void LogicVector2::ForceWithinWorldBounds(int64_t levelId) {
    const LogicVector2 clamped(LogicMath::Clamp(x, -kWorldBound, kWorldBound),
                               LogicMath::Clamp(y, -kWorldBound, kWorldBound));
    if (clamped != *this) {
        // Logged before the assignment, so the message shows the coordinates that were out of
        // bounds.
        LogicCallbacks::Instance->LogErrorFormat("Forcing vector ({0}, {1}) into the bounds of level {2}", x, y,
                                                 levelId);
        *this = clamped;
    }
}

void LogicVector2::Package(BinaryWriter& writer) const {
    writer.WriteInt32(x);
    writer.WriteInt32(y);
}

void LogicVector2::Unpackage(BinaryReader& reader) {
    x = reader.ReadInt32();
    y = reader.ReadInt32();
}
