#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// A bar that shows which part of a list is in view. It hides while the list fits.
class ScrollRangeIndicator : public engine::Component {
public:
    engine::Handle<engine::Node> FixedViewport;
    engine::Handle<engine::Node> ScrollingContents;
    engine::Handle<engine::Node> Bar;
    std::vector<engine::Handle<engine::Image>> VisualElements;
    bool IsVertical = true;

    void SetAlpha(float alpha);
    /// How far the content reaches below the viewport, in units of the interface.
    float GetPixelsScrolledOffBottom() const { return m_pixelsScrolledOffBottom; }

protected:
    void OnCreated() override;
    void LateUpdate() override;

private:
    void SetVisible(bool visible);
    void FitVertically(const engine::Rect& view, const engine::Rect& content);
    void FitHorizontally(const engine::Rect& view, const engine::Rect& content);

    bool m_visible = false;
    float m_baseAlpha = 1;
    float m_pixelsScrolledOffBottom = 0;
};
