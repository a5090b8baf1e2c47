/*
 * Turns taps, drags, the back key and keyboard shortcuts in battle into selections, module
 * placements and ship movement. A press over the world ties the finger's pointer id to movement or
 * to the chosen module slot, and later moves and releases are routed by that id. A tap with
 * nothing in hand selects a ship or nav point instead. The chosen slot, the pointer map and the
 * movement mode are shared state, and CancelAllPendingDrags is the common way to reset them before
 * something else is chosen.
 */
#include <limits>

#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicModule.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/hud/PingTeammate.h"
#include "client/battle/hud/actions/ModuleButtonInGame.h"
#include "client/battle/hud/actions/ModulePlacementGhost.h"
#include "client/battle/hud/actions/MoveButton.h"
#include "client/battle/input/MapPointer.h"
#include "client/battle/map/ClientNavPoint.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/shell/Game.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "engine/Prelude.h"
#include "engine/input/Collider.h"

namespace {

/// In the first lesson a tap on a ship would only distract.
constexpr int32_t kFirstNodeWithShipSelection = 1;
constexpr int32_t kSlotsWithAKey = 8;

} // namespace

// Movement mode wins over a chosen module. With neither in hand the press is not recorded, so
// OnDragMovedOverGameWorld returns false for that finger.
void LevelUI::OnFingerPressedOverGameWorld(const engine::Pointer& event) {
    if (m_movementModeActive) {
        MoveDragPointerId = event.Id;
        MoveButton->SetMoveButtonInSlotVisible(false);
    } else if (m_selectedModuleSlot != kNoSlot) {
        PointerIDToModuleSlot[event.Id] = m_selectedModuleSlot;
        CreateOrUpdateGhostAtPosition(event.Position, m_selectedModuleSlot);
    }
}

void LevelUI::OnBackgroundClicked(const engine::Pointer& event) {
    GameUI::Instance->CloseAllPopups();
    // A tap by a finger other than the dragging one cancels the drag instead of placing something.
    // This has to be checked before the branches that place, since a slot may be chosen at the
    // same time.
    if (!PointerIDToModuleSlot.empty() && !PointerIDToModuleSlot.contains(event.Id)) {
        CancelAllPendingDrags();
    } else if (MoveDragPointerId != INVALID_POINTER_ID && MoveDragPointerId != event.Id) {
        CancelMovementDrag();
    } else if (m_selectedModuleSlot != kNoSlot) {
        ProcessModuleDragEndAtPosition(m_selectedModuleSlot, event.Position);
        // The press has already entered this pointer in the map. If the entry stayed, the next tap
        // with another id would count as a second finger and cancel everything.
        PointerIDToModuleSlot.erase(event.Id);
    } else if (m_movementModeActive) {
        ProcessMovementDragEndAtPosition(event.Position, true);
    } else {
        SelectAtPosition(event.Position);
    }
}

// Ships are tried before nav points, so a ship lying over a nav point takes the tap. Tapping the
// selected ship again deselects it.
void LevelUI::SelectAtPosition(engine::Vec2 screen) {
    const bool canSelectShips = LocalPlayer().Campaign->CanStartPlayingLevel(kFirstNodeWithShipSelection);
    if (ClientBattleship* ship = canSelectShips ? GetBattleshipAtPosition(screen) : nullptr) {
        SetSelectedNavpoint(nullptr);
        SetSelectedBattleship(ship == m_selectedBattleship ? nullptr : ship);
        return;
    }
    SetSelectedBattleship(nullptr);

    ClientNavPoint* navPoint = GetNavpointAtPosition(screen);
    // A ping waiting for its target takes the tap and leaves the selected nav point as it was.
    // Otherwise a new nav point replaces the old one, while a tap on the same one or on empty
    // water clears it. OnNothingTapped is reached only if no nav point was hit or selected.
    if (navPoint && PingTeammate->IsPlacementPending()) {
        PingTeammate->OnNavpointTapped(*navPoint);
    } else if (navPoint && navPoint != m_selectedNavpoint) {
        SetSelectedNavpoint(navPoint);
    } else if (m_selectedNavpoint) {
        SetSelectedNavpoint(nullptr);
    } else {
        OnNothingTapped();
    }
}

// The result tells the caller whether the finger belongs to a movement or module drag; false means
// that nothing was done with the event.
bool LevelUI::OnDragMovedOverGameWorld(const engine::Pointer& event) {
    if (event.Id == MoveDragPointerId) {
        ProcessDrag(event, kNoSlot);
    } else if (PointerIDToModuleSlot.contains(event.Id)) {
        ProcessDrag(event, PointerIDToModuleSlot.at(event.Id));
    } else {
        return false;
    }
    return true;
}

void LevelUI::ProcessDrag(const engine::Pointer& event, int32_t slot) {
    if (slot == kNoSlot) {
        ProcessMovementDrag(event.Position);
    } else {
        ProcessModuleDrag(event.Position, slot);
    }
}

void LevelUI::ProcessDragEnded(const engine::Pointer& event) {
    if (event.Id == MoveDragPointerId) {
        ProcessMovementDragEndAtPosition(event.Position, false);
    } else if (PointerIDToModuleSlot.contains(event.Id)) {
        ProcessModuleDragEndAtPosition(PointerIDToModuleSlot.at(event.Id), event.Position);
        // Erased only after the slot has been read from the map for the placement.
        PointerIDToModuleSlot.erase(event.Id);
    }
}

// Tells how far a finger has gone back into the strip: 0 or less at its top edge and above, 1 at
// its bottom. With the top at 200 and a height of 100, y = 150 gives 0.5 and y = 250 gives -0.5.
// Outside OwnShipArea the result is 0, so callers that test for more than 0 treat the finger as
// being over the map.
float LevelUI::GetNormYPosRelativeToDragScaleArea(engine::Vec2 screen) const {
    if (!OwnShipArea->WorldRect().Contains(screen)) {
        return 0;
    }
    const engine::Rect strip = ModuleDragShrinkArea->WorldRect();
    return (strip.Max().y - screen.y) / strip.height;
}

void LevelUI::CancelAllPendingDrags() {
    // This also leaves movement mode and clears the selected nav point, which OnBackKeyPressed
    // relies on.
    SetSelectedModule(kNoSlot);
    for (const auto& [pointerId, slot] : PointerIDToModuleSlot) {
        if (ModuleButtonInGame* button = GetButtonAtSlot(slot)) {
            button->CancelDrag();
        }
        GetGhostForSlot(slot).SetActive(false);
    }
    // Cleared only after the loop, which needs the entries to find the buttons and ghosts to
    // reset.
    PointerIDToModuleSlot.clear();
    if (MoveDragPointerId != INVALID_POINTER_ID) {
        CancelMovementDrag();
    }
}

// Undoes one layer per press: first the ping, then the selected ship, then everything else in
// hand. False means there was nothing to undo, so the caller may act on the key itself.
bool LevelUI::OnBackKeyPressed() {
    if (PingTeammate->OnBackKeyPressed()) {
        return true;
    }
    if (m_selectedBattleship) {
        SetSelectedBattleship(nullptr);
        return true;
    }
    if (!m_movementModeActive && !m_selectedNavpoint && ChosenSlots().empty()) {
        return false;
    }
    CancelAllPendingDrags();
    return true;
}

void LevelUI::PollShortcuts() {
    using engine::Input;
    using engine::Key;
    if (m_isReplay || m_matchEndedUI || !OwnShipView() || GameUI::Instance->GetDialogLayer().HasOpenChildren()) {
        return;
    }
    if (Input::WasKeyPressed(Key::M) && m_hasMoveButton) {
        OnMoveKeyboardShortcutPressed();
    }
    if (Input::WasKeyPressed(Key::Q) && m_abilityModuleButton->IsActive()) {
        OnSelectBattleshipAbilityShortcutPressed();
    }
    for (int32_t slot = 0; slot < kSlotsWithAKey; ++slot) {
        // Relies on the digit keys having consecutive values: slot 0 is Digit1 and slot 7 is
        // Digit8.
        if (Input::WasKeyPressed(static_cast<Key>(static_cast<int32_t>(Key::Digit1) + slot))) {
            OnSelectModuleShortcutPressed(slot);
        }
    }
}

void LevelUI::OnMoveKeyboardShortcutPressed() {
    // Read before the cancelling, which switches movement mode off. Read afterwards, it would be
    // false and a second press could not turn the mode off again.
    const bool wasActive = m_movementModeActive;
    CancelAllPendingDrags();
    if (!wasActive) {
        MoveButton->OnClick();
    }
}

void LevelUI::OnSelectBattleshipAbilityShortcutPressed() {
    OnSelectModuleShortcutPressed(LogicModule::SHIP_ABILITY_MODULE_IDX);
}

// A key without a button, such as that of a slot that the ship does not have, leaves the choice as it is.
void LevelUI::OnSelectModuleShortcutPressed(int32_t slot) {
    ModuleButtonInGame* button = GetButtonAtSlot(slot);
    if (!button) {
        return;
    }
    // Remembered before the selection is cleared, so that the same key pressed twice puts the
    // module away.
    const bool wasSelected = m_selectedModuleSlot == slot;
    CancelAllPendingDrags();
    if (!wasSelected) {
        button->OnButtonClicked();
    }
}

// Returns the first hit in the order of SortedNavPoints, not the nearest one. Only the sector
// under the finger is searched.
ClientNavPoint* LevelUI::GetNavpointAtPosition(engine::Vec2 screen) const {
    const LogicSector* sector = m_logicLevel->HexGrid.GetSectorAtPosition(MapPointer::ToLogic(screen));
    if (!sector) {
        return nullptr;
    }
    const engine::Vec2 world = MapPointer::ToWorld(screen);
    for (const LogicNavPoint* navPoint : sector->SortedNavPoints) {
        ClientNavPoint* view = ClientNavPoint::Of(*navPoint);
        if (!view) {
            continue;
        }
        const engine::Rect bounds = view->GetCurrentScaledBounds();
        // Moves the bounds so that they are centred on the selection position. With bounds centred
        // on (10, 10) and a selection position of (10, 12), a tap at (10, 13) is tested as (10,
        // 11).
        if (bounds.Contains(world - engine::Vec2(view->GetSelectionPosition()) + bounds.Center())) {
            return view;
        }
    }
    return nullptr;
}

// Unlike GetNavpointAtPosition, this picks the nearest of all nav points whose bounds contain the
// touch; on a tie the earlier one stays. It reads the level from Game and returns null if there is
// none.
ClientNavPoint* LevelUI::GetNavPointAtTouchPosition(engine::Vec2 screen) const {
    const LogicLevel* level = Game::CurrentLevel();
    const LogicSector* sector = level ? level->HexGrid.GetSectorAtPosition(MapPointer::ToLogic(screen)) : nullptr;
    if (!sector) {
        return nullptr;
    }
    const engine::Vec2 world = MapPointer::ToWorld(screen);
    ClientNavPoint* nearest = nullptr;
    float leastDistance = std::numeric_limits<float>::max();
    for (const LogicNavPoint* navPoint : sector->SortedNavPoints) {
        ClientNavPoint* view = ClientNavPoint::Of(*navPoint);
        if (!view || !view->BoundsContainsWorldPos(world)) {
            continue;
        }
        const float distance = glm::distance(engine::Vec2(view->GetSelectionPosition()), world);
        if (distance < leastDistance) {
            leastDistance = distance;
            nearest = view;
        }
    }
    return nearest;
}

ClientBattleship* LevelUI::GetBattleshipAtPosition(engine::Vec2 screen) const {
    const auto collider = engine::Collider::At(MapPointer::ToWorld(screen));
    // The collider may sit on a child node of the ship, so the ship is looked up through its
    // parents.
    return collider ? collider->GetInParents<ClientBattleship>().Get() : nullptr;
}
