/*
 * Holds small helpers for scenes: a text that is uncovered by a fraction, a slider that knows when
 * it is held, and a picture laid over the screen.
 */
#include "client/ui/widgets/SmallWidgets.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(TextReveal, NormCharactersVisible);
ENGINE_COMPONENT(EmptyRaycastTarget);
ENGINE_COMPONENT(AnimationAction, actionEvent, InvokeAnimationAction);
ENGINE_COMPONENT(SliderWithEndDragNotification);
ENGINE_COMPONENT(UIRefHelper, RefImage, ToggleRefImage, CycleRefImageAlpha);

void TextReveal::OnStarted() {
    Get<engine::Text>()->MaxVisibleCharacters = 0;
}

void TextReveal::LateUpdate() {
    engine::Text& text = *Get<engine::Text>();
    // The cast drops the fraction, so 0.5 of 7 characters shows 3, and the last one appears only
    // when the product reaches 7.
    text.MaxVisibleCharacters = static_cast<int>(NormCharactersVisible * static_cast<float>(text.CharacterCount()));
}

void SliderWithEndDragNotification::OnInitializePotentialDrag(const engine::Pointer& pointer) {
    Slider::OnInitializePotentialDrag(pointer);
    Sliding = true;
}

void SliderWithEndDragNotification::OnDrag(const engine::Pointer& pointer) {
    Slider::OnDrag(pointer);
    Sliding = true;
}

void SliderWithEndDragNotification::OnPointerUp(const engine::Pointer& pointer) {
    Slider::OnPointerUp(pointer);
    Sliding = false;
}

void UIRefHelper::ToggleRefImage() {
    RefImage->SetActive(!RefImage->IsActive());
}

void UIRefHelper::CycleRefImageAlpha() {
    constexpr int kSteps = 4;
    // The step runs 1, 2, 3, 4, 1, so alpha goes 0.25, 0.5, 0.75, 1 and back to 0.25, never to 0.
    m_alphaStep = m_alphaStep % kSteps + 1;
    RefImage->SetActive(true);
    RefImage->SetAlpha(static_cast<float>(m_alphaStep) / kSteps);
}
