/*
 * Shows either the dimming or the loading image behind a dialog, chosen anew each frame, and
 * passes primary clicks on to the layer that owns it.
 */
#include "client/ui/dialogs/ModalBackground.h"

#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ModalBackground, Dimming, LoadingScreenImage, OriginalAlpha);

void ModalBackground::OnCreated() {
    if (Instance) {
        engine::LogError("ModalBackground.Instance exists");
    }
    Instance = this;
}

void ModalBackground::LateUpdate() {
    const bool isLoading = GameUI::IsAnyLoadingScreenVisible();
    LoadingScreenImage->SetActive(isLoading);
    Dimming->SetEnabled(!isLoading);
}

void ModalBackground::SetAlpha(float alpha) {
    // The argument is a factor, not the final value: with OriginalAlpha 0.8, an alpha of 0.5 gives
    // 0.4.
    Dimming->SetAlpha(OriginalAlpha * alpha);
}

void ModalBackground::OnPointerClick(const engine::Pointer& pointer) {
    if (pointer.IsPrimary()) {
        OwnerLayer->OnBackgroundClicked();
    }
}
