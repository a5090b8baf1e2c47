/*
 * Shows an effect area from its placement to its end. SetLogicAOE sizes the model and starts what
 * comes from the launching ship. Update then reads the area anew each time and shows either the
 * arming progress or the remaining lifetime, so no timer is kept here.
 */
#include "client/battle/weapons/AOEModel.h"

#include "Logic/data/simulation/LogicEffectAreaData.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "client/battle/effects/LogicUnitsScaleHelper.h"
#include "client/battle/effects/TintWithPlayerColor.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/ViewUtils.h"
#include "client/battle/weapons/AOEAnimation.h"
#include "engine/render/world/Particles.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/animation/Animator.h"

ENGINE_COMPONENT(AOEModel, ScaleRoot, SpawnTimerAnimation, SpawnTimerRenderer, CooldownRenderer, AnimationObject,
                 LaunchEffect, FinalEffect, AreaShield_AbsorbDamageFx);

void AOEModel::OnCreated() {
    // Collected once, so that SetPlayerColor need not search the model again.
    m_tintedParts = TintWithPlayerColor::InitializeAll(*this);
}

void AOEModel::SetLogicAOE(const LogicEffectArea& area) {
    m_effectArea = &area;
    m_levelView = ClientLevel::Of(area.GetLevel());
    ScaleRoot->SetSizeInLogicUnits(area.GetEffectData().Radius, false);

    const LogicBattleship* launcher = area.GetLevel()->GetBattleshipByObjectId(area.LaunchingShipID);
    // There may be no launcher any more, or none with a ship view. The area itself is still shown,
    // but the parts that need a starting point at the ship are hidden.
    const auto* ship = launcher ? dynamic_cast<const ClientBattleship*>(launcher->Listener) : nullptr;
    if (!ship) {
        SetShown(AnimationObject, false);
        SetShown(LaunchEffect, false);
        return;
    }
    if (AnimationObject) {
        AnimationObject->InitializeAnimation(area, *ship);
    }
    if (LaunchEffect && m_levelView) {
        // The effect is handed to the level's view first and then moved to the ship, so its final
        // place does not depend on this model.
        m_levelView->AdoptEffect(&LaunchEffect->GetNode());
        LaunchEffect->GetNode().SetWorldPosition(ship->ModelRoot->WorldPosition());
    }
}

void AOEModel::SetPlayerColor(engine::Color color) {
    for (const auto& part : m_tintedParts) {
        part->SetShaderTintColor(color);
    }
}

void AOEModel::OnAreaShieldAbsorbedDamage() {
    if (AreaShield_AbsorbDamageFx) {
        // The node may be switched off, so it is activated before the effect is started over. A
        // further hit restarts an effect that is still playing.
        AreaShield_AbsorbDamageFx->SetActive(true);
        AreaShield_AbsorbDamageFx->Restart();
    }
}

void AOEModel::ReparentFinalEffect() {
    // Left below this model, the effect would vanish together with the model's node.
    if (FinalEffect && m_levelView) {
        m_levelView->AdoptEffect(&FinalEffect->GetNode());
    }
}

void AOEModel::Update() {
    if (!m_effectArea) {
        return;
    }
    // An area with no arming time counts as armed from the start.
    if (m_effectArea->GetInitializeTicksRemaining() > 0 && m_effectArea->TotalInitializeTicks > 0) {
        ShowArming();
    } else {
        ShowArmed();
    }
}

void AOEModel::ShowArming() {
    // Counts upwards: with 10 of 40 ticks remaining, t is 0.75. The ring, the timer animation and
    // the travelling object share this value and so stay in step.
    const float t = 1 - Ratio(m_effectArea->GetInitializeTicksRemaining(), m_effectArea->TotalInitializeTicks);
    SetRingFill(SpawnTimerRenderer, t);
    if (SpawnTimerAnimation) {
        SpawnTimerAnimation->Seek(t);
    }
    if (AnimationObject) {
        AnimationObject->SetSpawningNormFactor(t);
    }
}

void AOEModel::ShowArmed() {
    SetShown(SpawnTimerAnimation, false);
    SetShown(SpawnTimerRenderer, false);
    SetShown(CooldownRenderer, true);
    // The lifetime depends on the upgrade level, which must be a valid index, as at() throws
    // otherwise.
    const int32_t lifetime = m_effectArea->GetEffectData().LifetimeTicks.at(m_effectArea->UpgradeLevel);
    // This ring runs down instead of filling: 30 of 120 ticks left show 0.25. Without a positive
    // lifetime the ring is shown but its fill is not changed.
    if (lifetime > 0) {
        SetRingFill(CooldownRenderer, Ratio(m_effectArea->GetLifetimeTicksRemaining(), lifetime));
    }
}
