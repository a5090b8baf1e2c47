#pragma once

#include "client/battle/hud/actions/PlacementGhost.h"

class ClientBattleship;

/// A faint copy of the own ship, standing where a move would take it.
class MovePlacementGhost : public PlacementGhost {
public:
    bool HasGhost() const { return m_ghost; }
    void CreateGhost(const ClientBattleship& view, engine::Node& worldRoot);
    void SetWorldPos(engine::Vec2 worldPosition);
    void ShowShipComingFrom(engine::Vec2 origin);
    void HideShip();
    void OnPlacementComplete();

private:
    engine::Handle<engine::Node> m_ghost;
};
