/*
 * Switches three selection modes of the combat page on and off: installing a module, binding a
 * turret and applying a boost. A mode is an index, kOff while idle, paired with a fading panel.
 * Entering brings the page forward, fades the panel in and stores the index; leaving resets the
 * index and fades the panel out. ExitSelectionModesIfPagedAway ends the modes once the page has
 * been centred and then left.
 */
#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/EquippedModulesArea.h"
#include "client/home/combat/PageCombat.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/Fader.h"
#include "engine/Prelude.h"

namespace {

// Swaps in kOff while testing the old value, so the panel fades out only when the mode was on; a
// repeated exit does nothing.
void ExitSelectionMode(int& index, Fader& panel) {
    if (std::exchange(index, PageCombat::kOff) != PageCombat::kOff) {
        panel.StartFadeOut();
    }
}

} // namespace

void PageCombat::EnterInstallModuleOnSlotMode(int moduleDataIdx) {
    const LogicModuleData& row = Tables().m_lstModuleData[moduleDataIdx];
    OpenSelectionPanel(*SelectInstallModuleSlotPanel, *SelectInstallModuleImage, "modules/icons/" + row.Icon);
    m_moduleInstallOnSlotDataIdx = moduleDataIdx;
    SelectInstallModuleSlotText->SetText(Loc("TID_SELECT_SLOT_FOR_MODULE", Loc(row.TID)));
    EquipModulesArea->FlashFirstFreeSlot();
}

void PageCombat::EnterBindTurretOnSlotMode(int turretIndexOnPlayerInventory) {
    // Looked up before the panel opens, so an index outside the inventory throws from at() with
    // nothing changed yet.
    const auto& turret =
        LocalPlayer().TurretManager->OwnedTurrets.at(static_cast<size_t>(turretIndexOnPlayerInventory));
    OpenSelectionPanel(*SelectBindTurretSlotPanel, *SelectBindTurretImage,
                       "turrets/Icons/" + turret->m_stats.GetAppearance().Icon);
    m_bindingTurretIdx = turretIndexOnPlayerInventory;
}

void PageCombat::EnterApplyBoostMode(int boostIdxOnInventory) {
    const auto& boost = LocalPlayer().TurretManager->OwnedBoosts.at(static_cast<size_t>(boostIdxOnInventory));
    OpenSelectionPanel(*SelectApplyBoostPanel, *SelectApplyBoostImage, "boosts/" + boost.GetData().Icon);
    m_applyBoostIdx = boostIdxOnInventory;
}

void PageCombat::OpenSelectionPanel(Fader& panel, engine::Image& image, const std::string& picture) {
    HomeUI::Instance->OnPageClicked(HomeUI::kCombatPage);
    panel.StartFadeIn();
    image.SetPicture(picture);
    // The page may still be on its way to the centre. Were the flag left true from an earlier
    // mode, ExitSelectionModesIfPagedAway would take the approach for a departure and end the new
    // mode at once.
    m_panelPosReached = false;
}

void PageCombat::ExitInstallModuleOnSlotMode() {
    ExitSelectionMode(m_moduleInstallOnSlotDataIdx, *SelectInstallModuleSlotPanel);
}

void PageCombat::ExitBindTurretMode() {
    ExitSelectionMode(m_bindingTurretIdx, *SelectBindTurretSlotPanel);
}

void PageCombat::ExitApplyBoostMode() {
    ExitSelectionMode(m_applyBoostIdx, *SelectApplyBoostPanel);
}

void PageCombat::ExitSelectionModesIfPagedAway() {
    if (HomeUI::Instance->IsCombatPageCentred()) {
        m_panelPosReached = true;
    } else if (m_panelPosReached) {
        // No need to ask which mode is on, since an idle one ignores its exit.
        ExitInstallModuleOnSlotMode();
        ExitBindTurretMode();
        ExitApplyBoostMode();
    }
}
