/*
 * Draws a ship's hull, turrets and effects in three modes. After SetBattleship, Update reads the
 * logic ship each frame and drives effects and hull colour. After SetAsMovementGhost, Update
 * leaves the model alone. With neither, as in the shipyard, Update just applies the mouseover
 * highlight, and callers place turrets and hide effects themselves. Turret models and the root of
 * their visualisation are rebuilt together by ResetTurrets.
 */
#include "client/battle/ships/BattleshipModel.h"

#include <algorithm>
#include <cmath>

#include "Logic/data/simulation/LogicBattleshipData.h"
#include "Logic/data/simulation/LogicPassiveAbilityData.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/combat/LogicTurret.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/effects/EffectLifetimes.h"
#include "client/battle/effects/SpriteShadow.h"
#include "client/battle/effects/TintWithPlayerColor.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/map/CollapseKillCircle.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/ships/TurretModel.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/LevelAssets.h"
#include "client/battle/view/ViewUtils.h"
#include "client/shell/Main.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/UIAssets.h"
#include "engine/input/Collider.h"
#include "engine/render/world/Particles.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

ENGINE_COMPONENT(BattleshipModel, ShipSprite, TurretSlots, TurretSlotFlash, DestroyedAnimation, JumpOutAnimation,
                 JumpInAnimation, AbilityReadyToUseFx, AbilityActiveFx, AbilityWarmpupFx, EnginesFx, MatchSearchFx,
                 FixedFighter, ShieldRegenFx);

namespace {
constexpr float kHullFlashSeconds = 0.05f;
constexpr float kFixedFighterLaunchFxSeconds = 5;
constexpr float kTurretVizGrowthPerSecond = 6;
constexpr int32_t kHangarTurretSortOrder = 100;
constexpr engine::Color kGhostColor{1, 1, 1, 0.38f};
} // namespace

void BattleshipModel::OnCreated() {
    m_parts = TintWithPlayerColor::InitializeAll(*this);
}

// Recolours what exists now and remembers the colour for turrets that Shipyard_SetTurrets creates
// later.
void BattleshipModel::SetPlayerColor(engine::Color color) {
    m_playerColor = color;
    ShipSprite->Tint = color;
    for (const auto& part : m_parts) {
        if (part) {
            part->SetShaderTintColor(color);
        }
    }
    for (const auto& turret : m_turretModels) {
        if (turret) {
            turret->SetPlayerColor(color);
        }
    }
}

// Also clears the highlight of the other turrets; with `highlighted` false it clears them all,
// whatever the slot.
void BattleshipModel::SetTurretHighlight(int32_t slot, bool highlighted) {
    for (size_t i = 0; i < m_turretModels.size(); ++i) {
        if (m_turretModels[i]) {
            m_turretModels[i]->SetHighlighted(highlighted && static_cast<int32_t>(i) == slot);
        }
    }
}

void BattleshipModel::SetTurretVizVisible(bool shown) {
    SetShown(m_turretVizRoot, shown);
    if (m_turretVizRoot && shown) {
        // A growth still running is stopped first, or two routines would set the same scale.
        m_animateTurretVizCoroutine.Stop();
        m_animateTurretVizCoroutine = StartRoutine(AnimateTurretViz());
    }
}

engine::Routine BattleshipModel::AnimateTurretViz() {
    // Squaring makes the growth start slowly: halfway, at t = 0.5, the scale is 0.25. At 6 per
    // second it takes about a sixth of a second, measured in unscaled time.
    for (float t = 0; t < 1; t += engine::Time::UnscaledDelta() * kTurretVizGrowthPerSecond) {
        m_turretVizRoot->SetScale(t * t);
        co_await engine::NextFrame();
    }
    // The loop ends without drawing t = 1, so the full size is set here.
    m_turretVizRoot->SetScale(1);
}

void BattleshipModel::DisableColliders() {
    // Inactive nodes are included, so that showing one later doesn't bring back a working
    // collider.
    for (const auto& collider : GetAllInChildren<engine::Collider>(engine::Search::IncludeInactive)) {
        collider->SetEnabled(false);
    }
}

void BattleshipModel::SetAsMovementGhost() {
    // Together with the cleared battleship this keeps Update from writing the hull colour, which
    // would undo the ghost's look.
    m_isGhost = true;
    m_battleship = nullptr;
    // A ghost copied in the middle of a flash would keep that colour.
    ShipSprite->Color = engine::Color::White();
    for (const auto& sprite : GetAllInChildren<engine::Sprite>()) {
        // Multiplying keeps each sprite's own colour and relative opacity: an alpha of 0.5 becomes
        // 0.19.
        sprite->Color = sprite->Color * kGhostColor;
    }
    for (const auto& shadow : GetAllInChildren<SpriteShadow>()) {
        shadow->HideShadow();
    }
    for (const auto& particles : GetAllInChildren<engine::Particles>()) {
        particles->SetEnabled(false);
    }
    DisableColliders();
}

void BattleshipModel::SetBattleship(ClientBattleship& battleship) {
    // Must come before SetTurretIcons, which reads the ship through this handle.
    m_battleship = battleship;
    // Replaces any tint that SetPlayerColor gave the hull earlier, so a player colour has to be
    // set after this call.
    ShipSprite->Tint = engine::Color::White();
    SetTurretIcons(battleship.GetShip().Turrets);
    if (const auto level = battleship.GetLevelView()) {
        m_levelUI = level->GetLevelUI();
    }
    SetShown(AbilityActiveFx, false);
    SetShown(AbilityWarmpupFx, false);
    SetShown(EnginesFx, battleship.GetShip().GetMoveScript().IsMovingToNewDestination());
}

// Leaves an empty list and a fresh, hidden root. Must run before turrets are created, since each
// mount refers to the root.
void BattleshipModel::ResetTurrets() {
    for (const auto& turret : m_turretModels) {
        if (turret) {
            turret->DestroyNode();
        }
    }
    m_turretModels.clear();
    if (m_turretVizRoot) {
        m_turretVizRoot->Destroy();
    }
    m_turretVizRoot = engine::Node::Create("turret_viz", &GetNode());
    m_turretVizRoot->SetActive(false);
}

void BattleshipModel::SetTurretIcons(const std::vector<std::unique_ptr<LogicTurret>>& turrets) {
    if (m_turretVizRoot) {
        engine::LogError("turret viz root already created");
    }
    ResetTurrets();
    const LogicBattleship& ship = m_battleship->GetShip();
    const std::vector<int32_t>& angles = ship.GetBattleshipData()->TurretAnglesFP;
    for (size_t i = 0; i < turrets.size(); ++i) {
        if (!turrets[i]) {
            // An empty slot keeps a null entry, which is why the other loops test each model.
            m_turretModels.emplace_back();
            continue;
        }
        // A negative index turns into a huge unsigned one, so the single upper bound check below
        // rejects it too.
        const auto slot = static_cast<size_t>(turrets[i]->TurretIndex());
        if (slot >= TurretSlots.size() || i >= angles.size()) {
            engine::LogError("Turret misconfig");
            continue;
        }
        // The turret's own index picks the slot node, while its position in the list picks the
        // firing position and angle.
        const TurretModel::Mount mount{*TurretSlots[slot], ship.GetFiringPositionLocal(static_cast<int32_t>(i)),
                                       ToDegrees(angles[i]), *m_turretVizRoot};
        m_turretModels.push_back(TurretModel::CreateTurretModel(*turrets[i], mount));
    }
}

// Positive damage flashes the damage tint and negative the heal tint. Zero starts no flash, but
// the level UI is still told.
void BattleshipModel::OnHealthChanged(int32_t damage) {
    if (damage != 0) {
        const LevelAssets& assets = LevelAssets::Current();
        ShipSprite->Color = damage > 0 ? assets.ShipDamageTintColor : assets.ShipHealTintColor;
        m_damageDisplayTimer = kHullFlashSeconds;
    }
    if (m_levelUI && m_battleship) {
        m_levelUI->OnBattleshipHealthChanged(m_battleship->GetShip());
    }
}

void BattleshipModel::PlayTurretFiringAnimation(int32_t turretIndex) {
    // Searches by the turret's own index, not by list position. No match means no animation.
    const auto turret = std::ranges::find_if(m_turretModels, [turretIndex](const TurretModel* model) {
        return model && model->GetTurret() && model->GetTurret()->TurretIndex() == turretIndex;
    });
    if (turret != m_turretModels.end()) {
        (*turret)->PlayFiringAnimation();
    }
}

void BattleshipModel::OnFixedFighterLaunched() {
    SetShown(FixedFighter, false);
    if (AbilityWarmpupFx) {
        AbilityWarmpupFx->SetActive(true);
        // Reuses the component from an earlier launch instead of stacking another one on the node.
        OneOffEffect& effect = AbilityWarmpupFx->GetOrAdd<OneOffEffect>();
        effect.TimeToStayOpaque = kFixedFighterLaunchFxSeconds;
        effect.FadeoutDuration = 0;
    }
}

void BattleshipModel::SetPassiveAbilityWarmupFxVisible(bool shown) {
    SetShown(AbilityWarmpupFx, shown);
}

void BattleshipModel::PlayJumpInAnimation() {
    JumpInAnimation->SetActive(true);
    // Activating isn't enough if the node was already active, so the animation is started over.
    JumpInAnimation->Restart();
}

// Needs a battleship. The level takes over the effect so that it doesn't depend on the ship's
// node; without a level view it stays where it is.
void BattleshipModel::ReparentDestroyAnimation() {
    if (const auto level = m_battleship->GetLevelView()) {
        level->AdoptEffect(DestroyedAnimation);
    }
}

void BattleshipModel::Update() {
    if (m_battleship) {
        const LogicBattleship& ship = m_battleship->GetShip();
        UpdateAbilityActiveFx();
        SetShown(AbilityReadyToUseFx, ship.AbilityModule && !ship.AbilityModule->IsOnCooldown());
        SetShown(EnginesFx, ship.GetMoveScript().IsMovingToNewDestination());
        UpdateHullColor();
        UpdateShieldRegenFx();
    } else if (!m_isGhost) {
        // Whoever fades the model owns its opacity.
        const engine::Color color =
            m_showMouseoverHighlight ? UIAssets::Sprite_Highlight_Color() : engine::Color::White();
        ShipSprite->Color = color.WithAlpha(ShipSprite->Color.a);
    }
}

void BattleshipModel::UpdateAbilityActiveFx() {
    // The call demands this output, but the effect needs just the yes or no.
    int32_t fillFP = 0;
    SetShown(AbilityActiveFx, m_battleship->GetShip().IsPassiveAbilityActive(fillFP));
}

// The kill zone warning takes precedence over the damage flash. Otherwise the hull is set to white
// each frame once no flash is running, so other code can't keep a colour on it during battle.
void BattleshipModel::UpdateHullColor() {
    const auto level = m_battleship->GetLevelView();
    const CollapseKillCircle* killCircle = level ? level->GetKillCircle().Get() : nullptr;
    float speed = 0;
    if (killCircle && killCircle->ShowWarningFor(*m_battleship, speed)) {
        // The phase is accumulated rather than computed from a clock, so a change of speed doesn't
        // make the pulse jump.
        m_killZoneWarningT += speed * engine::Time::Delta();
        // Runs from 1 to 0 and back: phase 0 gives the full red preset, phase pi gives white.
        const float pulse = (std::cos(m_killZoneWarningT) + 1) / 2;
        ShipSprite->Color = Lerp(engine::Color::White(), Main::Instance->RedPreset, pulse);
        return;
    }
    m_damageDisplayTimer -= engine::Time::Delta();
    // A phase above zero means that a warning has just ended. The hull then goes white at once,
    // and the next warning starts from red again. Without a warning, a 0.05 second flash lasts
    // about three frames at 60 per second.
    if (m_killZoneWarningT > 0 || m_damageDisplayTimer <= 0) {
        m_killZoneWarningT = 0;
        ShipSprite->Color = engine::Color::White();
    }
}

void BattleshipModel::UpdateShieldRegenFx() {
    const LogicBattleship& ship = m_battleship->GetShip();
    const LogicPassiveAbilityData* ability = ship.GetBattleshipData()->PassiveAbility;
    // Ships without a shield ability leave the effect as it is.
    if (!ShieldRegenFx || !ability || ability->ShieldMaxHP.empty()) {
        return;
    }
    const bool isDamaged = ship.GetShieldHPFP() / LogicMath::kOneFP < ability->ShieldMaxHP.at(ship.ShipUpgradeLevel);
    const int32_t quietTicks = ship.GetLevel()->CurrentTick - ship.GetLastDamageToShieldTick();
    // Shown while the shield is below the maximum for the ship's upgrade level and hasn't been hit
    // for the whole delay. With a delay of 100 ticks and a last hit at tick 500, it appears from
    // tick 600.
    ShieldRegenFx->SetActive(isDamaged && quietTicks >= ability->ShieldRegenDelayTicks);
}

void BattleshipModel::PrepareForShipyardRender() {
    // With no battleship set, Update doesn't touch these effects, so they would stay as the
    // template has them.
    SetShown(AbilityActiveFx, false);
    SetShown(AbilityWarmpupFx, false);
    SetShown(EnginesFx, false);
}

void BattleshipModel::Shipyard_SetTurrets(const InstalledTurrets& installed, const LogicBattleshipData& data,
                                          int32_t /*upgradeLevel*/) {
    ResetTurrets();
    // The smallest list sets the limit, so no index below can run past any of the four: 6
    // installed turrets on 4 slot nodes give at most 4.
    const size_t count =
        std::min({installed.size(), TurretSlots.size(), data.TurretPos.size(), data.TurretAnglesFP.size()});
    // Sized in advance so that the list index equals the slot, with null for an empty one.
    m_turretModels.resize(count);
    for (size_t i = 0; i < count; ++i) {
        if (installed[i]) {
            const TurretModel::Mount mount{*TurretSlots[i], data.TurretPos[i], ToDegrees(data.TurretAnglesFP[i]),
                                           *m_turretVizRoot};
            m_turretModels[i] = TurretModel::CreateTurretModel(*installed[i], mount);
            // These turrets are newer than the last SetPlayerColor call and would otherwise miss
            // the colour.
            m_turretModels[i]->SetPlayerColor(m_playerColor);
            ShellUtils::AdjustSortingLayerForAllRenderers(m_turretModels[i]->GetNode(), Main::BattleshipSortingLayerID,
                                                          kHangarTurretSortOrder);
        }
    }
    ShowTurretSlotFlashes(installed);
}

void BattleshipModel::ShowTurretSlotFlashes(const InstalledTurrets& installed) {
    // The player is tested first, because LocalPlayer is used only once there is one. Someone who
    // owns no turrets sees no flashes.
    const bool ownsTurrets = HasLocalPlayer() && !LocalPlayer().TurretManager->OwnedTurrets.empty();
    for (size_t i = 0; i < TurretSlotFlash.size(); ++i) {
        // Red marks a slot that is listed but empty. A slot beyond the installed list counts as
        // not empty and turns blue.
        const bool isEmpty = i < installed.size() && !installed[i];
        TurretSlotFlash[i]->SetActive(ownsTurrets);
        TurretSlotFlash[i]->Color = isEmpty ? Main::Instance->RedPreset : Main::Instance->BluePreset;
    }
}

void BattleshipModel::SetInHyperspace(bool inHyperspace) {
    SetShown(MatchSearchFx, inHyperspace);
}

void BattleshipModel::Shipyard_PlayJumpAnimation() {
    // DestroyedAnimation stands in when the model has no jump animation of its own.
    engine::Node& effect = JumpOutAnimation ? *JumpOutAnimation : *DestroyedAnimation;
    // Moved out of the model, keeping its place in the world, because the model is deactivated
    // below and would hide its children too.
    effect.SetParent(GetNode().Parent(), engine::Keep::World);
    effect.SetActive(true);
    SetActive(false);
}
