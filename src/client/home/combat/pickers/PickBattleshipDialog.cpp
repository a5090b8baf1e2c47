#include "client/home/combat/pickers/PickBattleshipDialog.h"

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
    picker->OnBattleshipSelectedCustomHandler = std::move(customHandler);
    picker->SetShowUnlockedShipsOnly(showOnlyUnlockedShips);
    CreateDialog(Loc("TID_PICK_BATTLESHIP_DLG"), *picker);
}

void PickBattleshipDialog::InitializeContent() {
    Instance = this;
    const auto addItem = [this](engine::Node* container) {
        auto item = engine::Instantiate<PickBattleshipItem>(ItemPrefab, container);
        item->OnBattleshipSelectedCustomHandler = OnBattleshipSelectedCustomHandler;
        return item;
    };
    for (const LogicBattleshipData& row : Tables().m_lstBattleshipData) {
        if (!row.IsPlayerShip) {
            continue;
        }
        if (const LogicOwnedShipInfo* ship = LocalPlayer().ShipManager->GetOwnedShip(row.DataIndex())) {
            addItem(UnlockedContainer)->SetFromUnlocked(*ship);
        } else if (!m_showUnlockedShipsOnly) {
            addItem(LockedContainer)->SetFromLocked(row);
        }
    }
    const bool hasLockedShips = LockedContainer->ChildCount() > 0;
    LockedContainer->SetActive(hasLockedShips);
    LockedLabel->SetActive(hasLockedShips);
}
