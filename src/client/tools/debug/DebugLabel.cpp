/*
 * Lays out one text and paints it at a pixel position, with an optional shadow.
 */
#include "client/tools/debug/DebugLabel.h"

#include "engine/render/Painter.h"
#include "engine/render/text/TextLayout.h"

void DebugLabel::Draw(const engine::DrawContext& context, float pixelsPerUnit) const {
    constexpr engine::Vec2 kShadowOffset{4, -4};
    constexpr engine::Color kShadowColor{0, 0, 0, 1};

    engine::TextLayout layout(
        Text,
        {.Size = Look.Size, .Bold = true, .RichText = false, .Align = Look.Align, .VerticalAlign = Look.VerticalAlign});
    layout.Arrange({0, 0});
    // The scale applies to the text and the shadow's offset but not to Position: at 2 pixels per
    // unit the shadow lies 8 pixels off on each axis.
    engine::Painter painter(context, engine::Affine::From(Position, 0, engine::Vec2(pixelsPerUnit)));
    if (Look.HasShadow) {
        painter.DrawText(layout, kShadowOffset, {.Color = kShadowColor});
    }
    painter.DrawText(layout, {0, 0}, {.Color = Look.Color});
}
