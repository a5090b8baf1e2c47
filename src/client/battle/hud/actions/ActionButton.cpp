/*
 * Holds the motion shared by the action buttons. UpdateRise and FollowPointer just record where
 * the button should be; PlaceDragRoot applies it, choosing between the drag position and the
 * resting height.
 */
#include "client/battle/hud/actions/ActionButton.h"

#include <algorithm>

#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ActionButton, DragRoot, FadeGroup);

namespace {

constexpr float kRiseSeconds = 0.05f;
constexpr float kRiseSnapDistance = 0.1f;
constexpr float kHeightAboveFinger = 320;
constexpr float kFloatingAlpha = 0.5f;
constexpr int kDraggedSortOrder = 400;

} // namespace

void ActionButton::UpdateRise(bool isRaised) {
    m_yPos = engine::Glide(m_yPos, isRaised ? y_max : 0, m_moveSpeed, kRiseSeconds, kRiseSnapDistance);
}

void ActionButton::PlaceDragRoot(float restingAlpha) {
    if (m_dragging) {
        // At factor 0 the image floats 320 above the finger, at 0.25 it floats 240, and at 1 it
        // sits on it. The opacity rises with the factor, but does not drop below 0.5.
        const float lift = (1 - m_moduleImageOffsetFactor) * kHeightAboveFinger;
        DragRoot->SetLocalPosition(m_dragPosLocalSpace + engine::Vec2(0, lift));
        FadeGroup->Alpha = std::max(kFloatingAlpha, m_moduleImageOffsetFactor);
    } else {
        DragRoot->SetAnchoredPosition({0, m_yPos});
        FadeGroup->Alpha = restingAlpha;
    }
}

void ActionButton::FollowPointer(const engine::Pointer& event) {
    if (!m_dragging) {
        m_dragging = true;
        GameUI::SetUIRenderLayer(*DragRoot, kDraggedSortOrder);
    }
    // Converted to the parent's space, because PlaceDragRoot sets a position local to that parent.
    m_dragPosLocalSpace = DragRoot->Parent()->WorldToLocal(event.Position);
}

void ActionButton::StopDragging() {
    m_dragging = false;
    if (const auto canvas = DragRoot->Get<engine::Canvas>()) {
        // Undoes the raised sort order given when the drag began.
        canvas->OverrideSorting = false;
    }
}
