/*
 * Keeps a number and its text in step. The two step methods test a limit and report the change; a
 * direct set does neither.
 */
#include "client/ui/widgets/NumberCounterUI.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(NumberCounterUI, TextValue, OnIncrement, OnDecrement);

void NumberCounterUI::Initialize(int minVal, int maxVal, int increment, int initialValue, OnValueChangedCallback cb) {
    m_minVal = minVal;
    m_maxVal = maxVal;
    m_increment = increment;
    SetCurrentValue(initialValue);
    OnValueChanged = std::move(cb);
}

void NumberCounterUI::SetCurrentValue(int value) {
    m_currentValue = value;
    TextValue->SetText(std::to_string(value));
}

void NumberCounterUI::OnIncrement() {
    // A step is refused whole, not cut short: from 10 by 5 with a maximum of 12, the value stays
    // at 10.
    if (m_currentValue + m_increment <= m_maxVal) {
        ChangeTo(m_currentValue + m_increment);
    }
}

void NumberCounterUI::OnDecrement() {
    if (m_currentValue - m_increment >= m_minVal) {
        ChangeTo(m_currentValue - m_increment);
    }
}

void NumberCounterUI::ChangeTo(int value) {
    SetCurrentValue(value);
    // The copy lets the callback replace OnValueChanged while it runs.
    if (const auto callback = OnValueChanged) {
        callback(value);
    }
}
