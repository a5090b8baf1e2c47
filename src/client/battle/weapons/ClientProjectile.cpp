/*
 * Binds a shot of the simulation to a reusable view and moves it in one of two ways. Without a
 * prediction, Update puts the node on the logic position; after UpdateClientPrediction, it
 * advances the node at a fixed speed until the next prediction corrects it. When the shot ends,
 * the view drops it and goes back to the pool with its model, so binding resets what the last shot
 * left behind.
 */
#include "client/battle/weapons/ClientProjectile.h"

#include "Logic/data/simulation/LogicProjectileData.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicProjectile.h"
#include "Logic/math/LogicTime.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/ViewUtils.h"
#include "client/battle/weapons/ProjectileModel.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

ENGINE_COMPONENT(ClientProjectile, ProjectileModelRoot);

void ClientProjectile::SetLogicGameObject(LogicGameObject& object) {
    ClientObject::SetLogicGameObject(object);
    m_projectile = &dynamic_cast<LogicProjectile&>(object);
    m_projectileData = m_projectile->GetProjectileData();
    m_launchSfx = LoadSfx(m_projectile->GetLaunchSfx());
    m_impactSfx = LoadSfx(m_projectile->GetImpactSfx());
    Initialize();
}

void ClientProjectile::Initialize() {
    // A reused view keeps the model it has, so it must only be given shots with the same model
    // name.
    if (!m_model) {
        m_modelName = m_projectile->GetModel();
        m_model = engine::Instantiate<ProjectileModel>("projectiles/" + m_modelName, ProjectileModelRoot);
    }
    m_model->SetPlayerColor(GetOwnerColor());
    SetShown(m_model->CriticalDamageIndicator, m_projectile->IsCritical());
    SetShown(m_model->StunIndicator, m_projectile->IsStunning());
    MoveToLogicPosition();
    // Has to follow the move, or a reused trail would stretch from the last shot's end to this
    // one's start.
    m_model->ResetTrails();
    TurnToHeading();
}

void ClientProjectile::UpdateClientPrediction(LogicVector2 currentPos, LogicVector2 nextTickPosition) {
    constexpr int32_t kMillisecondsPerSecond = 1000;
    m_usePrediction = true;
    m_predictionCurrentPos = ToWorld(currentPos);
    // One tick's step scaled to a second: if a tick lasted 50 ms, a step of 0.5 would give 0.5 *
    // 1000 / 50 = 10 units a second.
    m_predictionMoveSpeed = (ToWorld(nextTickPosition) - m_predictionCurrentPos) *
                            Ratio(kMillisecondsPerSecond, LogicTime::MillisecondsPerTick);
    GetNode().SetLocalPosition(m_predictionCurrentPos);
}

void ClientProjectile::Update() {
    if (!m_projectile) {
        return;
    }
    if (!m_usePrediction) {
        MoveToLogicPosition();
    } else if (m_projectile->GetLevel()->MatchEnded()) {
        m_usePrediction = false;
    } else {
        m_predictionCurrentPos += m_predictionMoveSpeed * engine::Time::Delta();
        GetNode().SetLocalPosition(m_predictionCurrentPos);
    }
    TurnToHeading();
}

void ClientProjectile::TurnToHeading() {
    if (m_model->OrientTowardsMoveDirection) {
        m_model->GetNode().SetRotation(ToDegrees(m_projectile->HeadingAngleFP()));
    }
}

void ClientProjectile::PlayLaunchSound() {
    // The volume is a percentage, so 60 plays at 0.6. Without a data row, or at 0 or below, the
    // sound plays at 1.
    const bool hasVolume = m_projectileData && m_projectileData->sfx_volume > 0;
    PlaySfxAt(m_launchSfx, GetNode(), hasVolume ? Ratio(m_projectileData->sfx_volume, 100) : 1);
}

void ClientProjectile::OnImpact(int32_t maxRange) {
    if (maxRange > 0) {
        PlayEffectWithAOEScale(m_projectile->GetImpactFx(), maxRange);
    } else {
        SpawnFx(m_projectile->GetImpactFx());
    }
    PlaySfxAt(m_impactSfx, GetNode());
}

void ClientProjectile::OnLogicObjectDestroyed() {
    m_usePrediction = false;
    // Makes Update return early while the view waits in the pool.
    m_projectile = nullptr;
    // The spent shot must not reach this view again, which may be showing another by then.
    ReleaseLogicGameObject();
    if (const auto level = GetLevelView(); level && !GetNode().IsDoomed()) {
        level->ProjectileCache.Free(*this);
    } else {
        DestroyNode();
    }
}
