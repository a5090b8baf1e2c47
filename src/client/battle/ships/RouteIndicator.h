#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Line;
}

class ClientBattleship;
class ClientNavPoint;

/// The line of a move order. Arrows run along it, unless a bar shows how far the ship is from setting off.
class RouteIndicator : public engine::Component {
public:
    engine::Handle<engine::Line> Line;
    engine::Handle<engine::Line> ArrowLine;
    engine::Handle<engine::Line> HydroReqLine;

    /// With a ship and the nav point that it is to go to, the bar shows how much of the cost the ship has stored.
    void SetRoute(engine::Vec2 start, engine::Vec2 end, engine::Color color, ClientBattleship* ship = nullptr,
                  ClientNavPoint* pendingNavpoint = nullptr);
    void SetCustomTimerIndicator(float fill);
    void HideRoute();

protected:
    void OnCreated() override { HideRoute(); }
    void Update() override { UpdateHydroBar(); }

private:
    void UpdateHydroBar();
    void ShowBar(float fill);

    engine::Handle<ClientBattleship> m_ship;
    engine::Handle<ClientNavPoint> m_pendingNavpoint;
    engine::Vec2 m_start{0};
    engine::Vec2 m_end{0};
};
