#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// A number that two buttons step up and down between limits.
class NumberCounterUI : public engine::Component {
public:
    using OnValueChangedCallback = std::function<void(int)>;

    engine::Handle<engine::Text> TextValue;
    OnValueChangedCallback OnValueChanged;

    /// The initial value is neither limited nor reported.
    void Initialize(int minVal, int maxVal, int increment, int initialValue, OnValueChangedCallback cb);
    int CurrentValue() const { return m_currentValue; }
    void SetCurrentValue(int value);
    void OnIncrement();
    void OnDecrement();

private:
    void ChangeTo(int value);

    int m_minVal = 0;
    int m_maxVal = 0;
    int m_increment = 1;
    int m_currentValue = 0;
};
