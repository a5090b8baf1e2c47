#pragma once

#include <cstdint>

class BinaryReader;
class BinaryWriter;

/// A position or offset in logic units, or a direction of length 1000. Sums and products wrap in 32 bits.
struct LogicVector2 {
    /// The largest coordinate whose square still fits in 32 bits.
    static constexpr int32_t kWorldBound = 46340;
    static const LogicVector2 Zero;

    int32_t x = 0;
    int32_t y = 0;

    constexpr LogicVector2() = default;
    constexpr LogicVector2(int32_t xValue, int32_t yValue) : x(xValue), y(yValue) {}

    constexpr bool operator==(const LogicVector2&) const = default;
    constexpr LogicVector2 operator+(LogicVector2 other) const { return {x + other.x, y + other.y}; }
    constexpr LogicVector2 operator-(LogicVector2 other) const { return {x - other.x, y - other.y}; }
    constexpr LogicVector2 operator-() const { return {-x, -y}; }
    constexpr LogicVector2& operator+=(LogicVector2 other) { return *this = *this + other; }
    constexpr LogicVector2& operator-=(LogicVector2 other) { return *this = *this - other; }

    constexpr int32_t Dot(LogicVector2 other) const { return x * other.x + y * other.y; }
    constexpr int32_t GetLengthSquared() const { return Dot(*this); }
    /// Throws when the squared length wraps to a negative number.
    int32_t GetLength() const;
    /// As GetLength, but measures in 64 bits where that would throw.
    int32_t GetAnyLength() const;
    static int32_t Distance(LogicVector2 p0, LogicVector2 p1) { return (p1 - p0).GetLength(); }
    static constexpr int32_t DistanceSquared(LogicVector2 p0, LogicVector2 p1) { return (p1 - p0).GetLengthSquared(); }

    /// Scales to length 1000. A vector too short to have a reliable direction stays as it is and gives false.
    bool Normalize() { return NormalizeAndGetLength() != 0; }
    /// As Normalize, but gives the former length, or 0 for a vector that was too short.
    int32_t NormalizeAndGetLength() { return NormalizeFromLength(GetLength()); }
    /// As NormalizeAndGetLength, for a vector that may be too long for GetLength.
    int32_t NormalizeAnyLength() { return NormalizeFromLength(GetAnyLength()); }
    void MultiplyByScalarFP(int32_t scalarFP);
    void MultiplyByScalar(int32_t nom, int32_t denom);
    /// This fixed-point vector in whole units, rounded away from zero.
    [[nodiscard]] LogicVector2 Denormalize() const;
    static LogicVector2 Lerp(LogicVector2 a, LogicVector2 b, int32_t tFP);

    /// Heading 0 points along +y, and positive headings turn toward -x.
    static LogicVector2 CreateUnitVectorFromGameHeadingAngle(int32_t headingAngleFP);
    /// The heading of a unit vector: whole degrees from -180 to 180, times 1000.
    int32_t ToGameAngleFP() const;

    /// Clamps both coordinates to the world bound, and logs an error if that changes anything.
    void ForceWithinWorldBounds(int64_t levelId);

    void Package(BinaryWriter& writer) const;
    void Unpackage(BinaryReader& reader);

private:
    int32_t NormalizeFromLength(int32_t length);
    static int32_t Denormalize(int32_t valueFP);
};

inline constexpr LogicVector2 LogicVector2::Zero{};
