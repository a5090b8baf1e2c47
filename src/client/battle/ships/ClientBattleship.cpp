/*
 * Keeps the view of a battleship in step with its logic object. SetLogicGameObject has to come
 * first: it stores the ship and its data, then builds the model that the colour, selection and
 * event methods use. From then on Update polls the ship for position, heading, route, engine
 * sound, health and shield, and before that it returns at once. One-off events such as damage or a
 * shot don't go through Update but are passed straight to the model or the health bar.
 */
#include "client/battle/ships/ClientBattleship.h"

#include <algorithm>

#include "Logic/data/simulation/LogicBattleshipData.h"
#include "Logic/data/simulation/LogicPassiveAbilityData.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"
#include "client/battle/ships/BattleshipModel.h"
#include "client/battle/ships/HealthBar.h"
#include "client/battle/ships/RouteIndicator.h"
#include "client/battle/view/LevelAssets.h"
#include "client/battle/view/ViewUtils.h"
#include "client/shell/Main.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/SFXManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

ENGINE_COMPONENT(ClientBattleship, m_Healthbar, ModelRoot, EngineAudio, OwnerMarker);

namespace {
constexpr engine::Vec3 kBattleshipBarPosition{0, -1.7f, -1};
constexpr engine::Vec2 kBattleshipBarSize{3, 0.2f};
constexpr float kPendingRouteAlpha = 0.25f;
/// In lengths of the hull.
constexpr float kSmallestOwnerMarker = 1.1f;
} // namespace

void ClientBattleship::SetLogicGameObject(LogicGameObject& object) {
    ClientObject::SetLogicGameObject(object);
    // The cast is to a reference, so an object of another kind throws std::bad_cast instead of
    // leaving a null ship.
    m_ship = &dynamic_cast<LogicBattleship&>(object);
    m_data = m_ship->GetBattleshipData();
    // Reads both m_ship and m_data, so it can't move above them.
    Initialize();
    m_engineStartSound = LoadSfx(m_data->sfx_startengine);
    m_engineStopSound = LoadSfx(m_data->sfx_stopengine);
    m_engineRunningSound = LoadSfx(m_data->sfx_enginerunning);
    m_destroySound = LoadSfx(m_data->sfx_destroy);
    // Starting from the ship's present state keeps a ship that is already under way from playing
    // its start sound; the first Update goes straight to the running loop.
    m_wasMovingLastFrame = m_ship->GetMoveScript().IsMovingToNewDestination();
}

void ClientBattleship::Initialize() {
    m_model = engine::Instantiate<BattleshipModel>("battleships/" + m_data->Model, ModelRoot);
    m_model->SetBattleship(*this);
    const float markerSize = m_model->ShipSprite->LocalBounds().height * kSmallestOwnerMarker;
    // Makes the ring at least 1.1 hull lengths high but never shrinks it. With a ring 5 high, a
    // hull of 10 gives 11 / 5 = 2.2, while a hull of 4 gives 0.88, which is raised to 1.
    OwnerMarker->GetNode().SetScale(std::max(markerSize / OwnerMarker->LocalBounds().height, 1.0f));
    // Hangs on the ship's own node and not on ModelRoot, so the heading doesn't turn it.
    m_routeIndicator = engine::Instantiate<RouteIndicator>(LevelAssets::Current().RoutePrefab, &GetNode());
    TurnToHeading();
    m_Healthbar->SetPositionAndSize(kBattleshipBarPosition, kBattleshipBarSize.x, kBattleshipBarSize.y);
    // Upgrade levels count from 0 and are shown from 1.
    m_Healthbar->SetUnitLevel(m_ship->ShipUpgradeLevel + 1);
    UpdateShieldDisplay();
}

void ClientBattleship::SetPlayerColor(engine::Color color) {
    m_playerColor = color;
    m_model->SetPlayerColor(color);
    m_Healthbar->SetColor(color);
    OwnerMarker->Color = color;
}

void ClientBattleship::SetSelected(bool selected) {
    m_model->SetTurretVizVisible(selected);
    m_Healthbar->m_selected = selected;
}

void ClientBattleship::PlayJumpInAnimation() {
    m_model->PlayJumpInAnimation();
}

// Only notes the order; UpdateRoute draws it. A further order replaces the destination and starts
// the time afresh.
void ClientBattleship::OnMoveCommandSent(engine::Vec2 destination) {
    m_pendingMovePos = destination;
    m_pendingMoveCommandTimer = MaxTimeToShowPendingMoveCommand;
}

// Goes by the logic's movement alone: an order that was sent but has not taken effect still yields
// the present position.
engine::Vec2 ClientBattleship::GetBattleshipPositionOrMoveToTarget() const {
    const LogicMovementScriptBattleship& script = m_ship->GetMoveScript();
    return script.IsMovingToNewDestination() ? ToWorld(script.GetMoveTarget())
                                             : engine::Vec2(GetNode().WorldPosition());
}

void ClientBattleship::Update() {
    if (!m_ship) {
        return;
    }
    MoveToLogicPosition();
    TurnToHeading();
    UpdateRoute();
    UpdateEngineSound(m_ship->GetMoveScript().IsMovingToNewDestination());
    m_Healthbar->SetNormalizedHealth(Ratio(m_ship->CurrentHP(), m_ship->MaxHP()));
    m_Healthbar->SetHealthText(m_ship->CurrentHP());
    UpdateShieldDisplay();
}

void ClientBattleship::TurnToHeading() {
    ModelRoot->SetRotation(ToDegrees(m_ship->GetMoveScript().HeadingAngleFP()));
}

void ClientBattleship::UpdateRoute() {
    const LogicMovementScriptBattleship& script = m_ship->GetMoveScript();
    const engine::Vec2 position = GetNode().WorldPosition();
    if (script.IsMovingToNewDestination()) {
        // Without this, a leftover pending route would show again once the ship arrives.
        m_pendingMoveCommandTimer = 0;
        m_routeIndicator->SetRoute(position, ToWorld(script.GetMoveTarget()), m_playerColor);
        // During a teleport the indicator shows its progress, converted from fixed point: half of
        // kOneFP becomes 0.5.
        if (script.IsTeleporting()) {
            m_routeIndicator->SetCustomTimerIndicator(Ratio(script.GetTeleportPctFP(), LogicMath::kOneFP));
        }
        return;
    }
    // A sent move shows until the ship sets off, and goes in the frame in which its time runs out.
    m_pendingMoveCommandTimer = std::max(m_pendingMoveCommandTimer - engine::Time::UnscaledDelta(), 0.0f);
    // The timer runs on unscaled time, so a slowed or halted game doesn't prolong the faint route.
    if (m_pendingMoveCommandTimer > 0) {
        m_routeIndicator->SetRoute(position, m_pendingMovePos,
                                   Main::Instance->BluePreset_Light.WithAlpha(kPendingRouteAlpha));
    } else {
        m_routeIndicator->HideRoute();
    }
}

void ClientBattleship::UpdateEngineSound(bool isMoving) {
    if (isMoving) {
        if (!m_wasMovingLastFrame) {
            Sfx().Play3DSFX(m_engineStartSound, EngineAudio, GetNode().WorldPosition());
        }
        // The loop waits until the source is silent, so a start sound playing on it is heard to
        // its end.
        if (!EngineAudio->IsPlaying()) {
            Sfx().PlayLooping(m_engineRunningSound, EngineAudio);
        }
    } else if (EngineAudio->IsPlaying() && EngineAudio->Clip != m_engineStopSound) {
        // Clip doubles as the mark that stopping has begun. Once it holds the stop sound, later
        // frames skip this branch and don't restart the sound while it plays.
        EngineAudio->Stop();
        EngineAudio->Clip = m_engineStopSound;
        Sfx().Play3DSFX(m_engineStopSound, EngineAudio, GetNode().WorldPosition());
    }
    // Has to come last, as the start sound depends on the previous frame's value.
    m_wasMovingLastFrame = isMoving;
}

void ClientBattleship::UpdateShieldDisplay() {
    const LogicPassiveAbilityData* ability = m_data->PassiveAbility;
    if (ability && !ability->ShieldMaxHP.empty()) {
        // Whole division drops the fraction, so a shield of 0.9 points counts as 0 in both the bar
        // and the text.
        const int32_t shield = m_ship->GetShieldHPFP() / LogicMath::kOneFP;
        // The table needs an entry for the ship's upgrade level, since at() throws for an index
        // beyond its end.
        m_Healthbar->SetNormalizedShield(Ratio(shield, ability->ShieldMaxHP.at(m_ship->ShipUpgradeLevel)));
        m_Healthbar->SetShieldText(shield);
    }
}

void ClientBattleship::OnLogicObjectDestroyed() {
    PlaySfxAt(m_destroySound, GetNode());
    DestroyNode();
    m_model->ReparentDestroyAnimation();
}

void ClientBattleship::OnHealthChanged(int32_t damage) {
    m_model->OnHealthChanged(damage);
}

void ClientBattleship::SetAttackBoostIndicatorVisible(bool visible) {
    SetShown(m_Healthbar->AttackBoostIndicator, visible);
}

void ClientBattleship::SetDisabledIndicatorVisible(bool visible) {
    SetShown(m_Healthbar->DisabledIndicator, visible);
}

void ClientBattleship::SetDecayIndicatorVisible(bool visible) {
    SetShown(m_Healthbar->DecayIndicator, visible);
}

void ClientBattleship::OnProjectileFired(int32_t turretIndex) {
    m_model->PlayTurretFiringAnimation(turretIndex);
}

void ClientBattleship::SetPassiveAbilityWarmupFxVisible(bool visible) {
    m_model->SetPassiveAbilityWarmupFxVisible(visible);
}

void ClientBattleship::OnFixedFighterLaunched() {
    m_model->OnFixedFighterLaunched();
}
