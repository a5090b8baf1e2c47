#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// A rectangle given by a corner and a size, with y up. The size may be negative: Min() and Max() sort the corners.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Position() const { return {x, y}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Min() const { return glm::min(Position(), Position() + Size()); }
    Vec2 Max() const { return glm::max(Position(), Position() + Size()); }
    Vec2 Center() const { return Position() + Size() * 0.5f; }

    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// The left and the bottom inset.
    Vec2 Lower() const { return {left, bottom}; }
    /// What the insets take from the width and from the height.
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }
    bool operator==(const Insets&) const = default;
};

/// A map of the plane onto itself, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    Vec2 ApplyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    /// The smallest upright rectangle around the mapped one.
    Rect Apply(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; the result then takes every point to the origin.
    Affine Inverse() const;

    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
    }
};

/// The piece of a rectangle that another gives in fractions of its size.
Rect PartOf(const Rect& whole, const Rect& fractions);

/// The vector turned counter-clockwise.
Vec2 Rotate(Vec2 vector, float degrees);
/// The counter-clockwise turn from one direction to another, from -180 to 180 degrees.
float SignedAngle(Vec2 from, Vec2 to);
/// The direction of the vector, or zero for a vector too short to have one.
Vec2 Normalized(Vec2 vector);

} // namespace engine
