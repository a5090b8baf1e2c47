#pragma once

#include "engine/scene/Component.h"

class ClientBattleship;
class LogicEffectArea;

/// Something that travels from a ship to the area that the ship has placed, while that area arms.
class AOEAnimation : public engine::Component {
public:
    virtual void InitializeAnimation(const LogicEffectArea& area, const ClientBattleship& spawningShip);
    /// From 0 as the area is placed to 1 when it is armed.
    virtual void SetSpawningNormFactor(float /*t*/) {}

protected:
    const LogicEffectArea* m_effectArea = nullptr;
};

/// A bomb that flies in a straight line, and arrives just as the area is armed.
class NuclearBombAnimation : public AOEAnimation {
public:
    void InitializeAnimation(const LogicEffectArea& area, const ClientBattleship& spawningShip) override;
    void SetSpawningNormFactor(float t) override;

private:
    engine::Vec2 m_initialPos{0};
    engine::Vec2 m_targetPos{0};
};
