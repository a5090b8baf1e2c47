/*
 * Fills a fusion slot with a stored turret of the required quality. A tap opens a picker limited
 * to turrets that are free, and SetTurretIndex then refuses, questions or accepts a choice by its
 * quality. DoSet records an accepted index and tells the info dialog. SetMinimumQuality has to
 * come first, since the picker and the judgement both depend on it.
 */
#include "client/home/turrets/details/FusionSlot.h"

#include "Logic/player/inventory/LogicOwnedTurretInfo.h"
#include "client/home/turrets/OwnedTurrets.h"
#include "client/home/turrets/TurretQualityIndicator.h"
#include "client/home/turrets/details/TurretInfoDialog.h"
#include "client/home/turrets/storage/TurretInventoryDialog.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/SimpleDialog.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(FusionSlot, TurretImage, RequiredQuality, OnButtonClicked);

namespace {

// Keeps out the turret being upgraded and those already in a slot, so that none is used twice. For
// an installed turret TurretInvIdx is -1, which matches no stored one.
bool IsFreeForFusion(const LogicOwnedTurretInfo&, int inventoryIdx) {
    const auto dialog = TurretInfoDialog::Instance;
    return !dialog ||
           (inventoryIdx != dialog->TurretInvIdx && !dialog->AlreadyContainsTurretAtAnyFusionSlot(inventoryIdx));
}

} // namespace

void FusionSlot::SetMinimumQuality(int zeroBasedQuality) {
    m_minReqTurretQualityZeroBased = zeroBasedQuality;
    RequiredQuality->SetQuality(zeroBasedQuality);
}

void FusionSlot::OnButtonClicked() {
    // Uses the same filter as the picker below, so the player gets a message instead of an empty
    // picker.
    if (!TurretInventoryDialog::WillHaveAnyItemsToShow(IsFreeForFusion)) {
        GameUI::Instance->AddHUDMessage(Loc("TID_NO_TURRETS_FOR_FUSION_SLOT"), true);
        return;
    }
    const auto picker = engine::Instantiate<TurretInventoryDialog>(UIAssets::PickTurretDialogPrefab);
    picker->SetFusionSlot(*this);
    picker->FilterFunc = IsFreeForFusion;
    // Turrets of too low a quality stay in the list but are grayed out. The minimum is copied, so
    // the function does not reach back into this slot.
    picker->GrayoutFunc = [minimum = m_minReqTurretQualityZeroBased](const LogicOwnedTurretInfo& turret) {
        return turret.Quality < minimum;
    };
    GameUI::Instance->CreateDialog(Loc("TID_PICK_TURRET_FOR_FUSION"), *picker);
    m_picker = *picker;
}

void FusionSlot::SetTurretIndex(int idx) {
    const int quality = StoredTurrets().at(static_cast<size_t>(idx))->Quality;
    const int minimum = m_minReqTurretQualityZeroBased;
    // With a minimum of 2, quality 1 is refused, 3 needs a yes and 2 is taken at once. The
    // messages say 3 for that minimum, because players see qualities counted from 1.
    if (quality < minimum) {
        GameUI::Instance->AddHUDMessage(Loc("TID_TURRET_FUSION_TOO_LOW_QUALITY", minimum + 1), true);
    } else if (quality > minimum) {
        m_question = *GameUI::Instance->ShowConfirmDialog(Loc("TID_TURRET_FUSION_TOO_HIGH_QUALITY", minimum + 1),
                                                          Bind([this, idx] { DoSet(idx); }));
    } else {
        DoSet(idx);
    }
}

void FusionSlot::DoSet(int idx) {
    const LogicOwnedTurretInfo& turret = *StoredTurrets().at(static_cast<size_t>(idx));
    IndexOnPlayerInventory = idx;
    TurretImage->SetPicture(TurretIconPath(turret));
    TurretImage->Color = {1, 1, 1, 1};
    // Until now the pips showed the quality required; from here they show that of the chosen
    // turret.
    RequiredQuality->SetQuality(turret.Quality);
    if (TurretInfoDialog::Instance) {
        TurretInfoDialog::Instance->OnFusionSlotsChanged();
    }
}

void FusionSlot::Remove() {
    // A yes to the question would call DoSet on this slot, and the picker was given the slot too,
    // so both are closed before the node is destroyed.
    DialogContent::CancelIfOpen(m_question);
    DialogContent::CancelIfOpen(m_picker);
    SetActive(false);
    DestroyNode();
}
