#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Particles;
class Sprite;
} // namespace engine

class ClientBattleship;
class LevelUI;
class LogicBattleshipData;
class LogicOwnedTurretInfo;
class LogicTurret;
class TintWithPlayerColor;
class TurretModel;

/// How one kind of battleship looks: hull, turrets, engines and the effects of its ability. In a level it shows what
/// its view's ship does; in the hangar, on a button or as a ghost it has no view.
class BattleshipModel : public engine::Component {
public:
    using InstalledTurrets = std::vector<std::shared_ptr<const LogicOwnedTurretInfo>>;

    engine::Handle<engine::Sprite> ShipSprite;
    std::vector<engine::Handle<engine::Node>> TurretSlots;
    /// Marks the slots in the hangar.
    std::vector<engine::Handle<engine::Sprite>> TurretSlotFlash;
    /// Also what the hangar's ship jumps out with, unless there is a JumpOutAnimation.
    engine::Handle<engine::Node> DestroyedAnimation;
    engine::Handle<engine::Node> JumpOutAnimation;
    engine::Handle<engine::Particles> JumpInAnimation;

    // A model may lack any of these.
    engine::Handle<engine::Node> AbilityReadyToUseFx;
    engine::Handle<engine::Node> AbilityActiveFx;
    engine::Handle<engine::Node> AbilityWarmpupFx;
    engine::Handle<engine::Node> EnginesFx;
    engine::Handle<engine::Node> MatchSearchFx;
    engine::Handle<engine::Node> FixedFighter;
    engine::Handle<engine::Node> ShieldRegenFx;

    bool m_showMouseoverHighlight = false;

    void SetPlayerColor(engine::Color color);
    void SetTurretHighlight(int32_t slot, bool highlighted);
    /// The firing arcs.
    void SetTurretVizVisible(bool shown);
    void DisableColliders();
    void SetAsMovementGhost();

    // In a level.

    void SetBattleship(ClientBattleship& battleship);
    void SetLevelUI(engine::Handle<LevelUI> levelUI) { m_levelUI = std::move(levelUI); }
    void SetTurretIcons(const std::vector<std::unique_ptr<LogicTurret>>& turrets);
    void OnHealthChanged(int32_t damage);
    void PlayTurretFiringAnimation(int32_t turretIndex);
    void UpdateAbilityActiveFx();
    void OnFixedFighterLaunched();
    void SetPassiveAbilityWarmupFxVisible(bool shown);
    void PlayJumpInAnimation();
    void ReparentDestroyAnimation();

    // In the hangar.

    void PrepareForShipyardRender();
    void Shipyard_SetTurrets(const InstalledTurrets& installed, const LogicBattleshipData& data, int32_t upgradeLevel);
    void SetInHyperspace(bool inHyperspace);
    void Shipyard_PlayJumpAnimation();

protected:
    void OnCreated() override;
    void Update() override;

private:
    void ResetTurrets();
    void ShowTurretSlotFlashes(const InstalledTurrets& installed);
    void UpdateHullColor();
    void UpdateShieldRegenFx();
    engine::Routine AnimateTurretViz();

    engine::Handle<ClientBattleship> m_battleship;
    engine::Handle<LevelUI> m_levelUI;
    std::vector<engine::Handle<TintWithPlayerColor>> m_parts;
    /// One for each of the ship's turrets; empty for a slot without one.
    std::vector<engine::Handle<TurretModel>> m_turretModels;
    engine::Handle<engine::Node> m_turretVizRoot;
    engine::RoutineHandle m_animateTurretVizCoroutine;

    engine::Color m_playerColor;
    float m_damageDisplayTimer = 0;
    float m_killZoneWarningT = 0;
    bool m_isGhost = false;
};
