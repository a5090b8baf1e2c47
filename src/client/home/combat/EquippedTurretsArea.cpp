/*
 * Creates a button for each turret position of a ship and, in every late update, lays the buttons
 * over the slots of the 3D model. Recreate replaces the whole set, so handles taken from the old
 * one no longer stand for anything on screen.
 */
#include "client/home/combat/EquippedTurretsArea.h"

#include "Logic/data/LogicDataTables.h"
#include "client/home/HomeUI.h"
#include "client/home/hangar/HomeUI3DWorld.h"
#include "client/home/turrets/TurretButtonOnShip.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/UIAssets.h"
#include "client/ui/scroll/ScrollRectNested.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(EquippedTurretsArea);

void EquippedTurretsArea::Recreate(int shipDataIdx) {
    DestroyButtons();
    for (int slot = 0; slot < std::ssize(Tables().GetShipByIndex(shipDataIdx).TurretPos); ++slot) {
        const auto button = engine::Instantiate<TurretButtonOnShip>(UIAssets::TurretButtonOnShipPrefab, &GetNode());
        button->SlotIndex = slot;
        button->ShipDataIdx = shipDataIdx;
        // A drag that begins on a turret button is handed to the pager, so the player can still
        // swipe between pages there.
        button->GetNode().GetOrAdd<RouteDragEvents>().ObjectToRouteTo =
            HomeUI::Instance->HorizontalScrollRect->GetNode();
        m_lstButtons.push_back(button);
    }
}

void EquippedTurretsArea::DestroyButtons() {
    GetNode().DestroyChildren();
    // The list holds handles to the nodes just destroyed, and LateUpdate goes through it, so both
    // are emptied together.
    m_lstButtons.clear();
}

void EquippedTurretsArea::LateUpdate() {
    // The ship moves more slowly than the page, so the two are only in line at rest.
    const bool isInLine = HomeUI::Instance->IsCombatPageCentred();
    for (const auto& button : m_lstButtons) {
        // Out of line, a button keeps its last place but takes no taps.
        button->Button->Interactable = isInLine;
        if (isInLine) {
            button->SetActive(true);
            button->GetNode().SetWorldPosition(HomeUI3DWorld::Instance->GetTurretSlotScreenSpacePos(button->SlotIndex));
        }
    }
}
