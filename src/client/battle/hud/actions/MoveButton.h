#pragma once

#include <vector>

#include "client/battle/hud/actions/ActionButton.h"

namespace engine {
class Image;
}

class BattleshipModel;
class ClientBattleship;
class ClientNavPoint;
class LogicBattleship;
class RenderObjectOverUI;
class RouteIndicator;

/// A small model of the own ship, which is dragged to a nav point to move there. While the ship is under way, the
/// button shows how far it has come.
class MoveButton : public ActionButton, public engine::ClickHandler {
public:
    static constexpr float SHIP_SCALE_NOT_MOVING = 30;
    static constexpr float SHIP_SCALE_MOVING = 50;

    std::vector<engine::Handle<engine::Node>> AllObjectsExceptBorder;
    engine::Handle<engine::Image> ButtonImage;
    engine::Handle<engine::Image> AvailableProgress;
    engine::Handle<engine::Node> MoveIndicator;
    engine::Handle<engine::Node> SelectedFrame;
    engine::Handle<RenderObjectOverUI> ShipRenderer;

    /// In a level without nav points, hides the button and says no.
    bool InitializeMoveButton(LevelUI& levelUI);
    void SetPlayerShip(const ClientBattleship& view);

    bool CanStartMoving() const;
    void SetSelected(bool selected);
    void SetMoveButtonInSlotVisible(bool visible);
    /// Shows the route that the ship would take; none without a ship.
    void SetMovePosition(engine::Vec2 position, ClientBattleship* view, bool brighter, ClientNavPoint* pendingNavpoint);
    void HideRoute();
    void CancelDrag();
    void OnClick();

    void OnPointerClick(const engine::Pointer& event) override;
    void OnInitializePotentialDrag(const engine::Pointer& event) override;
    void OnDrag(const engine::Pointer& event) override;
    void OnEndDrag(const engine::Pointer& event) override;

protected:
    void Update() override;

private:
    void ShowMoving(bool isMoving);
    void ShowProgress(const LogicBattleship& ship);

    engine::Handle<RouteIndicator> m_routeIndicator;
    engine::Handle<BattleshipModel> m_shipModel;
    /// The ship is at rest.
    bool m_enabled = true;
    float m_shipScale = SHIP_SCALE_NOT_MOVING;
    float m_shipScaleSpeed = 0;
    float m_imageAlphaMoveSpeed = 0;
};
