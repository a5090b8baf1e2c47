#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Picture;

/// Gives a part of the interface a sort order of its own: it is drawn, and takes pointers, above everything of a lower
/// order, wherever it is in the tree. Masks and groups above it still apply.
class Canvas : public Component {
public:
    int32_t SortOrder = 0;
    /// When false, it keeps the order of the canvas above it.
    bool OverrideSorting = true;
    /// When false, pointers pass through everything on it.
    bool Interactive = true;

    /// The order in force at a node.
    static int32_t SortOrderAt(const Node& node);

    void PrepareDraw(DrawContext& context) override;
};

/// The root of an interface. It covers the screen, scaled so that the reference size just fits: one side measures the
/// reference, and the other at least that. No camera is involved: for everything below it, world coordinates are
/// screen pixels.
class ScreenCanvas : public Canvas {
public:
    static constexpr bool kIsElement = true;

    Vec2 ReferenceSize{1080, 1920};

    /// The active and enabled ones.
    static const std::vector<ScreenCanvas*>& All();

    float PixelsPerUnit() const;
    void FitToScreen();
    void PrepareDraw(DrawContext& context) override;

protected:
    void OnCreated() override { FitToScreen(); }
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Fades, or lets pointers through, a node and everything below it. What is wholly faded takes no pointers either.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool BlocksPointer = true;

    void PrepareDraw(DrawContext& context) override;
};

/// Hides what sticks out of its node's rectangle, and keeps pointers from it.
class Mask : public Component {
public:
    /// Also hides whatever lies outside the opaque part of this picture, stretched over the rectangle.
    const Picture* Shape = nullptr;

    void PrepareDraw(DrawContext& context) override;
};

} // namespace engine
