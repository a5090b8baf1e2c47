/*
 * Keeps the list of open popups, and closes the others before a new one is added.
 */
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/popups/GenericInfoPopup.h"
#include "engine/Prelude.h"

void GameUI::AddPopup(PopupBase& popup, engine::Node* toTrack, PopupBase* parentPopupToKeepOpen,
                      UILayerType overrideLayer) {
    // This comes before the new popup joins the list; afterwards, it would close the new one too.
    CloseAllPopups(parentPopupToKeepOpen);
    GetUILayer(overrideLayer).AddObject(popup.GetNode());
    Popups.emplace_back(popup);
    popup.GetNode().SetLocalPosition(engine::Vec2(0));
    popup.InitializePopup(toTrack);
    popup.UpdateTransform();
}

engine::Handle<GenericInfoPopup> GameUI::AddGenericInfoPopup(const std::string& displayText, engine::Node* toTrack) {
    auto popup = engine::Instantiate<GenericInfoPopup>(UIAssets::InfoPopupPrefab);
    popup->Text->SetText(displayText);
    AddPopup(*popup, toTrack);
    return popup;
}

void GameUI::RemovePopup(PopupBase& popup) {
    // Does nothing if the popup is no longer listed.
    std::erase(Popups, &popup);
}

void GameUI::CloseAllPopups(PopupBase* toKeepOpen) {
    // The list is detached before the loop, so a popup that removes itself while closing can't
    // disturb the iteration. Popups to keep are put back in their old order, and dead handles are
    // dropped.
    for (const auto& popup : std::exchange(Popups, {})) {
        if (!popup) {
            continue;
        }
        if (popup == toKeepOpen || popup == IgnoreClosePopupOn.Get()) {
            Popups.push_back(popup);
        } else {
            popup->ClosePopup();
        }
    }
}
