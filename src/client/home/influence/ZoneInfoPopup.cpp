/*
 * Fills the popup with one zone's modules and opens a module's dialog from its button. While that
 * dialog exists the popup hides its content but stays alive, and shows it again afterwards.
 */
#include "client/home/influence/ZoneInfoPopup.h"

#include "Logic/data/LogicDataTables.h"
#include "client/home/influence/ZoneIndicator.h"
#include "client/home/modules/ModuleButton.h"
#include "client/home/modules/ModuleInfoDialog.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ZoneInfoPopup, Zone, ModulesContainer, ModulePrefab, NextZone, NextZoneIndicators);

void ZoneInfoPopup::SetZone(int oneBasedZone) {
    Zone->SetPlayerZone(true, oneBasedZone);
    NextZone->SetPlayerZone(true, oneBasedZone + 1);
    // With 7 zones, zone 6 shows its successor, while zone 7 has just asked for a zone 8 and hides
    // it here.
    NextZoneIndicators->SetActive(oneBasedZone < std::ssize(Tables().m_lstZones));

    // Buttons are only added, never cleared, so SetZone is meant to be called once per popup.
    for (const LogicModuleData& module : Tables().m_lstModuleData) {
        if (module.Zone == oneBasedZone) {
            const auto button = engine::Instantiate<engine::Button>(ModulePrefab, ModulesContainer);
            button->GetInChildren<ModuleButton>()->InitializeModuleButton(module);
            button->OnClick.Add(this, [this, moduleIdx = module.DataIndex()] { ShowModule(moduleIdx); });
        }
    }
}

void ZoneInfoPopup::ShowModule(int moduleIdx) {
    GameUI& ui = *GameUI::Instance;
    // The exemption lasts just for this call, which would otherwise be free to close the popup
    // that asked for the dialog.
    ui.IgnoreClosePopupOn = this;
    ui.ShowModuleInfo(moduleIdx, this);
    ui.IgnoreClosePopupOn = nullptr;
    m_moduleDialog = ui.GetDialogLayer().GetInChildren<ModuleInfoDialog>();
}

void ZoneInfoPopup::UpdatePopup() {
    PopupBase::UpdatePopup();
    // Popups are drawn above every dialog.
    TransformToKeepOnScreen->SetActive(!m_moduleDialog);
}
