/*
 * Narrows the inherited mask by a rectangle, given to the draw list as four corners in target
 * pixels.
 */
#include "engine/render/DrawContext.h"

#include <cmath>

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine {

void DrawContext::ClipTo(const Affine& localToWorld, const Rect& rect, const Picture* shape) {
    const Affine toPixels = WorldToPixels * localToWorld;
    const AtlasRegion* region = &Pictures->White();
    if (shape) {
        // The scale at which the shape spans the rectangle: 200 pixels for a shape 50 units wide
        // make 4 pixels per unit.
        const float pixels = glm::length(toPixels.xAxis) * std::abs(rect.width);
        region = &Pictures->Get(*shape, pixels / shape->Size().x, Filter::None);
    }
    const auto corner = [&](float x, float y) {
        return DrawList::Vertex{toPixels.Apply(rect.Position() + rect.Size() * Vec2(x, y)), region->At({x, y}), 0};
    };
    // A turned rectangle without a shape goes through the stencil with the white region.
    const bool needsStencil = shape || !IsUpright(toPixels);
    Mask = List->AddMask(Mask, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                         needsStencil ? region->Page : nullptr);
}

// The slope allowed is a drift of 0.2 pixels over 2000. A quarter turn does not count as upright.
bool IsUpright(const Affine& map) {
    constexpr float kGreatestSlope = 1e-4f;
    return std::abs(map.xAxis.y) <= kGreatestSlope * std::abs(map.xAxis.x) &&
           std::abs(map.yAxis.x) <= kGreatestSlope * std::abs(map.yAxis.y);
}

} // namespace engine
