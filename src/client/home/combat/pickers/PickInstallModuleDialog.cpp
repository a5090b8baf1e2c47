/*
 * Lists the modules offered for a slot, leaving out rows that are hidden or whose unlock level is
 * negative. Modules already on the ship go into a container of their own, whose area is shown only
 * if something landed there. ShipDataIdx must be set before InitializeContent runs, as it decides
 * that split.
 */
#include "client/home/combat/pickers/PickInstallModuleDialog.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/combat/pickers/PickInstallModuleItem.h"
#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PickInstallModuleDialog, Container, AlreadyInstalledElsewhereContainer, ItemsInstalledElsewhereArea,
                 ItemPrefab);

void PickInstallModuleDialog::InitializeContent() {
    Instance = this;
    const LogicHumanPlayer& player = LocalPlayer();
    const LogicOwnedShipInfo* ship = player.ShipManager->GetOwnedShip(ShipDataIdx);
    for (const LogicModuleData& row : Tables().m_lstModuleData) {
        if (row.Hide || player.TechManager->GetModuleUnlockLevel(row.DataIndex()) < 0) {
            continue;
        }
        // The ship is null if the player does not own it; all modules then count as not installed.
        const bool isInstalled = ship && std::ranges::count(ship->InstalledModules, row.DataIndex()) > 0;
        engine::Instantiate<PickInstallModuleItem>(ItemPrefab,
                                                   isInstalled ? AlreadyInstalledElsewhereContainer : Container)
            ->SetModule(row);
    }
    ItemsInstalledElsewhereArea->SetActive(AlreadyInstalledElsewhereContainer->ChildCount() > 0);
}
