#pragma once

#include "engine/ui/Slider.h"

/// A slider that tells whether the player still holds it, so that its owner can act once, at the end.
class SliderWithEndDragNotification : public engine::Slider {
public:
    bool Sliding = false;

    void OnInitializePotentialDrag(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
};
