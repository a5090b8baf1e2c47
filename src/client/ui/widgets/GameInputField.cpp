/*
 * Forwards a screen's calls to the engine's text input behind ChatInput and keeps no state of its
 * own. The handle must be set before any of these methods runs, since none of them checks it.
 */
#include "client/ui/widgets/GameInputField.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(GameInputField, ChatInput);

void GameInputField::SetCharacterLimit(int limit) {
    ChatInput->CharacterLimit = limit;
}

void GameInputField::SetSubmitCallback(std::function<void()> callback) {
    ChatInput->OnEndEdit.Add(this, std::move(callback));
}

void GameInputField::SetReturnCallback(std::function<void()> callback) {
    ChatInput->OnSubmit.Add(this, std::move(callback));
}

void GameInputField::BeginEditing() {
    ChatInput->BeginEditing();
}

const std::string& GameInputField::GetText() const {
    return ChatInput->GetText();
}

void GameInputField::SetText(const std::string& text) {
    ChatInput->SetText(text);
}
