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
    /// Runs after that when the editing ended by Return.
    void SetReturnCallback(std::function<void()> callback);
    /// Gives the field the keyboard, with the caret at the end.
    void BeginEditing();
    const std::string& GetText() const;
    void SetText(const std::string& text);
};
