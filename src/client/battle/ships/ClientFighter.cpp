/*
 * Shows a logic fighter from launch to destruction. SetLogicGameObject builds the model,
 * indicators and beams, and either keeps the trails off for a pending launch or goes directly to
 * the launched look. Update then follows position, heading and health, and fills the launch timer
 * until the arrival animation can start. Damage, teleports and the end of the launch are handed to
 * the model, weapon updates to the beams, and status marks to the health bar.
 */
#include "client/battle/ships/ClientFighter.h"

#include "Logic/data/simulation/LogicFighterData.h"
#include "Logic/data/simulation/LogicWeaponData.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicMath.h"
#include "client/battle/effects/EffectLifetimes.h"
#include "client/battle/ships/FighterDestinationIndicator.h"
#include "client/battle/ships/FighterModel.h"
#include "client/battle/ships/HealthBar.h"
#include "client/battle/ships/WorldTimer.h"
#include "client/battle/view/LevelAssets.h"
#include "client/battle/view/ViewUtils.h"
#include "client/battle/weapons/DirectDamageModel.h"
#include "client/shell/ShellUtils.h"
#include "engine/render/world/Label.h"
#include "engine/scene/animation/Animator.h"

ENGINE_COMPONENT(ClientFighter, ModelRoot, m_healthbar, m_spawnTimer, m_DestinationIndicator);

namespace {
// In radii of the fighter.
constexpr float kFighterBarY = -1.25f;
constexpr float kSpawnTimerY = 2;
constexpr engine::Vec2 kFighterBarSize{2, 0.4f};
} // namespace

void ClientFighter::SetLogicGameObject(LogicGameObject& object) {
    ClientObject::SetLogicGameObject(object);
    // Throws std::bad_cast if the object is not a fighter.
    m_ship = &dynamic_cast<LogicFighter&>(object);
    m_data = &m_ship->GetFighterData();
    m_model = engine::Instantiate<FighterModel>("fighter/" + m_data->Model, ModelRoot);
    // The model reads the launch ticks through GetShip() in this call, so m_ship must be set by
    // now.
    m_model->SetFighter(*this);
    TurnToHeading();
    SetUpIndicators();
    m_primaryWeaponModel = CreateBeam(m_ship->PrimaryWeapon.get());
    m_secondaryWeaponModel = CreateBeam(m_ship->SecondaryWeapon.get());
    // A fighter with no launch time left gets its launched look here, without waiting for an
    // event.
    if (m_ship->LaunchTimerTicks > 0) {
        m_model->DisableTrails();
    } else {
        OnLaunchCompleted();
    }
    m_destroySfx = LoadSfx(m_data->sfx_destroy);
    m_launchAnimSfx = LoadSfx(m_data->sfx_launchAnim);
}

void ClientFighter::SetUpIndicators() {
    const float radius = ShellUtils::LogicToClientWorldCoordinate(m_data->BoundingCircleRadius);
    // Size and offsets grow with the fighter: a radius of 2 gives bars 4 wide and 0.8 high, with
    // the health bar at y -2.5 and the timer at y 4.
    const engine::Vec2 size = kFighterBarSize * radius;
    m_healthbar->SetPositionAndSize({0, kFighterBarY * radius, -1}, size.x, size.y);
    m_spawnTimer->SetPositionAndSize({0, kSpawnTimerY * radius, -1}, size.x, size.y);

    const engine::Color color = GetOwnerColor();
    m_spawnTimer->SetColor(color);
    m_healthbar->SetColor(color);
    m_DestinationIndicator->SetColor(color);
    m_healthbar->SetUnitLevel(m_ship->ShipUpgradeLevel + 1);
    m_spawnTimer->SetActive(false);
}

// Returns null for an empty weapon slot or a weapon that names no direct model, so users of the
// two beam handles have to test them.
engine::Handle<DirectDamageModel> ClientFighter::CreateBeam(const LogicWeapon* weapon) {
    if (!weapon || weapon->WeaponData().DirectWeaponModel.empty()) {
        return nullptr;
    }
    return engine::Instantiate<DirectDamageModel>("weapons/" + weapon->WeaponData().DirectWeaponModel, &GetNode());
}

void ClientFighter::Update() {
    if (!m_ship) {
        return;
    }
    MoveToLogicPosition();
    TurnToHeading();
    m_healthbar->SetNormalizedHealth(Ratio(m_ship->CurrentHP(), m_ship->MaxHP()));
    // The total is the divisor, so it is tested as well. With 30 of 120 ticks left the timer
    // stands at 1 - 0.25 = 0.75. The return holds back the arrival animation until the launch is
    // over.
    if (m_ship->LaunchTimerTicks > 0 && m_ship->client_TotalLauchTicks > 0) {
        m_spawnTimer->SetNormalizedTime(1 - Ratio(m_ship->LaunchTimerTicks, m_ship->client_TotalLauchTicks));
        return;
    }
    // The animator's enabled state records whether the arrival has been played. Enabling it below
    // keeps the sound from repeating in the next frame, and a model without this animation skips
    // both.
    if (engine::Animator* arrival = m_model->SpawnDoneAnimation; arrival && !arrival->IsEnabled()) {
        PlaySfxAt(m_launchAnimSfx, GetNode());
        arrival->SetEnabled(true);
    }
    m_spawnTimer->SetNormalizedTime(1);
}

void ClientFighter::TurnToHeading() {
    ModelRoot->SetRotation(ToDegrees(m_ship->GetMovementComponent().HeadingAngleFP()));
}

void ClientFighter::OnLogicObjectDestroyed() {
    DestroyNode();
    // Gives the closing effects to the level, so that they can outlast this node.
    m_model->ReparentDestroyAnimation();
    PlaySfxAt(m_destroySfx, GetNode());
}

void ClientFighter::OnStartingTeleport(LogicVector2 destination) {
    m_model->OnStartingTeleport(destination);
}

void ClientFighter::OnHealthChanged(int32_t damage) {
    m_model->OnHealthChanged(damage);
}

void ClientFighter::UpdateDirectWeaponDamage(int32_t amount, LogicVector2 target, int32_t mode, bool isPrimary) {
    // An update for a weapon without a beam is ignored.
    if (DirectDamageModel* beam = isPrimary ? m_primaryWeaponModel : m_secondaryWeaponModel) {
        beam->UpdateVisuals(amount, m_ship->TransformVectorToShipCoords(m_ship->GetFiringPositionLocal(0)), target,
                            mode);
    }
}

void ClientFighter::OnLaunchCompleted() {
    m_model->OnLaunchCompleted();
}

void ClientFighter::OnGameObjectDisabled() {
    // Either beam may be null, depending on the fighter's weapons.
    for (DirectDamageModel* beam : {m_primaryWeaponModel.Get(), m_secondaryWeaponModel.Get()}) {
        if (beam) {
            beam->OnOwnerShipDisabled();
        }
    }
}

void ClientFighter::SetAttackBoostIndicatorVisible(bool visible) {
    SetShown(m_healthbar->AttackBoostIndicator, visible);
}

void ClientFighter::SetDisabledIndicatorVisible(bool visible) {
    SetShown(m_healthbar->DisabledIndicator, visible);
}

void ClientFighter::SetDecayIndicatorVisible(bool visible) {
    SetShown(m_healthbar->DecayIndicator, visible);
}

void ClientFighter::OnHydroProduced(int32_t hydroAmtFP) {
    if (const auto popup = SpawnFx(LevelAssets::Current().HydroProduced.Path)) {
        // Converting to double before dividing keeps the fraction: one and a half times kOneFP
        // becomes 1.5, not 1.
        const double amount = static_cast<double>(hydroAmtFP) / LogicMath::kOneFP;
        popup->Get<HydroProducedIndicator>()->Amount->Text = "+" + ShellUtils::FormatDecimal(amount);
    }
}
