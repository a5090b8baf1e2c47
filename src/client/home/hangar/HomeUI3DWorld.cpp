/*
 * Loads the zone's scenery and the ship's model, and moves camera, ship and zoom a step further in
 * each frame. The setters swap nodes or store state, and Update turns that state into motion:
 * first the camera, then the ship, then the scale. Matchmaking sends camera and ship up to the
 * same height, and a selected turret slot replaces the camera's usual target. After creation the
 * camera's node is not moved here: the result is left in CameraPos.
 */
#include "client/home/hangar/HomeUI3DWorld.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/inventory/LogicShipManager.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/ships/BattleshipModel.h"
#include "client/battle/view/LevelAssets.h"
#include "client/home/HomeUI.h"
#include "client/home/HomeUINavFooter.h"
#include "client/home/hangar/HomeUIBackgroundObject.h"
#include "client/home/header/HomeUIHeader.h"
#include "client/shell/Main.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/tools/debug/DebugMenu.h"
#include "client/ui/UIAssets.h"
#include "engine/Prelude.h"
#include "engine/render/Camera.h"

ENGINE_COMPONENT(HomeUI3DWorld, CameraParallaxHorizMoveFactor);

namespace {

constexpr engine::Vec3 kFirstShipPosition{0, 0, 100};
constexpr float kShipScale = 0.95f;
/// The camera stands this far right of the ship, which makes room for the page's buttons beside it.
constexpr float kShipyardCameraX = 0.7f;
constexpr float kZoomSnap = 0.01f;

// How far the camera gives way to the open command panel. The value is subtracted from the
// camera's x, so the ship appears further to the right.
float RoomForDebugPanel() {
    constexpr float kRoom = 1.2f;
    const auto menu = DebugMenu::Instance;
    return DebugMenu::EnableDebugMenu() && menu && menu->IsCommandPanelInView() ? kRoom : 0;
}

} // namespace

engine::Camera& HomeUI3DWorld::Camera() {
    return GameCamera::Instance->GetCamera();
}

// The first camera target depends on how far the pages have slid, so the home screen must exist
// before the hangar is created.
void HomeUI3DWorld::OnCreated() {
    Instance = this;
    // The ship hangs below this root, and the scenery below the component's own node. Zoom scales
    // the root, so it enlarges the ship and leaves the scenery as it is.
    m_sceneRoot = engine::Node::Create("ShipyardRoot", &GetNode());
    // The last level may have left the camera anywhere.
    CameraPos = TargetCameraPos(false);
    // MoveCamera starts each step from the node's position, so without this the camera would glide
    // in from its old place.
    Camera().GetNode().SetLocalPosition(CameraPos);
}

void HomeUI3DWorld::SetZone(int zone) {
    // The exchange stores the new zone and compares the old one, so setting the same zone again
    // does not reload the scenery.
    if (std::exchange(m_zone, zone) != zone) {
        RecreateZoneVisuals();
    }
}

void HomeUI3DWorld::RecreateZoneVisuals() {
    const DataTable<LogicZoneData>& zones = Tables().m_lstZones;
    // The table counts from 0 and zones from 1, so zone 3 is row 2.
    const LogicZoneData* found = zones.Find(m_zone - 1);
    if (!found) {
        // The zone comes from the server; one that this client's tables lack gets the nearest scenery they have.
        const int nearest = std::clamp(m_zone, 1, zones.Count());
        engine::LogError("The hangar has no scenery for zone {}: there are {} zones. It shows zone {}.", m_zone,
                         zones.Count(), nearest);
        // With 5 zones in the table, zone 9 becomes zone 5, which is row 4, and zone 0 becomes
        // zone 1, which is row 0.
        found = &zones[nearest - 1];
    }
    const LogicZoneData& zone = *found;
    const std::string& name =
        Main::IsInLandscapeView() ? zone.ShipyardBackground_Landscape : zone.ShipyardBackground_Portrait;
    if (m_backgroundObj) {
        m_backgroundObj->Destroy();
    }
    m_backgroundObj = engine::Instantiate("zones/shipyard/" + name, &GetNode());
    // A background object without a ReferencePos stays where it is, so each one is given the
    // camera's node.
    for (const auto& object : m_backgroundObj->GetAllInChildren<HomeUIBackgroundObject>()) {
        object->ReferencePos = Camera().GetNode();
    }
    // Scenery that is built during matchmaking must start hidden, because SetHyperspaceVisible
    // reached only the scenery of that time.
    m_backgroundObj->SetActive(!m_inHyperSpace);
}

void HomeUI3DWorld::SetBattleship(const LogicOwnedShipInfo& shipInfo, bool updateTurrets) {
    const LogicBattleshipData& shipData = Tables().GetShipByIndex(shipInfo.ShipDataIdx);
    // Ships are told apart by the name of their model. Going from one ship to another with the
    // same model keeps the turrets already fitted, unless updateTurrets is set.
    const bool isNewModel = shipData.Model != m_bsModel;
    if (isNewModel) {
        ReplaceModel(shipData);
    }
    if (isNewModel || updateTurrets) {
        m_model->Shipyard_SetTurrets(shipInfo.InstalledTurretsBySlot, shipData, shipInfo.ShipUpgradeLevel);
    }
    // This ends HideShipModelUntilNextRefresh even when the model stays the same, so a ship that
    // has jumped away can show again in the next Update.
    m_hideUntilNextUpdate = false;
}

void HomeUI3DWorld::ReplaceModel(const LogicBattleshipData& shipData) {
    // The old ship is kept until the new one has taken over its position and the hyperspace node,
    // and is destroyed last.
    const engine::Handle<BattleshipModel> old = m_model;
    m_model = engine::Instantiate<BattleshipModel>("battleships/" + shipData.Model, m_sceneRoot);
    m_bsModel = shipData.Model;
    m_model->SetPlayerColor(LevelAssets::Current().OwnPlayerColor);
    m_model->PrepareForShipyardRender();

    engine::Node& ship = m_model->GetNode();
    // Taking over the position keeps a ship that is swapped during its climb from starting again
    // at the bottom.
    ship.SetLocalPosition(old ? old->GetNode().LocalPosition() : kFirstShipPosition);
    ship.SetScale(kShipScale);
    ShellUtils::AdjustSortingLayerForAllRenderers(ship, Main::BattleshipSortingLayerID, 0);
    if (m_hyperspace) {
        // Hyperspace is a child of the ship and must leave the old one before that is destroyed.
        m_hyperspace->SetParent(&ship);
    }
    if (old) {
        old->DestroyNode();
    }
}

void HomeUI3DWorld::PlayJumpAnimationOnShip() {
    if (!m_model) {
        return;
    }
    // The ship leaves; its surroundings stay until the screen has faded.
    if (m_hyperspace) {
        // As a child of the ship it would vanish when the model is hidden. It moves to the scene
        // root and keeps its place in the world.
        m_hyperspace->SetParent(m_sceneRoot, engine::Keep::World);
    }
    m_model->Shipyard_PlayJumpAnimation();
    HideShipModelUntilNextRefresh();
}

void HomeUI3DWorld::SetHyperspaceVisible(bool visible) {
    m_inHyperSpace = visible;
    m_backgroundObj->SetActive(!visible);
    HomeUI::Instance->SetActive(!visible);
    HomeUI::Instance->Footer->SetActive(!visible);
    // Without a ship there is nothing to attach hyperspace to. The flag is stored all the same,
    // since the camera's target and new scenery go by it.
    if (!m_model) {
        return;
    }
    // It is created when first needed, as a child of the ship so that it rises with it, and is
    // afterwards just switched on and off.
    if (visible && !m_hyperspace) {
        m_hyperspace = engine::Instantiate(UIAssets::HyperspaceBackground, &m_model->GetNode());
    }
    if (m_hyperspace) {
        m_hyperspace->SetActive(visible);
    }
    m_model->SetInHyperspace(visible);
}

void HomeUI3DWorld::SetTurretsVisibleOnSelected(bool visible) {
    if (m_model) {
        m_model->SetTurretVizVisible(visible);
    }
}

engine::Handle<engine::Node> HomeUI3DWorld::TurretSlot(int slotIdx) const {
    // The size is taken as a signed number, so that the comparison with an int is sound. The -1
    // for "no slot" ends here as a null handle, as does any index while there is no model.
    const bool exists = m_model && slotIdx >= 0 && slotIdx < std::ssize(m_model->TurretSlots);
    return exists ? m_model->TurretSlots[static_cast<size_t>(slotIdx)] : nullptr;
}

engine::Vec2 HomeUI3DWorld::GetTurretSlotScreenSpacePos(int slotIdx) const {
    const auto slot = TurretSlot(slotIdx);
    return slot ? Camera().WorldToScreen(slot->WorldPosition()) : engine::Vec2(0);
}

void HomeUI3DWorld::Update() {
    // The hangar follows the home screen out at the end of a frame.
    if (!HomeUI::Instance) {
        return;
    }
    const bool isMatchmaking = HomeUI::Instance->Header->MatchmakingActive;
    MoveCamera(isMatchmaking);
    if (m_model) {
        // Visibility is worked out afresh in each frame: the ship shows on the combat page alone,
        // and not while it is hidden until the next refresh.
        m_model->SetActive(!m_hideUntilNextUpdate && HomeUI::Instance->SelectedIdx() == HomeUI::kCombatPage);
        MoveShip(isMatchmaking);
    }
    Zoom();
}

engine::Vec3 HomeUI3DWorld::TargetCameraPos(bool isMatchmaking) const {
    const engine::Node& camera = Camera().GetNode();
    if (const auto slot = TurretSlot(SelectedTurretSlotIdx)) {
        return {engine::Vec2(slot->WorldPosition()), camera.WorldZ()};
    }
    // With a factor of 1000, pages that have slid by 500 pan the camera by 0.5, which puts it at x
    // 1.2. An open debug panel takes 1.2 off again and brings it back to 0. In hyperspace the 0.7
    // falls away, as the buttons it makes room for are hidden.
    const float pan = HomeUI::Instance->GetXPosNorm() / CameraParallaxHorizMoveFactor;
    return {(m_inHyperSpace ? 0 : kShipyardCameraX) + pan - RoomForDebugPanel(), isMatchmaking ? matchmaking_ship_y : 0,
            camera.LocalPosition().z};
}

void HomeUI3DWorld::MoveCamera(bool isMatchmaking) {
    CameraPos = engine::SmoothDamp(Camera().GetNode().LocalPosition(), TargetCameraPos(isMatchmaking), m_cameraVelocity,
                                   CameraAnimTimeDelta, engine::Time::UnscaledDelta());
    // The height glides on the way up only. When matchmaking ends the camera is back at 0 at once,
    // together with the ship, and clearing the speed keeps the next climb from starting with what
    // was left of this one.
    if (!isMatchmaking) {
        CameraPos.y = 0;
        m_cameraVelocity.y = 0;
    }
}

void HomeUI3DWorld::MoveShip(bool isMatchmaking) {
    engine::Node& ship = m_model->GetNode();
    // This mirrors MoveCamera: both climb to the same height and drop back in the same frame, or
    // the ship would leave the view.
    if (isMatchmaking) {
        ship.SetY(engine::Glide(ship.Y(), matchmaking_ship_y, m_shipVelocity, ShipAnimTimeDelta));
    } else {
        ship.SetY(0);
        m_shipVelocity = 0;
    }
}

void HomeUI3DWorld::Zoom() {
    const float target = SelectedTurretSlotIdx != -1 ? TurretSelectionShipZoom : ShipDefaultZoom;
    // The scale is the same on every axis, so x alone stands for the current zoom.
    m_sceneRoot->SetScale(
        engine::Glide(m_sceneRoot->Scale().x, target, m_zoomVelocity, CameraAnimTimeDelta, kZoomSnap));
}
