/*
 * Shows or hides a reference picture and steps its opacity.
 */
#include "client/ui/aids/UIRefHelper.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(UIRefHelper, RefImage, ToggleRefImage, CycleRefImageAlpha);

void UIRefHelper::ToggleRefImage() {
    RefImage->SetActive(!RefImage->IsActive());
}

void UIRefHelper::CycleRefImageAlpha() {
    constexpr int kSteps = 4;
    // Runs 1, 2, 3, 4 and back to 1, so the opacity goes from a quarter to full and never reaches
    // zero.
    m_alphaStep = m_alphaStep % kSteps + 1;
    RefImage->SetActive(true);
    RefImage->SetAlpha(static_cast<float>(m_alphaStep) / kSteps);
}
