/*
 * Keeps the picture at least as high as the reference, and higher on narrow screens, where the
 * reference width divided by the aspect exceeds that height.
 */
#include "client/shell/loading/PortraitModeLoadingImage.h"

#include <algorithm>

#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PortraitModeLoadingImage);

void PortraitModeLoadingImage::Update() {
    constexpr float kPictureAspect = 16.0f / 9;
    const float aspect = engine::Screen::Size().x / engine::Screen::Size().y;
    const float height = std::max<float>(GameUI::kBaseReferenceWidth / aspect, GameUI::kBaseReferenceHeight);
    GetNode().SetSize({height * kPictureAspect, height});
}
