#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/world/Drawable.h"

namespace engine {

/// A band through some points: a route, a beam, or an outline that stays sharp at any zoom.
class Line : public Drawable {
public:
    std::vector<Vec2> Points;
    /// Whether the points and the widths are in world units rather than the node's.
    bool WorldSpace = true;
    /// Joins the last point to the first.
    bool Loop = false;
    /// Above 0, the line is a circle of this radius about its node, in the node's units, and has no use for points.
    float Radius = 0;

    /// Not changed by the node's scale if the line is in world space.
    float Width = 0.05f;
    /// It is never drawn thinner than this many pixels.
    float MinPixels = 0;
    /// Blended along the line.
    engine::Color StartColor;
    engine::Color EndColor;

    /// Laid along the line from left to right; without one, the line is plain with smooth edges.
    const engine::Picture* Picture = nullptr;
    /// Above 0, the picture repeats at this distance in place of being stretched.
    float TileLength = 0;
    /// In tiles a second, towards the end.
    float ScrollSpeed = 0;

    void SetEnds(Vec2 start, Vec2 end) { Points = {start, end}; }

    void Draw(const DrawContext& context) override;

private:
    void TraceCircle(float pixelsPerUnit);

    std::vector<RibbonPoint> m_ribbon;
};

} // namespace engine
