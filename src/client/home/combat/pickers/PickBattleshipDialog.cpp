/*
 * Builds the ship picker and keeps its cards in step with what the player owns.
 * ShowPickBattleshipDialog creates the dialog, gives it a handler and a filter and passes it to
 * CreateDialog. InitializeContent and later player refreshes both lead to ShowShips, which puts a
 * ship's card in the owned container, in the locked one or in neither. Cards are kept by row
 * index, so a refresh reuses them.
 */
#include "client/home/combat/pickers/PickBattleshipDialog.h"

#include <utility>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/combat/pickers/PickBattleshipItem.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PickBattleshipDialog, UnlockedContainer, LockedContainer, LockedLabel, ItemPrefab);

void GameUI::ShowPickBattleshipDialog(bool showOnlyUnlockedShips, std::function<void(int)> customHandler) {
    const auto picker = engine::Instantiate<PickBattleshipDialog>(UIAssets::PickBattleshipDialogPrefab);
    // Both settings must be in place before ShowShips first runs: it reads the filter, and a card
    // is given the handler only when it is created.
    picker->OnBattleshipSelectedCustomHandler = std::move(customHandler);
    picker->SetShowUnlockedShipsOnly(showOnlyUnlockedShips);
    CreateDialog(Loc("TID_PICK_BATTLESHIP_DLG"), *picker);
}

void PickBattleshipDialog::InitializeContent() {
    Instance = this;
    ShowShips();
}

void PickBattleshipDialog::OnLocalPlayerRefreshed() {
    ShowShips();
}

// Each ship keeps its card, and so its model, from one player update to the next; a ship won in the meantime moves up
// among the owned ones.
void PickBattleshipDialog::ShowShips() {
    const auto& rows = Tables().m_lstBattleshipData;
    m_items.resize(rows.size());
    for (const LogicBattleshipData& row : rows) {
        engine::Handle<PickBattleshipItem>& item = m_items.at(static_cast<size_t>(row.DataIndex()));
        const LogicOwnedShipInfo* ship =
            row.IsPlayerShip ? LocalPlayer().ShipManager->GetOwnedShip(row.DataIndex()) : nullptr;
        // An owned ship goes to the unlocked container, and an unowned player ship to the locked
        // one unless the filter is on. Other rows get no container and so no card.
        engine::Node* container =
            ship ? UnlockedContainer.Get()
                 : (row.IsPlayerShip && !m_showUnlockedShipsOnly ? LockedContainer.Get() : nullptr);
        if (!container) {
            if (item) {
                // Detaching takes the card out of its container at once, so the ChildCount below
                // does not depend on when the node is destroyed.
                item->GetNode().SetParent(nullptr);
                std::exchange(item, nullptr)->DestroyNode();
            }
            continue;
        }
        if (!item) {
            item = engine::Instantiate<PickBattleshipItem>(ItemPrefab, container);
            item->OnBattleshipSelectedCustomHandler = OnBattleshipSelectedCustomHandler;
        }
        item->GetNode().SetParent(container);
        // Moving each card to the end in turn leaves both containers in table order. If rows 0 and
        // 2 were owned and 1 has just been won, 1 lands behind 0 and 2 then moves behind 1.
        item->GetNode().SetAsLastSibling();
        if (ship) {
            item->SetFromUnlocked(*ship);
        } else {
            item->SetFromLocked(row);
        }
    }
    const bool hasLockedShips = LockedContainer->ChildCount() > 0;
    LockedContainer->SetActive(hasLockedShips);
    LockedLabel->SetActive(hasLockedShips);
}
