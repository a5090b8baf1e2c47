/*
 * Offers one module of the install picker. A tap sends the server the picker's ship and slot with
 * this module, starts the blueprint animation and closes the picker.
 */
#include "client/home/combat/pickers/PickInstallModuleItem.h"

#include "Logic/data/simulation/LogicModuleData.h"
#include "Logic/messages/EquipmentMessages.h"
#include "client/home/combat/pickers/PickInstallModuleDialog.h"
#include "client/home/modules/ModuleButton.h"
#include "client/home/rewards/UIAnimatedElementModuleBlueprints.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PickInstallModuleItem, Button, Label, OnButtonClicked);

void PickInstallModuleItem::SetModule(const LogicModuleData& row) {
    m_moduleIndex = row.DataIndex();
    Button->InitializeModuleButton(row);
    Label->SetText(Loc(row.TID));
}

void PickInstallModuleItem::OnButtonClicked() {
    const auto picker = PickInstallModuleDialog::Instance;
    // A tap can still arrive while the dialog is closing; ignoring it keeps a quick second tap
    // from sending another install.
    if (!picker || picker->Frame->IsClosing()) {
        return;
    }
    SendToServer(LogicMessageInstallModuleOnSlot(picker->ShipDataIdx, picker->SlotIdx, m_moduleIndex));
    // Started before the frame is cancelled, since it needs this item's button and the picker's
    // slot.
    UIAnimatedElementModuleBlueprints::CreateEquippedModuleAnimation(m_moduleIndex, Button->GetNode(), picker->SlotIdx);
    picker->Frame->OnCancelled();
}
