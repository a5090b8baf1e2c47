/*
 * Fills a dialog with a card for each stored turret that passes FilterFunc. The list is built when
 * the dialog starts, so the filter, the grey-out rule and the fusion slot must be set before then;
 * a later change needs another UpdateFromLocalPlayer to show.
 */
#include "client/home/turrets/storage/TurretInventoryDialog.h"

#include <vector>

#include "client/home/turrets/OwnedTurrets.h"
#include "client/home/turrets/details/FusionSlot.h"
#include "client/home/turrets/storage/TurretInventoryItem.h"
#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(TurretInventoryDialog, TurretContainer, EmptyMessage, TurretItemPrefab);

namespace {

// These are positions in StoredTurrets(), not in the filtered list: if only the turrets at 0 and 3
// pass, the result is {0, 3}.
std::vector<int> IndicesThatPass(const TurretInventoryDialog::Filter& filter) {
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(StoredTurrets()); ++index) {
        if (!filter || filter(*StoredTurret(index), index)) {
            indices.push_back(index);
        }
    }
    return indices;
}

} // namespace

bool TurretInventoryDialog::WillHaveAnyItemsToShow(const Filter& filter) {
    return !IndicesThatPass(filter).empty();
}

void TurretInventoryDialog::SetFusionSlot(FusionSlot& slot) {
    m_fusionSlot = slot;
}

void TurretInventoryDialog::UpdateFromLocalPlayer() {
    TurretContainer->DestroyChildren();
    for (const int index : IndicesThatPass(FilterFunc)) {
        AddCard(*StoredTurret(index), index);
    }
    // Counts the new cards, so it has to come after the loop.
    EmptyMessage->SetActive(TurretContainer->ChildCount() == 0);
}

void TurretInventoryDialog::AddCard(const LogicOwnedTurretInfo& turret, int inventoryIdx) {
    const auto card = engine::Instantiate<TurretInventoryItem>(TurretItemPrefab, TurretContainer);
    card->SetTurret(turret, inventoryIdx);
    if (m_fusionSlot) {
        card->SetFusionSlot(*m_fusionSlot);
    } else {
        card->SetSingleClick();
    }
    if (GrayoutFunc && GrayoutFunc(turret)) {
        GameUI::SetGrayscaleUI(card->GetNode(), true);
    }
}
