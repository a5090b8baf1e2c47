/*
 * Colours the label of a slider row by its value and passes clicks on the row to an optional
 * callback.
 */
#include "client/shell/settings/SettingsSlider.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(SettingsSlider, Label, ValueDisplay, Slider, EnabledColor, DisabledColor, OnButtonClicked);

void SettingsSlider::SetEnabled(bool enabled) {
    Label->Color = enabled ? EnabledColor : DisabledColor;
}

void SettingsSlider::DimWhenNearZero(float value) {
    constexpr float kLowestEnabledValue = 0.01f;
    // The limit itself still counts as enabled: 0.01 gets EnabledColor and 0.005 gets
    // DisabledColor.
    SetEnabled(value >= kLowestEnabledValue);
}

void SettingsSlider::OnButtonClicked() {
    if (ClickedCallback) {
        ClickedCallback();
    }
}
