#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Lines that grow to their full widths, and shrink away again.
class ModuleSlotLineAnimation : public engine::Component {
public:
    /// In units a second.
    static constexpr float AnimateSpeed = 600;

    std::vector<engine::Handle<engine::Node>> Lines;
    /// The full width of each line.
    std::vector<float> AnimatedWidth;

    void AnimateIn();
    void AnimateOut() { m_animateDir = -1; }
    void Hide();

protected:
    void Update() override;

private:
    void Grow(float distance);
    void Shrink(float distance);

    float m_width = 0;
    /// 1 while growing, -1 while shrinking, and 0 at rest.
    float m_animateDir = 0;
};
