/*
 * Runs a fusion from the choice of materials until the dialog has found its turret again in the
 * changed storage. CreateFusionSlots takes a snapshot of the turret and of storage, and makes a
 * slot for each quality the next fusion asks for. A click collects the storage indices in the
 * slots, has the price confirmed and sends the request, after which s_awaitsFusion blocks another.
 * When an update replaces the turret or the storage, OnLocalPlayerUpdated drops the choices,
 * searches with the help of the old snapshot, and only then makes new slots.
 */
#include <algorithm>
#include <utility>

#include "Logic/messages/EquipmentMessages.h"
#include "Logic/player/inventory/LogicOwnedTurretInfo.h"
#include "client/home/resources/SpendingDialogs.h"
#include "client/home/turrets/details/ChangeTurretNameDialog.h"
#include "client/home/turrets/details/FusionSlot.h"
#include "client/home/turrets/details/TurretInfoDialog.h"
#include "client/home/turrets/details/TurretUpgradeInfoPage.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/popups/GenericUIHighlight.h"
#include "engine/Prelude.h"

namespace {

constexpr float kEmptySlotHighlightSeconds = 2;

/// Compares what a fusion does not change.
bool IsSameMake(const LogicOwnedTurretInfo& a, const LogicOwnedTurretInfo& b) {
    return a.m_stats.Appearance == b.m_stats.Appearance &&
           a.m_stats.AppearanceVariation == b.m_stats.AppearanceVariation && a.Quality == b.Quality;
}

} // namespace

// Slots are appended, so the list has to be empty on entry; OnLocalPlayerUpdated sees to that with
// DropPendingChoices.
void TurretInfoDialog::CreateFusionSlots() {
    m_turret = GetTurret();
    m_storage = StoredTurrets();
    // The server still names slots and a price for a turret at the top, but refuses to fuse it.
    if (!m_turret || IsFullyFused(*m_turret)) {
        OnFusionSlotsChanged();
        return;
    }
    for (const int32_t quality : m_turret->NextFusionUpgradeQualityReq) {
        const auto slot = engine::Instantiate<FusionSlot>(FusionSlotPrefab, FusionSlotContainer);
        // A requirement of 3 gives the slot a minimum of 2.
        slot->SetMinimumQuality(quality - 1);
        m_lstFusionSlots.push_back(slot);
    }
    OnFusionSlotsChanged();
}

bool TurretInfoDialog::AlreadyContainsTurretAtAnyFusionSlot(int idx) const {
    return std::ranges::any_of(m_lstFusionSlots,
                               [idx](const auto& slot) { return slot->IndexOnPlayerInventory == idx; });
}

void TurretInfoDialog::OnFusionSlotsChanged() {
    const bool canFuse = m_turret && !IsFullyFused(*m_turret);
    // A single empty slot is enough to gray the button out.
    GameUI::SetGrayscaleUI(*UpgradeButton, !canFuse || AlreadyContainsTurretAtAnyFusionSlot(FusionSlot::kEmpty));
}

void TurretInfoDialog::OnFusionClicked() {
    const TurretRef turret = GetTurret();
    if (!turret || IsFullyFused(*turret) || s_awaitsFusion) {
        return;
    }
    std::vector<int32_t> materials;
    for (const auto& slot : m_lstFusionSlots) {
        if (slot->IsEmpty()) {
            GenericUIHighlight::AddToElementForLimitedTime(kEmptySlotHighlightSeconds, slot->GetNode());
        } else {
            materials.push_back(slot->IndexOnPlayerInventory);
        }
    }
    // Only empty slots add no index, so fewer indices than slots means a gap: two out of three
    // stops here, with the third slot highlighted.
    if (materials.size() < m_lstFusionSlots.size()) {
        GameUI::Instance->AddHUDMessage(Loc("TID_TURRET_UPGRADE_NOT_ENOUGH_MATERIALS"), true);
        return;
    }
    // The callback holds its own copy of the indices. They go stale when storage changes, so
    // DropPendingChoices has to cancel the confirmation.
    GameUI::Instance->ConfirmCreditsSpend(turret->NextFusionUpgradePrice,
                                          Bind([this, materials] { SendFusion(materials); }),
                                          Loc("TID_CONFIRM_TURRET_FUSION"));
}

void TurretInfoDialog::SendFusion(const std::vector<int32_t>& materials) {
    LogicMessageUpgradeTurret request;
    request.TurretIndexOnPlayerInventory = TurretInvIdx;
    request.ShipDataIdx = ShipDataIdx;
    request.ShipSlot = TurretSlotIdx;
    request.FusionTurretsIndices = materials;
    SendToServer(request);
    LastTurretUpgrade = m_turret;
    s_sentMaterials = materials;
    s_awaitsFusion = true;
}

void TurretInfoDialog::OnUpgradeInfoReceived(const LogicMessageTurretUpgradeInfo& m) {
    if (LastTurretUpgrade) {
        UpgradePage->SetUpgradeResults(LastTurretUpgrade, m);
        UpgradePage->SetActive(true);
    }
}

void TurretInfoDialog::OnUpgradePageClosed() {
    UpgradePage->SetActive(false);
}

void TurretInfoDialog::OnLocalPlayerUpdated() {
    if (m_storage != StoredTurrets() || m_turret != GetTurret()) {
        DropPendingChoices();
        // Reads the old m_turret and m_storage, so it must run before CreateFusionSlots overwrites
        // both.
        if (!FindTurretAgain()) {
            CancelIfOpen(m_renameDialog);
            Frame->OnCancelled();
            return;
        }
        if (m_renameDialog) {
            m_renameDialog->TurretIndexOnPlayerInventory = TurretInvIdx;
        }
        CreateFusionSlots();
    }
    RefreshDisplay();
}

void TurretInfoDialog::DropPendingChoices() {
    CancelIfOpen(ConfirmCreditsSpendDialog::Instance);
    CancelIfOpen(BuyMissingResourcesDialog::Instance);
    for (const auto& slot : std::exchange(m_lstFusionSlots, {})) {
        slot->Remove();
    }
}

bool TurretInfoDialog::FindTurretAgain() {
    if (!m_turret) {
        return false;
    }
    if (TurretInvIdx == -1) {
        // An installed turret is found by ship and slot, so it needs no search. It counts as gone
        // when nothing is there or only the default weak turret is.
        const TurretRef installed = GetTurret();
        return installed && !installed->m_stats.IsDefaultWeakTurret();
    }
    // Our own fusion first, or a twin of the turret as it was before could be taken for it.
    std::optional<int> index = FindFusedTurret();
    if (!index) {
        index = WasRenamedInPlace() ? TurretInvIdx : FindStoredAgain(*m_turret, TurretInvIdx);
    }
    // A failed search leaves the index as it was, and the caller closes the dialog.
    TurretInvIdx = index.value_or(TurretInvIdx);
    return index.has_value();
}

std::optional<int> TurretInfoDialog::FindFusedTurret() const {
    if (StoredTurrets().size() + s_sentMaterials.size() != m_storage.size()) {
        return std::nullopt;
    }
    // Each material stored before the turret moves it down by one. With ten turrets before and
    // materials 2, 4 and 8, seven must remain, and a turret from place 6 is expected at 6 - 2 = 4.
    const auto goneBefore =
        std::ranges::count_if(s_sentMaterials, [this](int32_t gone) { return gone < TurretInvIdx; });
    const int index = TurretInvIdx - static_cast<int>(goneBefore);
    const TurretRef turret = StoredTurret(index);
    // The count alone could match by chance, so the turret found there must also be of the same
    // make and exactly one fusion level higher.
    const bool isFused = turret && IsSameMake(*turret, *m_turret) && turret->FusionLevel == m_turret->FusionLevel + 1;
    return isFused ? std::optional(index) : std::nullopt;
}

bool TurretInfoDialog::WasRenamedInPlace() const {
    const TurretRef turret = GetTurret();
    return StoredTurrets().size() == m_storage.size() && turret && turret->m_stats == m_turret->m_stats;
}
