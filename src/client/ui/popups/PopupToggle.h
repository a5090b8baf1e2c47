#pragma once

#include <string>
#include <utility>

#include "client/ui/GameUI.h"
#include "client/ui/popups/GenericInfoPopup.h"

/// For an element that explains itself at one tap, and stops at the next.
inline void ToggleInfoPopup(engine::Handle<GenericInfoPopup>& popup, const std::string& text, engine::Node* anchor) {
    if (popup) {
        std::exchange(popup, nullptr)->ClosePopup();
    } else {
        popup = GameUI::Instance->AddGenericInfoPopup(text, anchor);
    }
}
