#pragma once

#include <cstdint>

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

/// The base of everything that shows in the world. Each kind is a tag of its own in templates, and is hidden by
/// disabling it. Under a canvas it shares the opacity of the groups around it.
class Drawable : public Component {
public:
    static constexpr bool kIsElement = true;

    /// Left at Default under a canvas, it is drawn among the canvas's graphics, with its order added to theirs.
    engine::SortingLayer SortingLayer = SortingLayer::Default;
    int32_t SortingOrder = 0;
    /// Whether the masks above it clip it.
    bool Masked = false;

    /// Multiplies everything it draws.
    engine::Color Color;
    bool Additive = false;

protected:
    /// A painter for this node's own space, or for the given one.
    Painter MakePainter(const DrawContext& context) const { return MakePainter(context, GetNode().WorldMatrix()); }
    Painter MakePainter(DrawContext context, const Affine& localToWorld) const;
    Paint MakePaint() const { return {.Color = Color, .Additive = Additive}; }
    /// How many world units one of this node's units is long.
    float WorldUnit() const;
};

} // namespace engine
