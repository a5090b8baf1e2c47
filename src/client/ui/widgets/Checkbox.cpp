/*
 * Keeps the logical state apart from the animated position, which moves towards it each frame and
 * drives the images' cross-fade and the knob's place and color.
 */
#include "client/ui/widgets/Checkbox.h"

#include "client/shell/Main.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(Checkbox, Ball, ImageEmpty, ImageFull, x_min, x_max, AnimationSpeed, OnClicked);

void Checkbox::Update() {
    // At a speed of 4 the whole slide takes a quarter of a second.
    m_t = engine::MoveTowards(m_t, m_checked ? 1 : 0, AnimationSpeed * engine::Time::UnscaledDelta());
    ImageEmpty->SetActive(m_t < 1);
    ImageEmpty->Color = engine::Color::White().WithAlpha(1 - m_t);
    ImageFull->SetActive(m_t > 0);
    ImageFull->Color = engine::Color::White().WithAlpha(m_t);
    Ball->GetNode().SetX(engine::Lerp(x_min, x_max, m_t));
    Ball->Color = engine::Lerp(Main::Instance->RedPreset_Light, engine::Color::White(), m_t);
}

void Checkbox::SetChecked(bool checked, bool skipAnimation) {
    m_checked = checked;
    if (skipAnimation) {
        m_t = checked ? 1 : 0;
    }
    // Shows the new state without waiting for the next frame.
    Update();
}

void Checkbox::SetDialVisible(bool visible) {
    ImageEmpty->SetEnabled(visible);
    ImageFull->SetEnabled(visible);
    Ball->SetEnabled(visible);
}

void Checkbox::OnClicked() {
    SetChecked(!m_checked, false);
    // The state is already changed when the listener hears of it.
    if (const auto callback = OnToggleChanged) {
        callback(m_checked);
    }
}
