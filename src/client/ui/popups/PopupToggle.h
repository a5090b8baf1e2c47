#pragma once

#include <string>

#include "client/ui/GameUI.h"
#include "client/ui/popups/GenericInfoPopup.h"

/// Closes and forgets the popup. False when there was none, so that the caller opens one.
template <class Popup>
bool ClosePopupIfOpen(engine::Handle<Popup>& popup) {
    if (!popup) {
        return false;
    }
    popup->ClosePopup();
    popup = nullptr;
    return true;
}

/// For an element that explains itself at one tap, and stops at the next.
inline void ToggleInfoPopup(engine::Handle<GenericInfoPopup>& popup, const std::string& text, engine::Node* anchor) {
    if (!ClosePopupIfOpen(popup)) {
        popup = GameUI::Instance->AddGenericInfoPopup(text, anchor);
    }
}
