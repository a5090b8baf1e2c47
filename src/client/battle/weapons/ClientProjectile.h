#pragma once

#include "client/battle/view/ClientObject.h"

namespace engine {
class Sound;
}

class LogicProjectile;
class LogicProjectileData;
class ProjectileModel;

/// Shows a shot. Shots are too fast to move only once a tick, so between ticks it flies on by itself. When the shot is
/// gone, the view keeps its model and waits in its level's pool for the next shot of that kind.
class ClientProjectile : public ClientObject {
public:
    engine::Handle<engine::Node> ProjectileModelRoot;

    void SetLogicGameObject(LogicGameObject& object) override;
    const std::string& GetModelName() const { return m_modelName; }
    void PlayLaunchSound();

    void OnImpact(int32_t maxRange) override;
    void UpdateClientPrediction(LogicVector2 currentPos, LogicVector2 nextTickPosition) override;

protected:
    void Update() override;
    void OnLogicObjectDestroyed() override;

private:
    void Initialize();
    void TurnToHeading();

    LogicProjectile* m_projectile = nullptr;
    /// Null for a turret's shot.
    const LogicProjectileData* m_projectileData = nullptr;
    engine::Handle<ProjectileModel> m_model;
    std::string m_modelName;
    const engine::Sound* m_launchSfx = nullptr;
    const engine::Sound* m_impactSfx = nullptr;

    bool m_usePrediction = false;
    engine::Vec2 m_predictionMoveSpeed{0};
    engine::Vec2 m_predictionCurrentPos{0};
};
