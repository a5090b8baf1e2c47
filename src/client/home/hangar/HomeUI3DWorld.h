#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class BattleshipModel;
class LogicBattleshipData;
class LogicOwnedShipInfo;

/// The shipyard behind the home screen's pages: the scenery of the player's zone and the selected battleship. The
/// camera pans as the pages slide, and rises with the ship into hyperspace while a match is being found.
class HomeUI3DWorld : public engine::Component {
public:
    static constexpr float matchmaking_ship_y = 2000;
    static constexpr float ShipDefaultZoom = 1;
    static constexpr float TurretSelectionShipZoom = 1.25f;
    static constexpr float CameraAnimTimeDelta = 0.07f;
    /// A shade quicker than the camera, so that the ship surges ahead before it settles.
    static constexpr float ShipAnimTimeDelta = 0.0699f;

    static inline engine::Handle<HomeUI3DWorld> Instance;

    /// Where the game camera must stand in this frame.
    engine::Vec3 CameraPos{0};
    /// The turret slot that the camera closes in on, or -1.
    int SelectedTurretSlotIdx = -1;
    /// How far the pages slide while the camera pans by one unit.
    float CameraParallaxHorizMoveFactor = 1000;

    static engine::Camera& Camera();

    /// Zones count from 1.
    void SetZone(int zone);
    void RecreateZoneVisuals();

    /// A new model always has its turrets fitted.
    void SetBattleship(const LogicOwnedShipInfo& shipInfo, bool updateTurrets);
    void HideShipModelUntilNextRefresh() { m_hideUntilNextUpdate = true; }
    void PlayJumpAnimationOnShip();
    /// Hyperspace takes the place of the scenery, the pages and the footer.
    void SetHyperspaceVisible(bool visible);
    void SetTurretsVisibleOnSelected(bool visible);
    engine::Handle<BattleshipModel> GetModel() const { return m_model; }
    /// The zero point when there is no such slot.
    engine::Vec2 GetTurretSlotScreenSpacePos(int slotIdx) const;

protected:
    void OnCreated() override;
    void Update() override;
    /// After the pages have moved, and before the camera takes its place.
    int UpdateOrder() const override { return -10; }

private:
    void ReplaceModel(const LogicBattleshipData& shipData);
    engine::Handle<engine::Node> TurretSlot(int slotIdx) const;
    engine::Vec3 TargetCameraPos(bool isMatchmaking) const;
    void MoveCamera(bool isMatchmaking);
    void MoveShip(bool isMatchmaking);
    void Zoom();

    int m_zone = -1;
    engine::Handle<engine::Node> m_backgroundObj;
    engine::Handle<engine::Node> m_sceneRoot;
    engine::Handle<BattleshipModel> m_model;
    std::string m_bsModel;
    engine::Handle<engine::Node> m_hyperspace;
    bool m_hideUntilNextUpdate = false;
    bool m_inHyperSpace = false;
    engine::Vec3 m_cameraVelocity{0};
    float m_shipVelocity = 0;
    float m_zoomVelocity = 0;
};
