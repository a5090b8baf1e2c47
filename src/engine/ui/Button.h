#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Reports clicks of a finger or the left mouse button. It dips while pressed and dims while not interactable, without
/// touching its node's transform or colours.
class Button : public Control, public PressHandler, public ClickHandler {
public:
    Signal<> OnClick;
    float PressedScale = 0.95f;
    float DisabledAlpha = 0.45f;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    void PrepareDraw(DrawContext& context) override;

protected:
    void Animate() override;
    void OnDisabled() override;

private:
    bool m_isPressed = false;
    /// From 0, at rest, to 1, all the way down.
    float m_depth = 0;
};

} // namespace engine
