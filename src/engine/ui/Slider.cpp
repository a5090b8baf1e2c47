/*
 * Turns a pointer position into a share of the track and that into Value, which LateUpdate turns
 * back into anchors, so a value written directly shows too.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Smoothing.h"

namespace engine {

ENGINE_COMPONENT(Slider, MinValue, MaxValue, Value, WholeNumbers, Fill, Knob, OnValueChanged);

void Slider::SetValue(float value) {
    // The minimum is applied last, so it wins if the limits are crossed, where std::clamp would be
    // undefined.
    value = std::max(std::min(WholeNumbers ? std::round(value) : value, MaxValue), MinValue);
    if (std::exchange(Value, value) != value) {
        OnValueChanged.Invoke(value);
    }
}

void Slider::Follow(const Pointer& pointer) {
    if (Accepts(pointer)) {
        const Node& track = Knob ? *Knob->Parent() : GetNode();
        const Rect rect = track.LocalRect();
        const float share = InverseLerp(rect.x, rect.x + rect.width, track.WorldToLocal(pointer.Position).x);
        SetValue(Lerp(MinValue, MaxValue, share));
    }
}

void Slider::LateUpdate() {
    const float share = InverseLerp(MinValue, MaxValue, Value);
    if (Fill) {
        // Only the horizontal anchors follow the value; the vertical ones stay as they were set.
        Fill->SetAnchors({0, Fill->AnchorMin().y}, {share, Fill->AnchorMax().y});
    }
    if (Knob) {
        Knob->SetAnchors({share, Knob->AnchorMin().y}, {share, Knob->AnchorMax().y});
    }
}

} // namespace engine
