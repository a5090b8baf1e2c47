/*
 * Fills the card of a stored boost and passes its taps on: selection goes to the inventory tab,
 * info opens a dialog, and applying switches the combat page to its boost mode. SetTurretBoost
 * must come first, since the info and apply handlers use the boost or index it keeps.
 */
#include "client/home/turrets/storage/BoostInventoryItem.h"

#include "Logic/data/meta/LogicTurretBoostData.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/turrets/storage/TurretBoostDialog.h"
#include "client/home/turrets/storage/TurretInventoryTab.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(BoostInventoryItem, OnItemClicked, OnInfoClicked, OnApplyBoostClicked);

void BoostInventoryItem::SetTurretBoost(const LogicTurretBoost& boost, int indexInInventory) {
    m_boost = boost;
    m_inventoryIndex = indexInInventory;
    Name->SetKey(boost.GetData().TID);
    Icon->SetPicture("boosts/" + boost.GetData().Icon);
}

void BoostInventoryItem::OnItemClicked() {
    TurretInventoryTab::Instance->OnBoostSelected(*this);
}

void BoostInventoryItem::OnInfoClicked() {
    const auto dialog = engine::Instantiate<TurretBoostDialog>(UIAssets::BoostInfoContent);
    dialog->SetBoost(m_boost, m_inventoryIndex);
    GameUI::Instance->CreateDialog(Loc("TID_BOOST_DLG_TITLE"), *dialog);
}

void BoostInventoryItem::OnApplyBoostClicked() {
    // Only the index is passed on, so it has to match the boost's current place in the inventory.
    HomeUI::Instance->CombatPage->EnterApplyBoostMode(m_inventoryIndex);
}
