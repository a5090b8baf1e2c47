/*
 * Shows one stored turret and decides what a tap on it does. The card remembers only the turret's
 * index in the inventory and hands that index on to the fusion slot, the install step or the info
 * screen. Whoever creates the card calls SetTurret, and a picker then adds SetFusionSlot or
 * SetSingleClick; without either, a tap goes to the storage tab.
 */
#include "client/home/turrets/storage/TurretInventoryItem.h"

#include "Logic/player/inventory/LogicOwnedTurretInfo.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/turrets/OwnedTurrets.h"
#include "client/home/turrets/TurretQualityIndicator.h"
#include "client/home/turrets/details/FusionSlot.h"
#include "client/home/turrets/storage/TurretInventoryDialog.h"
#include "client/home/turrets/storage/TurretInventoryTab.h"
#include "client/shell/ShellUtils.h"
#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(TurretInventoryItem, AlwaysVisibleName, QualityIndicator, FusionFillbar, FusionLevel,
                 TurretDamageContainer, OnItemClicked, OnInfoClicked, OnBindClicked);

void TurretInventoryItem::SetTurret(const LogicOwnedTurretInfo& stats, int indexInInventory) {
    m_inventoryIndex = indexInInventory;
    Name->SetText(stats.GetDisplayName());
    AlwaysVisibleName->SetText(Name->Value);
    Icon->SetPicture(TurretIconPath(stats));
    QualityIndicator->SetQuality(stats.Quality);
    if (FusionLevel) {
        FusionLevel->SetText(FusionLevelDisplay(stats));
        if (FusionFillbar) {
            // The level counts from zero, so one is added: if the maximum were 5, level 0 would
            // fill 1/5 of the bar and level 4 all of it. The cast keeps the fraction.
            FusionFillbar->FillAmount = static_cast<float>(stats.FusionLevel + 1) / ShellUtils::MaxFusionLevel;
        }
    }
    GameUI::CreateTurretDamageIndicator(stats.m_stats, *TurretDamageContainer);
}

void TurretInventoryItem::SetFusionSlot(FusionSlot& slot) {
    m_fusionSlot = slot;
    ShowPickerName();
}

void TurretInventoryItem::SetSingleClick() {
    m_singleClick = true;
    ShowPickerName();
}

void TurretInventoryItem::ShowPickerName() {
    Name->SetActive(false);
    AlwaysVisibleName->SetActive(true);
}

void TurretInventoryItem::OnItemClicked() {
    // A fusion slot takes precedence over the single click. It gets the index before the dialog
    // that holds this card is closed.
    if (m_fusionSlot) {
        m_fusionSlot->SetTurretIndex(m_inventoryIndex);
        DialogContent::CancelIfOpen(TurretInventoryDialog::Instance);
    } else if (m_singleClick) {
        InstallFromPicker();
    } else {
        TurretInventoryTab::Instance->OnTurretSelected(*this);
    }
}

void TurretInventoryItem::InstallFromPicker() {
    const auto picker = TurretInventoryDialog::Instance;
    if (!picker) {
        return;
    }
    // Captures the dialog's handle and not the card, so it can be called later without needing
    // this card.
    const auto close = [picker] { DialogContent::CancelIfOpen(picker); };
    if (picker->TurretSlotIndex == -1) {
        // The picker was opened for no slot in particular, so the player still has to choose one.
        OnBindClicked();
        close();
    } else {
        ConfirmTurretInstall(m_inventoryIndex, picker->ShipDataIdx, picker->TurretSlotIndex, close);
    }
}

void TurretInventoryItem::OnInfoClicked() {
    GameUI::Instance->ShowTurretInfo(m_inventoryIndex, -1, -1);
}

void TurretInventoryItem::OnBindClicked() {
    HomeUI::Instance->CombatPage->EnterBindTurretOnSlotMode(m_inventoryIndex);
}
