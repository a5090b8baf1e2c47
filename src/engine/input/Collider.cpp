/*
 * At finds the collider under a point by asking the enabled ones through Contains, which converts
 * the point to the node's own units and accepts it if the circle, the box or the polygon does.
 */
#include "engine/input/Collider.h"

#include <limits>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

std::vector<Collider*> g_enabled;

/// Counts how often the outline is crossed on the way from the point to the right.
bool IsInside(Vec2 point, const std::vector<Vec2>& outline) {
    bool isInside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // Comparing the heights this way counts a corner shared by two edges once and skips level
        // edges, so the division is not by zero. From the middle of a square only the right edge
        // is crossed: an odd count, so inside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            isInside = !isInside;
        }
    }
    return isInside;
}

} // namespace

ENGINE_COMPONENT(Collider, Center, Radius, Box, Points);

bool Collider::Contains(Vec2 worldPoint) const {
    const Vec2 scale = GetNode().WorldScale();
    const Vec2 point = GetNode().WorldToLocal(worldPoint) - Center;
    // A node scaled to nothing on either axis has no usable local point and cannot be hit.
    return scale.x * scale.y != 0 &&
           (glm::length(point) < Radius || Rect::FromCorners(-Box / 2.0f, Box / 2.0f).Contains(point) ||
            IsInside(point, Points));
}

Handle<Collider> Collider::At(Vec2 worldPoint) {
    Collider* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (Collider* collider : g_enabled) {
        const float distance = glm::distance(collider->GetNode().LocalToWorld(collider->Center), worldPoint);
        // At equal distances the collider enabled first wins.
        if (distance < nearestDistance && collider->Contains(worldPoint)) {
            nearest = collider;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Collider::OnEnabled() {
    g_enabled.push_back(this);
}

void Collider::OnDisabled() {
    std::erase(g_enabled, this);
}

} // namespace engine
