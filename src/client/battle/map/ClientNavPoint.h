#pragma once

#include "client/battle/view/ClientObject.h"

namespace engine {
class Label;
class Particles;
class Sprite;
} // namespace engine

class ClientBattleship;
class LogicNavPoint;
class ZoomScaler;

/// A place that battleships can move to, with what the move costs the local ship and any relic that lies there.
class ClientNavPoint : public ClientObject {
public:
    /// The one under the finger while a move is dragged.
    static inline engine::Handle<ClientNavPoint> CurrentHover;

    engine::Handle<engine::Node> RelicIcon;
    engine::Handle<engine::Sprite> Regular;
    engine::Handle<engine::Sprite> MoveDisabled;
    engine::Handle<engine::Label> CostDisplay;
    engine::Handle<engine::Sprite> HydroIcon;
    engine::Handle<ZoomScaler> SelectionScaler;
    engine::Handle<engine::Particles> Glow;

    /// The view of a nav point; empty when it has none.
    static engine::Handle<ClientNavPoint> Of(const LogicNavPoint& navPoint);

    void SetLogicGameObject(LogicGameObject& object) override;
    /// As of the last UpdateMovementVisibility.
    int32_t MoveCost() const { return m_moveCost; }

    /// The ship is the local player's, and may be null.
    void UpdateMovementVisibility(bool showCost, const ClientBattleship* ship);
    void GlowInstantly(bool on);

    void GetBoundsGrowFactors(float& min, float& max) const override;
    void OnRelicSpawned() override { RefreshRelic(); }
    void OnRelicRemoved() override { RefreshRelic(); }

protected:
    void OnStarted() override;

private:
    void RefreshRelic();
    void ShowAffordable(bool affordable);
    void ShowCost(float alpha);
    void HideCost();

    LogicNavPoint* m_navPoint = nullptr;
    int32_t m_moveCost = 0;
};
