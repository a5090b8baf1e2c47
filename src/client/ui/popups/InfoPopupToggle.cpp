/*
 * Holds the handle of one popup and decides at each tap whether to close it or open a fresh one.
 */
#include "client/ui/popups/InfoPopupToggle.h"

#include "client/ui/GameUI.h"
#include "client/ui/popups/GenericInfoPopup.h"
#include "engine/ui/Text.h"

void InfoPopupToggle::Toggle(const std::string& text, engine::Node& anchor) {
    // Must be read before Close, which clears the handle.
    const bool wasShown = m_popup && !m_popup->IsClosing() && m_popup->Text->Value == text;
    Close();
    if (!wasShown) {
        m_popup = GameUI::Instance->AddGenericInfoPopup(text, &anchor);
    }
}

void InfoPopupToggle::Close() {
    if (m_popup) {
        m_popup->ClosePopup();
    }
    m_popup = nullptr;
}
