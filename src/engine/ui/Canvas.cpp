/*
 * Each component here adjusts the drawing context for its node: canvases set the sort order,
 * groups the opacity and masks the clipping. Enabled screen canvases also keep themselves in a
 * shared list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/math/Smoothing.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

std::vector<ScreenCanvas*> g_screenCanvases;

} // namespace

ENGINE_COMPONENT(Canvas, SortOrder, OverrideSorting, Interactive);
ENGINE_COMPONENT(ScreenCanvas, ReferenceSize);
ENGINE_COMPONENT(CanvasGroup, Alpha, BlocksPointer);
ENGINE_COMPONENT(Mask, Shape);

// The nearest enabled canvas that overrides sorting decides, starting with the node itself;
// without one the order is 0.
int32_t Canvas::SortOrderAt(const Node& node) {
    if (const Canvas* canvas = node.Peek<Canvas>(); canvas && canvas->IsEnabled() && canvas->OverrideSorting) {
        return canvas->SortOrder;
    }
    return node.Parent() ? SortOrderAt(*node.Parent()) : 0;
}

void Canvas::PrepareDraw(DrawContext& context) {
    context.Sort = {SortingLayer::UI, OverrideSorting ? SortOrder : context.Sort.Order, 0};
}

const std::vector<ScreenCanvas*>& ScreenCanvas::All() {
    return g_screenCanvases;
}

float ScreenCanvas::PixelsPerUnit() const {
    const Vec2 ratios = Screen::Size() / ReferenceSize;
    // The smaller ratio makes the whole reference fit. A 540 x 1200 screen gives 0.5 and 0.625, so
    // 0.5, and the canvas measures 1080 x 2400 units.
    return std::min(ratios.x, ratios.y);
}

void ScreenCanvas::FitToScreen() {
    Node& node = GetNode();
    node.SetSize(Screen::Size() / PixelsPerUnit());
    node.SetScale(PixelsPerUnit());
    // The node's position is that of its pivot, so this makes the rectangle start at pixel 0,
    // whatever the pivot.
    node.SetWorldPosition(Screen::Size() * node.Pivot());
}

void ScreenCanvas::PrepareDraw(DrawContext& context) {
    Canvas::PrepareDraw(context);
    context.WorldToPixels = {};
}

void ScreenCanvas::OnEnabled() {
    g_screenCanvases.push_back(this);
}

void ScreenCanvas::OnDisabled() {
    std::erase(g_screenCanvases, this);
}

void CanvasGroup::PrepareDraw(DrawContext& context) {
    // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
    context.Opacity *= Clamp01(Alpha);
}

void Mask::PrepareDraw(DrawContext& context) {
    context.ClipTo(GetNode().WorldMatrix(), GetNode().LocalRect(), Shape);
}

} // namespace engine
