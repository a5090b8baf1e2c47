#pragma once

#include <functional>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

/// A row of the settings with a label, a slider and its value.
class SettingsSlider : public engine::Component {
public:
    engine::Handle<engine::Text> Label;
    engine::Handle<engine::Text> ValueDisplay;
    engine::Handle<engine::Slider> Slider;
    engine::Color EnabledColor;
    engine::Color DisabledColor;
    std::function<void()> ClickedCallback;

    /// Unlike Component's, this only colours the label.
    void SetEnabled(bool enabled);
    void DimWhenNearZero(float value);
    void OnButtonClicked();
};
