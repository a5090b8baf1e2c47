#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The shape by which an object in the world is picked, in its node's units: a circle, a box or a polygon, whichever
/// is given.
class Collider : public Component {
public:
    Vec2 Center{0};
    float Radius = 0;
    Vec2 Box{0};
    std::vector<Vec2> Points;

    bool Contains(Vec2 worldPoint) const;
    /// Of the enabled colliders that contain the point, the one whose centre is nearest.
    static Handle<Collider> At(Vec2 worldPoint);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
