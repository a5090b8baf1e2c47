#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// An on-off switch whose knob slides from one end to the other.
class Checkbox : public engine::Component {
public:
    engine::Handle<engine::Image> Ball;
    engine::Handle<engine::Image> ImageEmpty;
    engine::Handle<engine::Image> ImageFull;
    /// Where the knob is when off and when on.
    float x_min = 0;
    float x_max = 0;
    float AnimationSpeed = 4;
    std::function<void(bool)> OnToggleChanged;

    bool IsChecked() const { return m_checked; }
    /// Tells nobody.
    void SetChecked(bool checked, bool skipAnimation);
    void SetDialVisible(bool visible);
    void OnClicked();

protected:
    void Update() override;

private:
    bool m_checked = false;
    /// From 0, off, to 1, on.
    float m_t = 0;
};
