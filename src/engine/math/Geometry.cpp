/*
 * Tests rectangles, maps the plane and measures turns, with y up and angles in degrees. The
 * rectangle tests take their corners from Min() and Max(), so they also hold for negative sizes.
 * Affine::From gets its axes from Rotate, and Inverse solves for the map back.
 */
#include "engine/math/Geometry.h"

#include <cmath>

namespace engine {

// The left and lower edges belong to the rectangle, the right and upper ones do not, so neighbours
// never both claim a point on their common edge.
bool Rect::Contains(Vec2 point) const {
    const Vec2 min = Min();
    const Vec2 max = Max();
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

bool Rect::Overlaps(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    const Vec2 max = glm::min(Max(), other.Max());
    return min.x < max.x && min.y < max.y;
}

Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {whole.x + fractions.x * whole.width, whole.y + fractions.y * whole.height, fractions.width * whole.width,
            fractions.height * whole.height};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : Rotate({1, 0}, degrees);
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    // Absolute values add up the reach of both sides, whichever way they point. A 4 by 2 rectangle
    // turned by 90 degrees has the extent (1, 2), so its bounds are 2 by 4.
    const Vec2 extent = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) * 0.5f;
    return Rect::FromCorners(center - extent, center + extent);
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) {
        return {{0, 0}, {0, 0}, {0, 0}};
    }
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
    // Needs the inverse axes set above: they turn the old origin into the offset that cancels it.
    inverse.origin = -inverse.ApplyToDirection(origin);
    return inverse;
}

Vec2 Rotate(Vec2 vector, float degrees) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float SignedAngle(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

Vec2 Normalized(Vec2 vector) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec2(0, 0);
}

} // namespace engine
