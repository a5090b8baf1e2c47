#pragma once

#include <string>

#include "engine/math/Geometry.h"
#include "engine/render/text/TextLayout.h"
#include "engine/scene/Color.h"

namespace engine {
struct DrawContext;
}

/// A text that is drawn for one frame, straight on the screen and over everything, without a node.
struct DebugLabel {
    struct Style {
        /// In the units of the interface, so that a small window is not all letters.
        float Size = 0;
        engine::Color Color;
        bool HasShadow = false;
        /// Where the text lies from its position.
        engine::HorizontalAlign Align = engine::HorizontalAlign::Center;
        engine::VerticalAlign VerticalAlign = engine::VerticalAlign::Bottom;
    };

    std::string Text;
    /// In pixels: the middle of its lower edge, or the corner or edge that its style aligns it to.
    engine::Vec2 Position{0};
    Style Look;

    /// The context must be that of a node below a screen canvas.
    void Draw(const engine::DrawContext& context, float pixelsPerUnit) const;
};
