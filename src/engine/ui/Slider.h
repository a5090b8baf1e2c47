#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A value between two limits, set by pressing or dragging along the node's width.
class Slider : public Control, public PressHandler, public DragHandler {
public:
    float MinValue = 0;
    float MaxValue = 1;
    /// Writing it directly tells nobody.
    float Value = 0;
    bool WholeNumbers = false;
    /// Stretched from the left edge of its parent up to the value.
    Handle<Node> Fill;
    /// Anchored at the value along its parent, whose width is then the way that the pointer travels.
    Handle<Node> Knob;
    Signal<float> OnValueChanged;

    /// Limits and rounds the value, and reports it if it has changed.
    void SetValue(float value);

    void OnPointerDown(const Pointer& pointer) override { Follow(pointer); }
    void OnDrag(const Pointer& pointer) override { Follow(pointer); }

protected:
    void LateUpdate() override;

private:
    void Follow(const Pointer& pointer);
};

} // namespace engine
