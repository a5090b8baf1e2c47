/*
 * Shows an installed turret's name and picture as a row and remembers its ship and slot, so
 * SetTurret must come before a tap. The tap opens the slot's popup at the matching button over the
 * ship, not at the row.
 */
#include "client/home/turrets/TurretInstalledItem.h"

#include "Logic/player/inventory/LogicShipManager.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/EquippedTurretsArea.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/turrets/TurretButtonOnShip.h"
#include "client/home/turrets/TurretInfoPopup.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(TurretInstalledItem, Name, Icon, OnItemClicked);

void TurretInstalledItem::SetTurret(const LogicOwnedTurretInfo& stats, const LogicOwnedShipInfo& ship, int slot) {
    m_shipDataIdx = ship.ShipDataIdx;
    m_slot = slot;
    Name->SetText(stats.GetDisplayName());
    Icon->SetPicture(TurretIconPath(stats));
}

void TurretInstalledItem::OnItemClicked() {
    const auto& buttons = HomeUI::Instance->CombatPage->EquipTurretsContainer->Buttons();
    // Relies on the page keeping its buttons in slot order, with one for each slot that has a row.
    TurretInfoPopup::Open(m_shipDataIdx, m_slot, buttons.at(static_cast<size_t>(m_slot))->GetNode());
}
