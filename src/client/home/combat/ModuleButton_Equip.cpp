/*
 * Shows the module in one slot and handles taps on it. What a tap does depends on the combat page:
 * with no module waiting it opens the picker, otherwise it installs the waiting one. The visible
 * state is settled again each frame, because a module flying to the slot stays hidden until its
 * animation is over.
 */
#include "client/home/combat/ModuleButton_Equip.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/EquipmentMessages.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/modules/ModuleButton.h"
#include "client/home/research/ModuleBlueprintsItem.h"
#include "client/home/research/PageResearch.h"
#include "client/home/rewards/UIAnimatedElementModuleBlueprints.h"
#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ModuleButton_Equip, MDButton, EmptyMark, OnButtonClicked);

void ModuleButton_Equip::SetModule(int dataIdx, int slotIdx) {
    m_slotIdx = slotIdx;
    // An empty slot leaves the inner button as it was, since its picture is hidden anyway.
    m_empty = dataIdx < 0;
    if (!m_empty) {
        MDButton->InitializeModuleButton(Tables().m_lstModuleData[dataIdx]);
    }
    ShowModuleUnlessInFlight();
}

void ModuleButton_Equip::ShowModuleUnlessInFlight() {
    const bool isInFlight =
        UIAnimatedElementModuleBlueprints::PendingModuleSlotsWithIncomingAnimation.contains(m_slotIdx);
    MDButton->SetModuleImageVisible(!m_empty && !isInFlight);
    MDButton->SetHydroAreaVisible(!m_empty && !isInFlight);
    // Depends on the slot alone, so a filled slot with its module still in flight shows neither
    // the module nor the empty mark.
    EmptyMark->SetActive(m_empty);
}

void ModuleButton_Equip::OnButtonClicked() {
    PageCombat& page = *HomeUI::Instance->CombatPage;
    if (page.ModuleInstallOnSlotDataIdx() == PageCombat::kOff) {
        HomeUI::Instance->ShowPickModuleDialog(m_slotIdx, page.GetSelectedShipDataIdx());
    } else {
        InstallWaitingModule(page);
    }
}

void ModuleButton_Equip::InstallWaitingModule(PageCombat& page) {
    const int moduleIdx = page.ModuleInstallOnSlotDataIdx();
    // Only asks the server; the slot's own state changes when SetModule is next called.
    SendToServer(LogicMessageInstallModuleOnSlot(page.GetSelectedShipDataIdx(), m_slotIdx, moduleIdx));
    // The flight starts from the module's card on the research page. Without a card the module is
    // installed with no animation.
    if (const auto card = HomeUI::Instance->ResearchPage->FindModuleItem(moduleIdx)) {
        UIAnimatedElementModuleBlueprints::CreateEquippedModuleAnimation(moduleIdx, card->GetNode(), m_slotIdx);
    }
    page.ExitInstallModuleOnSlotMode();
}
