#pragma once

#include <cstdint>

#include "engine/math/Geometry.h"
#include "engine/render/Sorting.h"

namespace engine {

class Atlas;
class DrawList;
class Picture;

/// Names a mask of the draw list.
using MaskId = uint32_t;
constexpr MaskId kNoMask = 0;

/// What a node inherits while the tree is drawn. A component's PrepareDraw may change it for its node and everything
/// below; its Draw hands it to a Painter.
struct DrawContext {
    DrawList* List = nullptr;
    Atlas* Pictures = nullptr;
    /// To pixels of the target, counted from its lower left corner.
    Affine WorldToPixels;
    /// Set by a canvas, and shared by all its graphics so that they are drawn in tree order.
    SortKey Sort;
    /// At 0 the rest of the subtree is skipped.
    float Opacity = 1;
    MaskId Mask = kNoMask;

    /// Hides what is drawn from here on outside `rect`, and outside the opaque part of `shape` stretched over it.
    /// Masks nest. An upright rectangle without a shape costs nothing.
    void ClipTo(const Affine& localToWorld, const Rect& rect, const Picture* shape = nullptr);
};

/// Whether the map keeps horizontal lines horizontal and vertical ones vertical.
bool IsUpright(const Affine& map);

} // namespace engine
