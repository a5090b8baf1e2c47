/*
 * Creates a scroll bar and fits it to the part of the content that is in view. Each LateUpdate
 * measures viewport and content in the same interface space, shows or hides the images, and then
 * insets the bar within its parent along one axis. The distance below the viewport is kept for
 * callers as a by-product of the vertical fit.
 */
#include "client/ui/scroll/ScrollRangeIndicator.h"

#include <algorithm>
#include <cmath>

#include "client/shell/ShellUtils.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ScrollRangeIndicator, FixedViewport, ScrollingContents, Bar, VisualElements, IsVertical);

engine::Handle<ScrollRangeIndicator> GameUI::CreateScrollbar(engine::Node& viewport, engine::Node& content,
                                                             bool isVertical) {
    auto bar = engine::Instantiate<ScrollRangeIndicator>(
        isVertical ? UIAssets::VertScrollbarPrefab : UIAssets::HorizScrollbarPrefab, &viewport);
    // LateUpdate uses both nodes without testing them, so they must be set before it first runs.
    bar->FixedViewport = viewport;
    bar->ScrollingContents = content;
    bar->IsVertical = isVertical;
    return bar;
}

void ScrollRangeIndicator::OnCreated() {
    SetVisible(false);
    if (!VisualElements.empty()) {
        // The last element's alpha serves as the full strength of all the elements.
        m_baseAlpha = VisualElements.back()->Color.a;
    }
}

void ScrollRangeIndicator::SetAlpha(float alpha) {
    for (const auto& element : VisualElements) {
        // Scales from the stored base and not from the current alpha, so repeated calls do not add
        // up.
        element->SetAlpha(m_baseAlpha * alpha);
    }
}

void ScrollRangeIndicator::SetVisible(bool visible) {
    m_visible = visible;
    for (const auto& element : VisualElements) {
        // Only the images are switched off; LateUpdate has to go on running to notice when the bar
        // is needed again.
        element->SetEnabled(visible);
    }
}

void ScrollRangeIndicator::LateUpdate() {
    // Content that fits exactly must not get a bar through rounding.
    constexpr float kSlack = 0.5f;
    const engine::Rect view = ShellUtils::GetUISpaceRect(*FixedViewport);
    const engine::Rect content = ShellUtils::GetUISpaceRect(*ScrollingContents);
    const int axis = IsVertical ? 1 : 0;
    const bool isNeeded = std::abs(content.Size()[axis]) > std::abs(view.Size()[axis]) + kSlack;
    if (isNeeded != m_visible) {
        SetVisible(isNeeded);
    }

    if (!isNeeded) {
        m_pixelsScrolledOffBottom = 0;
    } else if (IsVertical) {
        FitVertically(view, content);
    } else {
        FitHorizontally(view, content);
    }
}

void ScrollRangeIndicator::FitVertically(const engine::Rect& view, const engine::Rect& content) {
    // The content is larger than the view here, so this is below 1 and never divides by 0.
    const float shownShare = view.height / content.height;
    const float hiddenAbove = content.Max().y - view.Max().y;
    m_pixelsScrolledOffBottom = view.Min().y - content.Min().y;
    // A view of 400 on content of 1600 shows a quarter. With 600 hidden above and 600 below, both
    // insets are 150. Content pulled past an end gives a negative distance, which counts as 0 for
    // the inset.
    Bar->FillParent({.top = std::max(hiddenAbove, 0.0f) * shownShare,
                     .bottom = std::max(m_pixelsScrolledOffBottom, 0.0f) * shownShare});
}

void ScrollRangeIndicator::FitHorizontally(const engine::Rect& view, const engine::Rect& content) {
    const float shownShare = view.width / content.width;
    Bar->FillParent(
        {.left = (view.x - content.x) * shownShare, .right = (content.Max().x - view.Max().x) * shownShare});
}
