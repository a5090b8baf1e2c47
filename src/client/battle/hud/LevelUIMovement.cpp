/*
 * Turns taps and drags on the map into orders that send the own ship to a nav point. A destination
 * is either selected first and confirmed with the move button, or chosen by dropping the dragged
 * button on it; both ways end in ExecuteMoveToNavpoint, which reports whether the command went
 * out. Movement mode, the selected nav point and the hovered one are shared state.
 * UpdateMoveDisplay shows the nav points accordingly, about once a second unless its timer has
 * been set to 0.
 */
#include <string>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommandActivateModule.h"
#include "Logic/level/commands/LogicCommandMoveBattleship.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/hud/PingTeammate.h"
#include "client/battle/hud/actions/MoveButton.h"
#include "client/battle/hud/actions/MovePlacementGhost.h"
#include "client/battle/input/MapPointer.h"
#include "client/battle/map/ClientNavPoint.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/view/ClientLevel.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client_lib/ClientApplication.h"
#include "engine/Prelude.h"

void LevelUI::SetMovementModeActive(bool active) {
    PingTeammate->ResetStatus();
    StoreSelectedModule(kNoSlot);
    // A call that does not change the mode still closes the ping prompt and drops the stored
    // module, because both happen before this test.
    if (active == m_movementModeActive) {
        return;
    }
    m_movementModeActive = active;
    MoveButton->SetSelected(active);
    // Makes the next UpdateMoveDisplay sweep the nav points at once. Closing a ping prompt above
    // may just have swept them with the old mode and set the timer to 1, which would leave them
    // stale for a second.
    m_updateMoveModeDisplayTimer = 0;
    if (!active) {
        ClientNavPoint::CurrentHover = nullptr;
    }
}

void LevelUI::SetSelectedNavpoint(ClientNavPoint* navPoint) {
    // The old point is hidden while its pointer is still held; leaving that to the sweep in
    // UpdateMoveDisplay could keep it shown for up to a second.
    if (m_selectedNavpoint && m_selectedNavpoint != navPoint) {
        m_selectedNavpoint->UpdateMovementVisibility(false, OwnShipView());
    }
    m_selectedNavpoint = navPoint;
    MoveButton->SetSelected(navPoint != nullptr);
    if (navPoint) {
        // Returns early while a ping is being placed. The cost then appears when the prompt
        // closes, since that calls UpdateMoveDisplay again.
        UpdateMoveDisplay();
        MoveButton->SetMovePosition(navPoint->GetNode().WorldPosition(), OwnShipView(), false, navPoint);
    } else {
        MoveButtonCostArea->SetActive(false);
        MoveButton->HideRoute();
    }
}

void LevelUI::SetSelectedBattleship(ClientBattleship* view) {
    if (m_selectedBattleship == view) {
        return;
    }
    // The old ship is deselected before the pointer is replaced, so two ships are not marked at
    // once. Passing null just clears the selection.
    if (m_selectedBattleship) {
        m_selectedBattleship->SetSelected(false);
    }
    m_selectedBattleship = view;
    if (view) {
        view->SetSelected(true);
    }
}

void LevelUI::UpdateMoveDisplay() {
    if (PingTeammate->IsPlacementPending()) {
        return;
    }
    if (m_selectedNavpoint) {
        m_selectedNavpoint->UpdateMovementVisibility(true, OwnShipView());
        MoveButtonCostArea->SetActive(true);
        MoveButtonCost->SetText(std::to_string(m_selectedNavpoint->MoveCost()));
    } else if (MoveButtonCostArea->IsActive()) {
        // The collapse has taken the selected nav point.
        SetSelectedNavpoint(nullptr);
    }

    // Limits the sweep over the nav points. From 1, calls that take off 0.02 each reach it after
    // about fifty; a timer set to 0 passes on the very next call.
    m_updateMoveModeDisplayTimer -= engine::Time::UnscaledDelta();
    if (m_updateMoveModeDisplayTimer > 0) {
        return;
    }
    m_updateMoveModeDisplayTimer = 1;
    m_logicLevel->IterateThroughAllNavPoints([this](const LogicNavPoint& navPoint) {
        // The selected point was made visible above whatever the mode, so the sweep skips it;
        // otherwise it would vanish when movement mode is off.
        if (ClientNavPoint* view = ClientNavPoint::Of(navPoint); view && view != m_selectedNavpoint) {
            view->UpdateMovementVisibility(m_movementModeActive, OwnShipView());
        }
    });
}

void LevelUI::ProcessMovementDrag(engine::Vec2 screen) {
    MoveButton->SetMoveButtonInSlotVisible(false);
    // Above 0 the move counts as taken back. ProcessMovementDragEndAtPosition makes the same test
    // on release, so the hidden route and ghost agree with what letting go will do.
    const float takenBack = GetNormYPosRelativeToDragScaleArea(screen);
    MoveButton->SetModuleImageOffsetFactor(engine::Clamp01(takenBack));
    if (takenBack > 0) {
        MoveButton->HideRoute();
        MoveGhost->HideShip();
        return;
    }

    ClientNavPoint* navPoint = GetNavPointAtTouchPosition(screen);
    // The sweep is brought forward on a change of hover alone; resetting the timer at each drag
    // step would sweep the nav points every time.
    if (navPoint != ClientNavPoint::CurrentHover) {
        ClientNavPoint::CurrentHover = navPoint;
        m_updateMoveModeDisplayTimer = 0;
    }
    // With no nav point under the finger the route still follows it to the bare map position,
    // while ShowMoveGhost hides the ship.
    const engine::Vec3 target = navPoint ? navPoint->GetNode().WorldPosition() : MapPointer::ToWorld(screen);
    MoveButton->SetMovePosition(target, OwnShipView(), navPoint != nullptr, navPoint);
    ShowMoveGhost(navPoint);
}

void LevelUI::ShowMoveGhost(const ClientNavPoint* destination) {
    const ClientBattleship* ship = OwnShipView();
    if (!ship || !destination) {
        MoveGhost->HideShip();
        return;
    }
    // The ghost is built when first needed and then reused for later drag steps, which just move
    // it.
    if (!MoveGhost->HasGhost()) {
        MoveGhost->CreateGhost(*ship, *m_level->GetPlacementGhostsRoot());
    }
    MoveGhost->SetWorldPos(destination->GetNode().WorldPosition());
    MoveGhost->ShowShipComingFrom(ship->GetBattleshipPositionOrMoveToTarget());
}

void LevelUI::ProcessMovementDragEndAtPosition(engine::Vec2 screen, bool fromSingleTap) {
    // A release in the take-back area sends nothing and shows no message; a release on the map
    // that misses the nav points is reported as invalid.
    const bool isTakenBack = GetNormYPosRelativeToDragScaleArea(screen) > 0;
    if (!isTakenBack && OwnShipView()) {
        if (ClientNavPoint* navPoint = GetNavPointAtTouchPosition(screen)) {
            ExecuteMoveToNavpoint(*navPoint);
        } else {
            GameUI::Instance->AddHUDMessage(Loc("TID_INVALID_MOVE_DESTINATION"), true);
        }
    }
    MoveGhost->OnPlacementComplete();
    // After a tap that missed, the player may simply tap again.
    if (isTakenBack || !fromSingleTap) {
        SetMovementModeActive(false);
    }
    MoveButton->SetMoveButtonInSlotVisible(true);
    MoveButton->HideRoute();
    ClientNavPoint::CurrentHover = nullptr;
    MoveDragPointerId = INVALID_POINTER_ID;
}

void LevelUI::CancelMovementDrag() {
    MoveDragPointerId = INVALID_POINTER_ID;
    SetMovementModeActive(false);
    MoveButton->CancelDrag();
    MoveButton->HideRoute();
    MoveGhost->HideShip();
    MoveGhost->SetActive(false);
}

bool LevelUI::OnMoveButtonClicked() {
    if (!m_selectedNavpoint) {
        return false;
    }
    // If the order could not be sent, the selection stays and another press can retry it. The
    // click counts as handled either way; false means that no destination was selected.
    if (ExecuteMoveToNavpoint(*m_selectedNavpoint)) {
        SetSelectedNavpoint(nullptr);
    }
    return true;
}

bool LevelUI::ExecuteMoveToNavpoint(ClientNavPoint& navPoint) {
    const LogicBattleship* ship = OwnShip();
    if (!ship) {
        return false;
    }
    const LogicGameObject& destination = *navPoint.GetLogicGameObject();
    const int32_t distance = LogicVector2::Distance(ship->GetPosition(), destination.GetPosition());
    // The cost depends on the straight distance and the ship's own usage percentage. It is needed
    // before the command is complete, because the tick to schedule on is worked out from it.
    const int32_t cost =
        Tables().Globals.GetHydrogenCostToTravelDistance(distance, ship->GetBattleshipData()->HydroUsePct);
    const auto command = std::make_shared<LogicCommandMoveBattleship>(destination.ObjectID);
    command->FutureTickToScheduleOn =
        LogicCommandActivateModule::Client_CalculateFutureTickForCommandToSucceed(*ship, cost);
    // When sending fails, the mode, the ship's view and the pending hydro stay untouched, so the
    // caller can treat false as nothing having happened.
    if (!ClientApplication::Instance->SendClientCommand(command)) {
        return false;
    }
    SetMovementModeActive(false);
    OwnShipView()->OnMoveCommandSent(navPoint.GetNode().WorldPosition());
    AddPendingHydro(cost);
    return true;
}
