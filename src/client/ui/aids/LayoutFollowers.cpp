/*
 * Copies sizes and positions from one node to another on every update, so the followers keep up
 * with layout changes without being told of them. The size followers write to a LayoutElement when
 * their node has one, and otherwise to the node itself.
 */
#include "client/ui/aids/LayoutFollowers.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(MatchTransform, SourceObject, TransformToMatch, HorizontalDiff, VerticalDiff, Offset);
ENGINE_COMPONENT(SetLayoutHeightFromElement, Element, AdditionalHeight, AdditionalHeightElementIfActive);
ENGINE_COMPONENT(SetLayoutWidthFromElement, Element, AdditionalWidth, TimeToReach);
ENGINE_COMPONENT(LimitWidthOnWideDisplay);

void MatchTransform::Update() {
    const engine::Node& match = *TransformToMatch;
    const engine::Vec2 margin(HorizontalDiff, VerticalDiff);
    SourceObject->SetAnchors(match.AnchorMin(), match.AnchorMax());
    SourceObject->SetLocalPosition(match.LocalPosition());
    // The margin applies on each side: a HorizontalDiff of 10 makes the node 20 wider.
    SourceObject->SetOffsets(match.OffsetMin() - margin, match.OffsetMax() + margin);
    SourceObject->SetAnchoredPosition(match.AnchoredPosition() + Offset);
}

void SetLayoutHeightFromElement::Update() {
    const float height = Element->Height() + AdditionalHeight;
    if (const auto layout = Get<engine::LayoutElement>()) {
        const engine::Node* extra = AdditionalHeightElementIfActive;
        // A hidden extra element adds nothing, so the node shrinks back when it is switched off.
        layout->PreferredHeight = height + (extra && extra->IsActive() ? extra->Height() : 0);
    } else {
        GetNode().SetHeight(height);
    }
}

void SetLayoutWidthFromElement::Follow(float smoothTime) {
    constexpr float kSnapDistance = 1;
    const float target = Element->Width() + AdditionalWidth;
    if (const auto layout = Get<engine::LayoutElement>()) {
        float& width = layout->PreferredWidth;
        // OnStarted passes 0, so the first width is set at once and only later changes glide.
        // m_velocity carries the motion from one frame to the next.
        width = smoothTime > 0 ? engine::Glide(width, target, m_velocity, smoothTime, kSnapDistance) : target;
    } else {
        // Without a layout element the width jumps, whatever TimeToReach says.
        GetNode().SetWidth(target);
    }
}
