/*
 * Draws the editor's lines, boxes and circles with the engine's painter. Each mark gets its
 * painter from one helper, which decides the layer, and a box is simply four lines.
 */
#include "client/tools/editor/Gizmos.h"

#include <array>

#include "engine/render/Painter.h"
#include "engine/render/Picture.h"

namespace {

constexpr float kGizmoLinePixels = 2;

// The context is taken by value, so changing its sorting leaves the caller's untouched.
engine::Painter GizmoPainter(engine::DrawContext context) {
    context.Sort = {engine::SortingLayer::UI, -1};
    return {context, engine::Affine()};
}

} // namespace

void Gizmos::DrawLine(const engine::DrawContext& context, engine::Vec2 from, engine::Vec2 to, engine::Color color) {
    // A line of no length has no direction from which a ribbon could get its sides.
    if (from == to) {
        return;
    }
    // Converts pixels to world units, so lines look equally thick at any zoom: at 100 pixels to
    // the unit, the width is 0.02.
    const float width = kGizmoLinePixels / glm::length(context.WorldToPixels.xAxis);
    const std::array<engine::RibbonPoint, 2> ends{{{from, width, color}, {to, width, color}}};
    GizmoPainter(context).DrawRibbon(nullptr, ends, {});
}

void Gizmos::DrawWireBox(const engine::DrawContext& context, engine::Vec2 center, engine::Vec2 size,
                         engine::Color color) {
    // The corners run around the box, so neighbours in the list share an edge, and the modulo
    // below joins the last to the first.
    constexpr std::array<engine::Vec2, 4> kCorners{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    for (size_t i = 0; i < kCorners.size(); ++i) {
        DrawLine(context, center + kCorners[i] * size, center + kCorners[(i + 1) % kCorners.size()] * size, color);
    }
}

void Gizmos::DrawSphere(const engine::DrawContext& context, engine::Vec2 center, float radius, engine::Color color) {
    GizmoPainter(context).DrawPicture(engine::Picture::Find("ui/circle"),
                                      engine::Rect::FromCorners(center - radius, center + radius), {.Color = color});
}
