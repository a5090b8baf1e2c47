#pragma once

#include <cstdint>
#include <memory>

#include "Logic/level/combat/ILogicTurretListener.h"
#include "Logic/math/LogicVector2.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
} // namespace engine

class DirectDamageModel;
class LogicGameObject;
class LogicOwnedTurretInfo;
class LogicTurret;
class LogicTurretValues;

/// One turret on a battleship's model. In a level it follows its turret's target; in the hangar it stands still.
class TurretModel : public engine::Component, public ILogicTurretListener {
public:
    /// Where a turret sits on its ship, and the node that collects that ship's firing arcs.
    struct Mount {
        engine::Node& Slot;
        LogicVector2 Position;
        float Angle;
        engine::Node& VizRoot;
    };

    engine::Handle<engine::Node> ModelRoot;
    engine::Handle<engine::Node> DisabledIndicator;
    engine::Handle<engine::Node> AttackBoostIndicator;

    static engine::Handle<TurretModel> CreateTurretModel(LogicTurret& turret, const Mount& mount);
    static engine::Handle<TurretModel> CreateTurretModel(const LogicOwnedTurretInfo& turret, const Mount& mount);
    /// The firing arc, as a fan between the least and the greatest range.
    static void CreateVizMesh(const LogicTurretValues& stats, const Mount& mount);
    static engine::Vec2 GetRadialCoord(float radius, float degrees);

    /// Null in the hangar.
    const LogicTurret* GetTurret() const { return m_turret.get(); }
    void SetPlayerColor(engine::Color color);
    void SetHighlighted(bool highlighted);
    void PlayFiringAnimation();

    void SetDisabledIndicatorVisible(bool visible) override;
    void SetAttackBoostIndicatorVisible(bool visible) override;

protected:
    void Update() override;
    void OnDestroyed() override;

private:
    static engine::Handle<TurretModel> CreateModels(const LogicTurretValues& stats, const Mount& mount);
    void SetTurret(LogicTurret& turret, const Mount& mount);
    void SetTurretModelOnly(const LogicTurretValues& stats, const Mount& mount);
    void AimAt(const LogicGameObject& target);
    void TurnTowardsWantedAngle();

    /// Shares ownership of the turret's ship.
    std::shared_ptr<LogicTurret> m_turret;
    engine::Handle<engine::Animator> TurretAnimator;
    engine::Handle<DirectDamageModel> m_beamModel;
    /// In degrees from the ship's nose.
    float m_restAngle = 0;
    float m_turretAngle = 0;
    float m_targetTurretAngle = 0;
    float m_turretVelocity = 0;
};
