/*
 * Opens and closes the explanation popup of a section heading, and shows the hint mark and enables
 * the button together.
 */
#include "client/ui/popups/CategoryHeader.h"

#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/popups/GenericInfoPopup.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(CategoryHeader, Title, MyButton, DescriptionPopupTID, PopupRoot, PopupHint, ParentPopup,
                 OnInfoButtonClicked);

void CategoryHeader::SetHintTID(const std::string& tid) {
    DescriptionPopupTID.Key = tid;
    ShowHint(true);
}

void CategoryHeader::ShowHint(bool shown) {
    MyButton->Interactable = shown;
    PopupHint->SetActive(shown);
}

void CategoryHeader::OnInfoButtonClicked() {
    if (m_popup) {
        // The handle is emptied as the popup closes, so the next press opens a new one.
        std::exchange(m_popup, nullptr)->ClosePopup();
        return;
    }
    m_popup = engine::Instantiate<GenericInfoPopup>(UIAssets::InfoPopupPrefab);
    m_popup->Text->SetText(DescriptionPopupTID.Resolve());
    // AddPopup closes the other popups, so the one that contains this heading is named as the one
    // to keep.
    GameUI::Instance->AddPopup(*m_popup, PopupRoot, ParentPopup);
}

void CategoryHeader::OnDestroyed() {
    // The popup lives in a UI layer rather than under this node, so it wouldn't go away with the
    // heading.
    if (m_popup) {
        m_popup->ClosePopup();
    }
}
