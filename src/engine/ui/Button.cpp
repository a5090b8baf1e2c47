/*
 * Pointer events set a pressed flag, Animate moves the depth towards it, and PrepareDraw turns the
 * depth into a scale.
 */
#include "engine/ui/Button.h"

#include "engine/math/Smoothing.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kDipSeconds = 0.06f;

} // namespace

ENGINE_COMPONENT(Button, OnClick, PressedScale, DisabledAlpha);

void Button::OnPointerDown(const Pointer& pointer) {
    m_isPressed = Accepts(pointer);
}

void Button::OnPointerUp(const Pointer&) {
    m_isPressed = false;
}

void Button::OnPointerClick(const Pointer& pointer) {
    // Asked again, because Interactable may have changed since the press.
    if (Accepts(pointer)) {
        OnClick.Invoke();
    }
}

void Button::Animate() {
    // Unscaled time keeps the dip going while the game is paused. A frame of 0.03 s covers half
    // the way.
    m_depth = MoveTowards(m_depth, m_isPressed ? 1 : 0, Time::UnscaledDelta() / kDipSeconds);
}

void Button::OnDisabled() {
    m_isPressed = false;
    m_depth = 0;
}

void Button::PrepareDraw(DrawContext& context) {
    if (!Interactable) {
        context.Opacity *= DisabledAlpha;
    }
    if (m_depth > 0) {
        const float scale = Lerp(1, PressedScale, m_depth);
        // Shifting by center * (1 - scale) keeps the centre in place: at 100 with scale 0.95, 5 +
        // 95 is 100 again.
        const Vec2 center = GetNode().WorldRect().Center();
        context.WorldToPixels = context.WorldToPixels * Affine::From(center * (1 - scale), 0, Vec2(scale));
    }
}

} // namespace engine
