/*
 * Decides what a tap on a turret slot does from the mode of the combat page. A turret chosen for
 * binding comes first, then a chosen boost, and with neither the slot's popup is toggled. Both
 * offers check the installed turret before they ask the player, and the request goes out only
 * after a yes, which also ends the page's mode. Hovering highlights the same slot on the hangar
 * model.
 */
#include "client/home/turrets/TurretButtonOnShip.h"

#include "Logic/messages/EquipmentMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/ships/BattleshipModel.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/hangar/HomeUI3DWorld.h"
#include "client/home/turrets/OwnedTurrets.h"
#include "client/home/turrets/TurretInfoPopup.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(TurretButtonOnShip, Button, OnButtonClicked);

void TurretButtonOnShip::OnButtonClicked() {
    const TurretRef installed = InstalledTurret(ShipDataIdx, SlotIndex);
    // Null means that the ship or slot is unknown. An empty slot passes, as it yields the weak
    // turret.
    if (!installed) {
        return;
    }
    const PageCombat& page = *HomeUI::Instance->CombatPage;
    if (page.BindingTurretIdx() != PageCombat::kOff) {
        OfferInstall(*installed, page.BindingTurretIdx());
    } else if (page.ApplyBoostIdx() != PageCombat::kOff) {
        OfferBoost(*installed, page.ApplyBoostIdx());
    } else {
        TogglePopup();
    }
}

void TurretButtonOnShip::OfferInstall(const LogicOwnedTurretInfo& installed, int inventoryIdx) {
    // Only a slot with the weak default turret takes a new one. Any other turret has to be unbound
    // first.
    if (!installed.m_stats.IsDefaultWeakTurret()) {
        GameUI::Instance->AddHUDMessage(Loc("TID_BIND_TURRET_ERR_MUST_UNBIND"), true);
        return;
    }
    ConfirmTurretInstall(inventoryIdx, ShipDataIdx, SlotIndex,
                         HomeUI::Instance->CombatPage->Bind(&PageCombat::ExitBindTurretMode));
}

void TurretButtonOnShip::OfferBoost(const LogicOwnedTurretInfo& installed, int boostIdx) {
    const LogicTurretBoost& boost = LocalPlayer().TurretManager->OwnedBoosts.at(static_cast<size_t>(boostIdx));
    // The check writes a text key into error when it refuses, and Loc turns that key into the
    // message.
    if (std::string error; !boost.CanBeAppliedOnTurret(&installed, true, error)) {
        GameUI::Instance->AddHUDMessage(Loc(error), true);
        return;
    }
    LogicMessageApplyTurretBoost request;
    request.ShipIdx = ShipDataIdx;
    request.TurretSlotIdx = SlotIndex;
    request.BoostInventoryIdx = boostIdx;
    // The page owns the answer, because an update may replace this button while the question is open.
    PageCombat& page = *HomeUI::Instance->CombatPage;
    // The request is copied into the callback, so the answer needs nothing from this button.
    GameUI::Instance->ShowConfirmDialog(Loc("TID_CONSUME_BOOST_CONFIRM"), page.Bind([&page, request] {
        SendToServer(request);
        page.ExitApplyBoostMode();
    }));
}

void TurretButtonOnShip::TogglePopup() {
    // A popup that is already closing counts as gone, so a tap at that moment opens a new one.
    if (m_popup && !m_popup->IsClosing()) {
        m_popup->ClosePopup();
    } else {
        m_popup = TurretInfoPopup::Open(ShipDataIdx, SlotIndex, GetNode());
    }
}

void TurretButtonOnShip::SetHighlight(bool highlighted) {
    // The hangar world or its model may be absent, in which case there is nothing to highlight.
    if (const auto model = HomeUI3DWorld::Instance ? HomeUI3DWorld::Instance->GetModel() : nullptr) {
        model->SetTurretHighlight(SlotIndex, highlighted);
    }
}
