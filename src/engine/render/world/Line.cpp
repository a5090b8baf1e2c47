/*
 * Builds a ribbon from given points or a traced circle, then gives each point its width and colour
 * and draws it. Draw and TraceCircle share m_ribbon, which is refilled on each draw, and both work
 * in world units or the node's as WorldSpace says.
 */
#include "engine/render/world/Line.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace engine {

ENGINE_COMPONENT(Line, Points, WorldSpace, Loop, Radius, Width, MinPixels, StartColor, EndColor, Picture, TileLength,
                 ScrollSpeed);

void Line::Draw(const DrawContext& context) {
    const Affine toWorld = WorldSpace ? Affine() : GetNode().WorldMatrix();
    const float pixelsPerUnit = glm::length((context.WorldToPixels * toWorld).xAxis);
    m_ribbon.clear();
    if (Radius > 0) {
        TraceCircle(pixelsPerUnit);
    } else {
        for (const Vec2 point : Points) {
            m_ribbon.push_back({point});
        }
    }
    if (m_ribbon.size() < 2) {
        return;
    }
    if (Loop || Radius > 0) {
        // The front point is repeated so that the band closes; the copy takes the end colour.
        m_ribbon.push_back(m_ribbon.front());
    }

    for (size_t i = 0; i < m_ribbon.size(); ++i) {
        // At 50 pixels per unit, a MinPixels of 2 keeps the width at 0.04 units or more.
        m_ribbon[i].Width = std::max(Width, MinPixels / pixelsPerUnit);
        m_ribbon[i].Color = Lerp(StartColor, EndColor, static_cast<float>(i) / static_cast<float>(m_ribbon.size() - 1));
    }
    // The remainder is taken in double, so the offset stays precise as a float however long the
    // clock has run.
    const auto offset = static_cast<float>(std::fmod(-Time::Now() * ScrollSpeed, 1.0));
    MakePainter(context, toWorld).DrawRibbon(Picture, m_ribbon, MakePaint(), TileLength, offset);
}

void Line::TraceCircle(float pixelsPerUnit) {
    // With this many sides for each root of the radius, none strays a fifth of a pixel from the true circle.
    constexpr float kSidesPerRootPixel = 5;
    // In world space pixelsPerUnit leaves out the node's scale, so WorldUnit supplies it. A radius
    // of 100 pixels then gets 50 sides.
    const float pixels = Radius * pixelsPerUnit * (WorldSpace ? WorldUnit() : 1);
    const int sides = static_cast<int>(std::clamp(std::sqrt(pixels) * kSidesPerRootPixel, 12.0f, 360.0f));
    for (int i = 0; i < sides; ++i) {
        const Vec2 point = Rotate({0, Radius}, -360 * static_cast<float>(i) / static_cast<float>(sides));
        m_ribbon.push_back({WorldSpace ? GetNode().LocalToWorld(point) : point});
    }
}

} // namespace engine
