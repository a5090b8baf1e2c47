/*
 * Controls how a fighter looks as it launches, flies, takes damage, teleports and is destroyed.
 * OnCreated gathers the tinted parts, and SetFighter links the model to its view, after which
 * Update reads the logic fighter. Without a fighter Update does nothing and the launch counts as
 * over, so the model can still be coloured by itself. The owner's colour goes to the shader and
 * the trails, while damage flashes and fading share the separate sprite tint.
 */
#include "client/battle/ships/FighterModel.h"

#include "Logic/data/simulation/LogicFighterData.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicTime.h"
#include "client/battle/effects/LogicUnitsScaleHelper.h"
#include "client/battle/effects/TintWithPlayerColor.h"
#include "client/battle/ships/ClientFighter.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/LevelAssets.h"
#include "client/battle/view/ViewUtils.h"
#include "engine/render/world/Particles.h"
#include "engine/render/world/Trail.h"
#include "engine/scene/Time.h"
#include "engine/scene/animation/Animator.h"

ENGINE_COMPONENT(FighterModel, Trails, SpawnIndicator, SpawnDoneAnimation, FirstAttackAnimation, DestroyedAnimation,
                 Smoke);

namespace {
constexpr float kFighterFlashSeconds = 0.15f;
constexpr float kTrailPauseSeconds = 0.5f;
constexpr float kDraggedTrailLength = 0.1f;
constexpr engine::Color kFadedColor{1, 1, 1, 0.5f};
constexpr const char* kTeleportFx = "fx/velkorisJumpFX";
} // namespace

void FighterModel::OnCreated() {
    m_parts = TintWithPlayerColor::InitializeAll(*this);
}

void FighterModel::SetFighter(ClientFighter& fighter) {
    // Must precede SetPlayerColor, which sets the dissolve from this fighter's launch ticks.
    m_ship = fighter;
    SetPlayerColor(fighter.GetOwnerColor(), false);
    if (SpawnIndicator && fighter.GetShip().LaunchTimerTicks > 0) {
        SpawnIndicator->SetActive(true);
        UpdateSpawnFxTime(true);
    }
}

void FighterModel::SetPlayerColor(engine::Color ownerColor, bool faded) {
    m_shipColor = ownerColor.WithAlpha(1);
    for (const auto& trail : Trails) {
        trail->StartColor = m_shipColor;
        trail->EndColor = m_shipColor;
    }
    for (const auto& part : m_parts) {
        part->SetShaderTintColor(m_shipColor);
    }
    // Brings the dissolve in line with the launch, which gives 0 when there is no fighter.
    SetDissolveFactor(LaunchLeft());
    // Without the flag the sprite tint is left as it stands.
    if (faded) {
        SetSpriteTintColor(kFadedColor);
    }
}

void FighterModel::SetSpriteTintColor(engine::Color color) {
    for (const auto& part : m_parts) {
        if (part) {
            part->SetSpriteColor(color);
        }
    }
}

void FighterModel::SetDissolveFactor(float amount) {
    for (const auto& part : m_parts) {
        if (part && part->Dissolve) {
            part->SetDissolveFactor(amount);
        }
    }
}

// Falls from 1 at the start of the launch to 0 at its end: 30 of 120 ticks left give 0.25.
float FighterModel::LaunchLeft() const {
    return m_ship ? Ratio(m_ship->GetShip().LaunchTimerTicks, m_ship->GetShip().client_TotalLauchTicks) : 0;
}

void FighterModel::EnableTrails() {
    for (const auto& trail : Trails) {
        trail->SetEnabled(true);
    }
}

void FighterModel::DisableTrails() {
    for (const auto& trail : Trails) {
        trail->SetEnabled(false);
    }
}

void FighterModel::ResetTrails() {
    DisableTrails();
    // The pause keeps the trails from drawing a streak across the jump.
    After(engine::Seconds(kTrailPauseSeconds), [this] { EnableTrails(); });
}

void FighterModel::InitTrailsForDrag() {
    // While time stands still, a trail would never fade.
    if (engine::Time::Scale() == 0) {
        DisableTrails();
        return;
    }
    for (const auto& trail : Trails) {
        // Scales the present value, so repeated calls add up: a Time of 2 becomes 0.2, then 0.02.
        trail->Time *= kDraggedTrailLength;
    }
}

void FighterModel::UpdateSpawnFxTime(bool firstTime) {
    const int32_t totalTicks = m_ship->GetShip().client_TotalLauchTicks;
    // The total is a divisor below, so without one the effect stays where it is.
    if (totalTicks <= 0) {
        return;
    }
    const float step = engine::Time::Delta() * Ratio(LogicTime::TicksPerSecond, totalTicks);
    // The first call takes its place from the ticks, so a launch seen with a quarter left starts
    // at 0.75. Later calls add frame time as a share of the launch: if it lasts two seconds, a
    // frame of 0.1 seconds adds 0.05.
    m_spawnFxTime = firstTime ? 1 - LaunchLeft() : m_spawnFxTime + step;
    SpawnIndicator->Simulate(m_spawnFxTime);
}

void FighterModel::Update() {
    if (!m_ship) {
        return;
    }
    // Ends the flash begun by OnHealthChanged; a new hit meanwhile sets the timer back to its full
    // length.
    if (m_damageDisplayTimer > 0) {
        m_damageDisplayTimer -= engine::Time::Delta();
        if (m_damageDisplayTimer <= 0) {
            SetSpriteTintColor(engine::Color::White());
        }
    }
    const LogicFighter& fighter = m_ship->GetShip();
    // Runs once, when a target first comes into range, as the enabled animator then fails this
    // test.
    if (FirstAttackAnimation && !FirstAttackAnimation->IsEnabled() && fighter.GetCurrentAttackTargetInRange()) {
        FirstAttackAnimation->SetEnabled(true);
    }
    // Stops at the last tick, so OnLaunchCompleted sets the final 0.
    if (fighter.LaunchTimerTicks > 0) {
        SetDissolveFactor(LaunchLeft());
    }
    if (SpawnIndicator && SpawnIndicator->IsActive()) {
        UpdateSpawnFxTime(false);
    }
}

void FighterModel::OnLaunchCompleted() {
    SetSpriteTintColor(engine::Color::White());
    EnableTrails();
    for (const auto& trail : Trails) {
        // Clearing after enabling makes the trails begin here, without a streak from the launch.
        trail->Clear();
    }
    SetShown(SpawnIndicator, false);
    SetDissolveFactor(0);
}

void FighterModel::OnHealthChanged(int32_t damage) {
    // Positive amounts are damage and negative ones healing; zero leaves a running flash alone.
    if (damage != 0) {
        const LevelAssets& assets = LevelAssets::Current();
        SetSpriteTintColor(damage > 0 ? assets.ShipDamageTintColor : assets.ShipHealTintColor);
        m_damageDisplayTimer = kFighterFlashSeconds;
    }
}

void FighterModel::OnStartingTeleport(LogicVector2 destination) {
    ResetTrails();
    const int32_t radius = m_ship->GetShip().GetFighterData().BoundingCircleRadius;
    // Whole division: a radius of 25 gives 12 here, while the arrival effect gets the full
    // diameter of 50.
    m_ship->PlayEffectWithAOEScale(kTeleportFx, radius / 2);
    if (const auto arrival = m_ship->SpawnFx(kTeleportFx)) {
        arrival->SetLocalPosition(ToWorld(destination));
        arrival->GetInChildren<LogicUnitsScaleHelper>()->SetSizeInLogicUnits(2 * radius, false);
    }
}

void FighterModel::ReparentDestroyAnimation() {
    const auto level = m_ship->GetLevelView();
    // Without a level there is nobody to take over the effects, so they stay with the model.
    if (!level) {
        return;
    }
    level->AdoptEffect(DestroyedAnimation);
    if (Smoke) {
        level->AdoptEffect(&Smoke->GetNode());
        Smoke->Stop();
    }
}
