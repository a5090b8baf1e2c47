/*
 * Runs the button that sends the player's ship to a new place, by click or by drag.
 * InitializeMoveButton ties it to the LevelUI, and SetPlayerShip supplies the model that Update
 * animates, so both must have run before Update finds an own ship. Update compares the ship's
 * movement with m_enabled and switches the look when they disagree. Clicks toggle the movement
 * mode in LevelUI, while drags turn it on and hand each event to LevelUI.
 */
#include "client/battle/hud/actions/MoveButton.h"

#include "Logic/data/simulation/LogicBattleshipData.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/hud/actions/MovePlacementGhost.h"
#include "client/battle/ships/BattleshipModel.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/ships/RouteIndicator.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/LevelAssets.h"
#include "client/battle/view/ViewUtils.h"
#include "client/shell/ShellUtils.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(MoveButton, AllObjectsExceptBorder, ButtonImage, AvailableProgress, MoveIndicator, SelectedFrame,
                 ShipRenderer);

namespace {

constexpr engine::Color kBrightRouteColor{0.5f, 0.5f, 0.5f, 0.75f};
constexpr engine::Color kDimRouteColor{0.5f, 0.5f, 0.5f, 0.25f};
constexpr float kImageFadeSeconds = 0.05f;
// The two snap distances differ because alpha runs between 0 and 1 but the ship's scale between 30
// and 50.
constexpr float kImageFadeSnap = 0.01f;
constexpr float kShipScaleSeconds = 0.4f;
constexpr float kShipScaleSnap = 0.1f;

} // namespace

// Without waypoints no route indicator is created, which is why the route methods test for it.
bool MoveButton::InitializeMoveButton(LevelUI& levelUI) {
    m_levelUI = levelUI;
    SetActive(levelUI.GetLogicLevel().HasWaypoints());
    if (IsActive()) {
        // Among the ghosts, since below the interface it would be drawn in pixels and not on the map.
        m_routeIndicator = engine::Instantiate<RouteIndicator>(LevelAssets::Current().RoutePrefab,
                                                               levelUI.GetLevel().GetPlacementGhostsRoot());
    }
    return IsActive();
}

void MoveButton::SetPlayerShip(const ClientBattleship& view) {
    const auto model = ShellUtils::SpawnShipOverUI(view.GetShip().GetBattleshipData()->Model, *ShipRenderer,
                                                   ShipRenderer->GetNode(), SHIP_SCALE_NOT_MOVING, false);
    m_shipModel = model->GetInChildren<BattleshipModel>();
    m_shipModel->SetPlayerColor(view.PlayerColor());
    // Needs m_shipModel, so it comes after the model is spawned. It starts the button in the look
    // of a resting ship, and the next Update corrects that if the ship is moving.
    ShowMoving(false);
}

bool MoveButton::CanStartMoving() const {
    const LogicBattleship* ship = m_levelUI ? m_levelUI->OwnShip() : nullptr;
    return ship && ship->GetMoveScript().CanStartMoving();
}

void MoveButton::Update() {
    const LogicBattleship* ship = m_levelUI ? m_levelUI->OwnShip() : nullptr;
    if (!ship) {
        return;
    }
    const bool isMoving = ship->GetMoveScript().IsMovingToNewDestination();
    // m_enabled holds the opposite of moving, so equal values mean that the state has just
    // changed. ShowMoving then flips m_enabled, which keeps this from running each frame.
    if (isMoving == m_enabled) {
        ShowMoving(isMoving);
    }
    if (isMoving) {
        ShowProgress(*ship);
    }
    UpdateRise(isMoving || m_selected);
    PlaceDragRoot(1);
    // The image fades out under way and back in at rest. Alpha and scale each keep a speed field
    // of their own, as both glides carry on from frame to frame.
    ButtonImage->SetAlpha(engine::Glide(ButtonImage->Color.a, m_enabled ? 1 : 0, m_imageAlphaMoveSpeed,
                                        kImageFadeSeconds, kImageFadeSnap));
    m_shipScale = engine::Glide(m_shipScale, isMoving ? SHIP_SCALE_MOVING : SHIP_SCALE_NOT_MOVING, m_shipScaleSpeed,
                                kShipScaleSeconds, kShipScaleSnap);
    m_shipModel->GetNode().SetScale(m_shipScale);
}

void MoveButton::ShowMoving(bool isMoving) {
    m_enabled = !isMoving;
    MoveIndicator->SetActive(isMoving);
    // Clears the progress of the last journey. If the ship is moving, ShowProgress sets the real
    // value in the same Update.
    AvailableProgress->FillAmount = 0;
    SetShown(m_shipModel->EnginesFx, isMoving);
}

// Measures progress by the straight distance still to go. With 100 left of a total of 400, the
// fill is 0.75. The clamp keeps it at 0 if the distance left is greater than the total.
void MoveButton::ShowProgress(const LogicBattleship& ship) {
    const LogicMovementScriptBattleship& move = ship.GetMoveScript();
    const int32_t distanceLeft = LogicVector2::Distance(ship.GetPosition(), move.GetMoveTarget());
    AvailableProgress->FillAmount = engine::Clamp01(1 - Ratio(distanceLeft, move.GetLastTotalMoveDistance()));
}

void MoveButton::SetSelected(bool selected) {
    m_selected = selected;
    SelectedFrame->SetActive(selected);
    m_levelUI->UpdateHighlightsImmediately();
}

void MoveButton::SetMoveButtonInSlotVisible(bool visible) {
    for (const auto& object : AllObjectsExceptBorder) {
        object->SetActive(visible);
    }
}

void MoveButton::SetMovePosition(engine::Vec2 position, ClientBattleship* view, bool brighter,
                                 ClientNavPoint* pendingNavpoint) {
    if (view && m_routeIndicator) {
        m_routeIndicator->SetRoute(view->GetBattleshipPositionOrMoveToTarget(), position,
                                   brighter ? kBrightRouteColor : kDimRouteColor, view, pendingNavpoint);
    } else {
        HideRoute();
    }
}

void MoveButton::HideRoute() {
    if (m_routeIndicator) {
        m_routeIndicator->HideRoute();
    }
}

void MoveButton::OnPointerClick(const engine::Pointer& event) {
    if (event.IsPrimary()) {
        OnClick();
    }
}

void MoveButton::OnClick() {
    // LevelUI gets the first say, and a true result means that the click is used up.
    if (m_levelUI->OnMoveButtonClicked()) {
        return;
    }
    // Movement mode can be left at any time, but entered only while the ship is able to start
    // moving.
    if (m_levelUI->IsMovementModeActive() || CanStartMoving()) {
        m_levelUI->SetMovementModeActive(!m_levelUI->IsMovementModeActive());
    }
}

void MoveButton::OnInitializePotentialDrag(const engine::Pointer& event) {
    if (event.IsPrimary()) {
        m_dragCancelled = false;
    }
}

void MoveButton::OnDrag(const engine::Pointer& event) {
    if (!event.IsPrimary() || m_dragCancelled) {
        return;
    }
    if (!CanStartMoving()) {
        // The ship may have set off or been lost in the middle of this drag.
        if (IsDragging()) {
            m_levelUI->CancelAllPendingDrags();
        }
        CancelDrag();
        return;
    }
    m_levelUI->MoveGhost->ShowAt(event.Position);
    m_levelUI->SetMovementModeActive(true);
    m_levelUI->MoveDragPointerId = event.Id;
    // kNoSlot marks the drag as a move and not as that of a module.
    m_levelUI->ProcessDrag(event, LevelUI::kNoSlot);
    FollowPointer(event);
}

void MoveButton::OnEndDrag(const engine::Pointer& event) {
    if (!event.IsPrimary()) {
        return;
    }
    // Hidden for a cancelled drag too, and before ProcessDragEnded, so that whatever that call
    // shows on the ghost is not hidden again here.
    m_levelUI->MoveGhost->SetActive(false);
    if (!m_dragCancelled) {
        m_levelUI->ProcessDragEnded(event);
        StopDragging();
    }
}

// Brings back the contents of the slot and blocks the rest of the drag until the next press clears
// the flag.
void MoveButton::CancelDrag() {
    SetMoveButtonInSlotVisible(true);
    m_dragCancelled = true;
    StopDragging();
}
