#pragma once

#include "engine/input/Pointer.h"

namespace engine {
class Image;
}

class UILayer;

/// Dims everything beneath the topmost dialog, and closes that dialog when it is clicked.
class ModalBackground : public engine::Component, public engine::ClickHandler {
public:
    static inline engine::Handle<ModalBackground> Instance;

    engine::Handle<UILayer> OwnerLayer;
    engine::Handle<engine::Image> Dimming;
    /// Shown in place of the dimming while the splash screen is up.
    engine::Handle<engine::Node> LoadingScreenImage;
    float OriginalAlpha = 1;

    void SetAlpha(float alpha);
    void OnPointerClick(const engine::Pointer& pointer) override;

protected:
    void OnCreated() override;
    void LateUpdate() override;
};
