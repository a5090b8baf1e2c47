/*
 * Fills one portrait of the appearance editor from its data entry and decides whether the local
 * player may pick it. SetItem stores the entry and the lock state, and OnItemClicked relies on
 * both, so SetItem has to run before a tap or a call to Entry. A tap on an open portrait goes up
 * to the enclosing dialog, while a tap on a locked one toggles a hint that names the ship and
 * rank.
 */
#include "client/home/profile/PortraitItem.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/PlayerMessages.h"
#include "client/home/profile/ChangeNameAndPortraitDialog.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/popups/GenericInfoPopup.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PortraitItem, Icon, SelectedIndicator, LockedIndicator, PopupRoot, OnItemClicked);

namespace {

constexpr float kLockedPortraitAlpha = 0.5f;
constexpr int kLockedHintSortOrder = 450;

} // namespace

void PortraitItem::SetItem(const LogicPortraitData& entry, bool selected) {
    // Only the address is kept, so the entry must outlive this item.
    m_entry = &entry;
    SelectedIndicator->SetActive(selected);
    Icon->SetPicture("portraits/" + entry.Icon);

    m_locked = !LogicMessageChangePlayerNameAndPortrait::CheckPortraitShipRequirements(LocalPlayer(), entry);
    LockedIndicator->SetActive(m_locked);
    if (m_locked) {
        Icon->Color = engine::Color::White().WithAlpha(kLockedPortraitAlpha);
        GameUI::SetGrayscaleUI(GetNode(), true);
    }
}

void PortraitItem::OnItemClicked() {
    if (!m_locked) {
        GetInParents<ChangeNameAndPortraitDialog>()->OnPortraitSelected(*this);
        return;
    }
    // A row that asks for no rank is met by the first.
    const int32_t rank = std::max(m_entry->ReqShipRank, 1);
    const std::string ship = Loc(Tables().GetShipByIndex(m_entry->ReqShip).TID);
    m_popup.Toggle(Loc("TID_PORTRAIT_LOCKED", ship, rank), *PopupRoot);
    // The toggle may just have closed the hint, in which case there is no popup to raise.
    if (const auto hint = m_popup.Popup()) {
        engine::Node& popup = hint->GetNode();
        // 450 is a lower bound: a popup at 300 is raised to 450, one at 600 stays there.
        GameUI::SetUIRenderLayer(popup, std::max(kLockedHintSortOrder, engine::Canvas::SortOrderAt(popup)));
    }
}
