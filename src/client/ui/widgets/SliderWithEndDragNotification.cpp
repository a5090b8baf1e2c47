/*
 * Raises Sliding when a drag may begin and while it goes on, and drops it on release. The base
 * slider runs first, so it still sees the former flag.
 */
#include "client/ui/widgets/SliderWithEndDragNotification.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(SliderWithEndDragNotification);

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
