/*
 * Builds a turret's model on its ship's mount and keeps it turned towards the target. Both
 * CreateTurretModel overloads share CreateModels and SetTurretModelOnly; the one for a level's
 * turret also binds it through SetTurret, which adds the listener, the beam and the rating visual.
 * Update reads the target each frame, sets the wanted angle and lets the model turn there
 * smoothly. Without a bound turret it does nothing.
 */
#include "client/battle/ships/TurretModel.h"

#include <algorithm>
#include <cmath>

#include "Logic/data/meta/LogicTurretAppearanceData.h"
#include "Logic/level/combat/LogicTurret.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/player/inventory/LogicOwnedTurretInfo.h"
#include "client/battle/view/LevelAssets.h"
#include "client/battle/view/ViewUtils.h"
#include "client/battle/weapons/DirectDamageModel.h"
#include "client/shell/Main.h"
#include "client/shell/ShellUtils.h"
#include "client/ui/UIAssets.h"
#include "engine/math/Smoothing.h"
#include "engine/render/world/Mesh.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/animation/Animator.h"

ENGINE_COMPONENT(TurretModel, ModelRoot, DisabledIndicator, AttackBoostIndicator);

namespace {
constexpr int32_t kNarrowestDrawnArc = 15;
constexpr int32_t kWidestDrawnArc = 360;
constexpr int32_t kDegreesPerSpoke = 5;
constexpr engine::Color kInnerArcColor{1, 1, 1, 0.5f};
constexpr engine::Color kOuterArcColor{1, 1, 1, 0.75f};
constexpr float kTurretSmoothTime = 0.1f;
constexpr float kTurretSnapDegrees = 1;
} // namespace

engine::Handle<TurretModel> TurretModel::CreateTurretModel(LogicTurret& turret, const Mount& mount) {
    auto model = CreateModels(turret.Stats(), mount);
    model->SetTurret(turret, mount);
    return model;
}

engine::Handle<TurretModel> TurretModel::CreateTurretModel(const LogicOwnedTurretInfo& turret, const Mount& mount) {
    auto model = CreateModels(turret.m_stats, mount);
    model->SetTurretModelOnly(turret.m_stats, mount);
    return model;
}

engine::Handle<TurretModel> TurretModel::CreateModels(const LogicTurretValues& stats, const Mount& mount) {
    auto model = engine::Instantiate<TurretModel>(LevelAssets::Current().TurretPrefab, &mount.Slot);
    // The gun hangs under ModelRoot, the node that turns. If it can't be instantiated,
    // TurretAnimator stays empty and PlayFiringAnimation does nothing.
    if (const auto gun = engine::Instantiate("turrets/" + stats.GetAppearance().InGameModel, model->ModelRoot)) {
        model->TurretAnimator = gun->Get<engine::Animator>();
    }
    return model;
}

void TurretModel::SetTurretModelOnly(const LogicTurretValues& stats, const Mount& mount) {
    // All three angles start at the mount's, so the model doesn't swing into place when it
    // appears.
    m_restAngle = mount.Angle;
    m_turretAngle = mount.Angle;
    m_targetTurretAngle = mount.Angle;
    ModelRoot->SetRotation(mount.Angle);
    CreateVizMesh(stats, mount);
}

void TurretModel::SetTurret(LogicTurret& turret, const Mount& mount) {
    // This pointer points at the turret but shares ownership of its ship, so the turret's ship
    // lives as long as the model holds it. The ship must already be owned by a shared_ptr.
    m_turret = {turret.OwnerShip.shared_from_this(), &turret};
    turret.Listener = this;
    const LogicTurretValues& stats = turret.Stats();
    SetTurretModelOnly(stats, mount);
    if (stats.FireType == LogicTurretValues::TurretFireType::Beam) {
        m_beamModel = engine::Instantiate<DirectDamageModel>("weapons/" + stats.GetAppearance().BeamModel, &GetNode());
    }
    const int32_t rating = stats.IsDefaultWeakTurret() ? 0 : ShellUtils::CalculateTurretDisplayRating(stats);
    // Ratings start at 1 and the list at 0, so rating 1 takes the first prefab. Default weak
    // turrets count as 0 and get none.
    if (rating > 0) {
        engine::Instantiate(UIAssets::TurretDamageVisualPrefabPerRating.at(rating - 1), &GetNode());
    }
}

void TurretModel::OnDestroyed() {
    // Another model may have become the turret's listener since; clearing it then would cut that
    // one off.
    if (m_turret && m_turret->Listener == this) {
        m_turret->Listener = nullptr;
    }
}

void TurretModel::CreateVizMesh(const LogicTurretValues& stats, const Mount& mount) {
    const auto mesh = engine::Instantiate<engine::Mesh>(LevelAssets::Current().TurretVizPrefab, &mount.VizRoot);
    mesh->GetNode().SetLocalPosition(ToWorld(mount.Position));
    mesh->GetNode().SetRotation(mount.Angle);
    if (stats.FiringArc < kNarrowestDrawnArc) {
        engine::LogWarning("Found invalid turret angle {}", stats.FiringArc);
        return;
    }

    const int32_t arc = std::min(stats.FiringArc, kWidestDrawnArc);
    // An arc of 90 degrees gives 18 spokes from -45 to 45. Dividing by spokes - 1 puts the last
    // spoke on the far edge, with steps of 90 / 17 or about 5.3 degrees. The narrowest arc of 15
    // still gives 3 spokes, so the divisor is never 0.
    const int32_t spokes = arc / kDegreesPerSpoke;
    const float inner = ShellUtils::LogicToClientWorldCoordinate(stats.MinFiringRange);
    const float outer = ShellUtils::LogicToClientWorldCoordinate(stats.MaxFiringRange);
    const int32_t firstDegree = -(arc / 2);
    for (int32_t k = 0; k < spokes; ++k) {
        const float angle = static_cast<float>(firstDegree) + Ratio(k * arc, spokes - 1);
        mesh->Vertices.push_back({GetRadialCoord(inner, angle), kInnerArcColor});
        mesh->Vertices.push_back({GetRadialCoord(outer, angle), kOuterArcColor});
    }
    // Vertices come in pairs, inner then outer, so each step of 2 joins two neighbouring spokes
    // with two triangles. 18 spokes make 36 vertices and 34 triangles.
    for (uint32_t v = 0; v + 3 < mesh->Vertices.size(); v += 2) {
        mesh->Triangles.insert(mesh->Triangles.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
    }
}

engine::Vec2 TurretModel::GetRadialCoord(float radius, float degrees) {
    return engine::Rotate({0, radius}, degrees);
}

void TurretModel::SetPlayerColor(engine::Color color) {
    for (const auto& sprite : ModelRoot->GetAllInChildren<engine::Sprite>()) {
        sprite->Tint = color;
    }
    if (m_beamModel) {
        m_beamModel->SetPlayerColor(color);
    }
}

// Highlighting writes Color while the player's colour is in Tint, so neither overwrites the other.
void TurretModel::SetHighlighted(bool highlighted) {
    for (const auto& sprite : GetAllInChildren<engine::Sprite>()) {
        sprite->Color = highlighted ? UIAssets::Sprite_Highlight_Color() : engine::Color::White();
    }
}

void TurretModel::PlayFiringAnimation() {
    if (TurretAnimator) {
        TurretAnimator->Play(Main::ShipTurretFireAnimState);
    }
}

void TurretModel::SetDisabledIndicatorVisible(bool visible) {
    DisabledIndicator->SetActive(visible);
}

void TurretModel::SetAttackBoostIndicatorVisible(bool visible) {
    AttackBoostIndicator->SetActive(visible);
}

void TurretModel::Update() {
    if (!m_turret) {
        return;
    }
    if (const LogicGameObject* target = m_turret->TargetComponent().GetTarget(0)) {
        AimAt(*target);
    } else {
        m_targetTurretAngle = m_restAngle;
        if (m_beamModel) {
            m_beamModel->Hide();
        }
    }
    TurnTowardsWantedAngle();
}

void TurretModel::AimAt(const LogicGameObject& target) {
    const LogicBattleship& ship = m_turret->OwnerShip;
    const LogicVector2 muzzle = ship.GetFiringPositionWorld(m_turret->TurretIndex());
    const LogicVector2 aim = target.GetAttackPosition(muzzle);
    // If muzzle and aim coincide there is no direction, and the previous angle is kept. The ship's
    // heading is subtracted because the model's angle counts from the nose: a target at 100
    // degrees with the ship heading 30 gives 70.
    if (LogicVector2 direction = aim - muzzle; direction.NormalizeAnyLength() != 0) {
        m_targetTurretAngle = ToDegrees(direction.ToGameAngleFP() - ship.GetMoveScript().HeadingAngleFP());
    }
    if (m_beamModel) {
        const bool isFiring = m_turret->BeamSwitchTargetTicksRemaining() <= 0;
        m_beamModel->UpdateVisuals(isFiring ? 1 : 0, muzzle, aim, 0);
    }
}

void TurretModel::TurnTowardsWantedAngle() {
    // Adding the shortest difference avoids the long way round: from 350 to 10 the wanted value is
    // 370, not 10.
    const float wanted = m_turretAngle + engine::DeltaAngle(m_turretAngle, m_targetTurretAngle);
    m_turretAngle =
        engine::SmoothDamp(m_turretAngle, wanted, m_turretVelocity, kTurretSmoothTime, engine::Time::Delta());
    if (std::abs(wanted - m_turretAngle) < kTurretSnapDegrees) {
        // Snapping ends the slow tail of the smoothing and returns the value to the target's own
        // range: 369.5 becomes 10.
        m_turretAngle = m_targetTurretAngle;
    }
    ModelRoot->SetRotation(m_turretAngle);
}
