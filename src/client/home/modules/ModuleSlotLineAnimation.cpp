/*
 * Animates a set of lines from one shared width, which Update moves at a fixed speed in the
 * direction that AnimateIn or AnimateOut has set.
 */
#include "client/home/modules/ModuleSlotLineAnimation.h"

#include <algorithm>

#include "engine/Prelude.h"

ENGINE_COMPONENT(ModuleSlotLineAnimation, Lines, AnimatedWidth, AnimateIn, AnimateOut, Hide);

void ModuleSlotLineAnimation::AnimateIn() {
    for (const auto& line : Lines) {
        line->SetActive(true);
    }
    m_animateDir = 1;
}

void ModuleSlotLineAnimation::Hide() {
    for (const auto& line : Lines) {
        line->SetActive(false);
    }
    m_width = 0;
}

void ModuleSlotLineAnimation::Update() {
    const float distance = AnimateSpeed * engine::Time::UnscaledDelta();
    if (m_animateDir > 0) {
        Grow(distance);
    } else if (m_animateDir < 0) {
        Shrink(distance);
    }
}

void ModuleSlotLineAnimation::Grow(float distance) {
    m_width += distance;
    for (size_t i = 0; i < Lines.size(); ++i) {
        // Each line stops at its own width: with widths of 100 and 250 and a shared 150, they show
        // 100 and 150. AnimatedWidth needs an entry for every line.
        Lines[i]->SetWidth(std::min(m_width, AnimatedWidth.at(i)));
    }
    if (std::ranges::all_of(AnimatedWidth, [this](float target) { return m_width >= target; })) {
        m_animateDir = 0;
    }
}

void ModuleSlotLineAnimation::Shrink(float distance) {
    m_width = std::max(m_width - distance, 0.0f);
    for (const auto& line : Lines) {
        line->SetWidth(m_width);
    }
    // The clamp above yields exactly 0, so the comparison is reliable.
    if (m_width == 0) {
        Hide();
        m_animateDir = 0;
    }
}
