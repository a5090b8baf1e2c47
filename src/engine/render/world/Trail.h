#pragma once

#include <deque>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/world/Drawable.h"

namespace engine {

/// A band along the way its node has lately come, in world units and scaled time. It narrows and fades with age.
class Trail : public Drawable {
public:
    /// How many seconds a point lasts.
    float Time = 0.5f;
    float Width = 0.1f;
    float EndWidth = 0;
    /// At the node and at the oldest end.
    engine::Color StartColor;
    engine::Color EndColor;
    /// Whether it also fades to nothing towards that end, whatever its colours.
    bool Fade = true;
    /// The node leaves a new point after moving this far.
    float MinDistance = 0.1f;
    /// Stretched along it, with its right edge at the node; may be null.
    const engine::Picture* Picture = nullptr;

    void Clear() { m_marks.clear(); }
    /// Leaves a point at a place in the world now.
    void AddPosition(Vec2 position);

    void Draw(const DrawContext& context) override;

protected:
    void LateUpdate() override;
    void OnDisabled() override { Clear(); }

private:
    struct Mark {
        Vec2 Position;
        double LeftAt;
    };

    float Age(const Mark& mark) const;
    RibbonPoint PointAt(Vec2 position, float age) const;

    /// The oldest first.
    std::deque<Mark> m_marks;
    std::vector<RibbonPoint> m_ribbon;
};

} // namespace engine
