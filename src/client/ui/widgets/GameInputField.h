#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class TextInput;
}

/// What screens need of a field to type into.
class GameInputField : public engine::Component {
public:
    engine::Handle<engine::TextInput> ChatInput;

    void SetCharacterLimit(int limit);
    /// Runs whenever the editing ends, by Return or by leaving the field.
    void SetSubmitCallback(std::function<void()> callback);
    const std::string& GetText() const;
    void SetText(const std::string& text);
};
