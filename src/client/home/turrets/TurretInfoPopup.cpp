/*
 * Opens a popup for one slot of a ship and fills it from the turret installed there. SetTurret
 * stores the ship, the slot and the turret for the click handlers, so it has to run before any of
 * them, and Open calls it before the popup goes to the UI. The weak default turret and a real one
 * share the popup but show different areas and buttons. From there the player can go on to a
 * picker, a priced unbinding or the full turret dialog.
 */
#include "client/home/turrets/TurretInfoPopup.h"

#include "Logic/messages/EquipmentMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/turrets/TurretQualityIndicator.h"
#include "client/home/turrets/storage/TurretInventoryDialog.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(TurretInfoPopup, TurretImage, TurretName, TurretType, InfoButton, ReplaceButton, UnbindButton,
                 WeakTurretInfoArea, WeakTurretInfoText, TurretInfoArea, TurretDamageContainer, UnbindPrice,
                 QualityIndicator, OnReplaceClicked, OnUnbindClicked, OnInfoClicked);

engine::Handle<TurretInfoPopup> TurretInfoPopup::Open(int shipDataIdx, int turretSlotIdx, engine::Node& anchor) {
    const TurretRef turret = InstalledTurret(shipDataIdx, turretSlotIdx);
    // An empty slot still gets a popup, because InstalledTurret gives the weak turret for it.
    if (!turret) {
        return nullptr;
    }
    auto popup = engine::Instantiate<TurretInfoPopup>(UIAssets::TurretPopup);
    popup->SetTurret(shipDataIdx, turretSlotIdx, turret);
    GameUI::Instance->AddPopup(*popup, &anchor);
    return popup;
}

void TurretInfoPopup::SetTurret(int shipDataIdx, int turretSlotIdx, const TurretRef& inf) {
    ShipDataIdx = shipDataIdx;
    TurretSlotIdx = turretSlotIdx;
    m_turret = inf;
    TurretImage->SetPicture(TurretIconPath(*inf));
    TurretName->SetText(inf->GetDisplayName());
    QualityIndicator->SetQuality(inf->Quality);
    UnbindPrice->SetText(ShellUtils::FormatPriceForDisplay(inf->UnbindPrice));

    const bool isWeak = inf->m_stats.IsDefaultWeakTurret();
    // Replacing needs a weak turret in the slot and at least one stored turret to pick from. A
    // real turret gets the unbind and info buttons instead, as it must be removed before another
    // can go in.
    ReplaceButton->SetActive(isWeak && !StoredTurrets().empty());
    UnbindButton->SetActive(!isWeak);
    InfoButton->SetActive(!isWeak);
    WeakTurretInfoArea->SetActive(isWeak);
    TurretInfoArea->SetActive(!isWeak);
    if (isWeak) {
        // Players who have never been awarded a turret read how to unlock them, and others read
        // about the weak turret. The type and damage below are skipped, since their area is
        // hidden.
        WeakTurretInfoText->SetKey(LocalPlayer().HasEverBeenAwardedTurrets ? "TID_TURRET_WEAK_INFO"
                                                                           : "TID_TURRET_POPUP_UNLOCK_INFO");
        return;
    }
    const std::string typeKey = FireTypeKey(*inf);
    // Tested before the suffix is added, as an unknown type would otherwise ask for the text
    // "_POPUP".
    TurretType->SetText(typeKey.empty() ? "" : Loc(typeKey + "_POPUP"));
    GameUI::CreateTurretDamageIndicator(inf->m_stats, *TurretDamageContainer);
}

void TurretInfoPopup::OnReplaceClicked() {
    const auto picker = engine::Instantiate<TurretInventoryDialog>(UIAssets::PickTurretDialogPrefab);
    picker->ShipDataIdx = ShipDataIdx;
    picker->TurretSlotIndex = TurretSlotIdx;
    GameUI::Instance->CreateDialog(Loc("TID_PICK_TURRET"), *picker);
}

void TurretInfoPopup::OnUnbindClicked() {
    LogicMessageRemoveTurretFromSlot request;
    request.ShipDataIdx = ShipDataIdx;
    request.TurretSlotIdx = TurretSlotIdx;
    // The request is captured by value, so the answer does not depend on this popup still being
    // open. The price is that of the turret the popup was filled with.
    GameUI::Instance->ConfirmCreditsSpend(
        m_turret->UnbindPrice, [request] { SendToServer(request); }, Loc("TID_CONFIRM_TURRET_UNBIND"));
}

void TurretInfoPopup::OnInfoClicked() {
    // The -1 stands for an installed turret and makes FindTurret go by ship and slot.
    GameUI::Instance->ShowTurretInfo(-1, ShipDataIdx, TurretSlotIdx);
}
