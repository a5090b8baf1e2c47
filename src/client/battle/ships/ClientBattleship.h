#pragma once

#include "client/battle/view/ClientObject.h"

namespace engine {
class AudioSource;
class Sound;
class Sprite;
} // namespace engine

class BattleshipModel;
class HealthBar;
class LogicBattleship;
class LogicBattleshipData;
class RouteIndicator;

/// Follows a battleship with its model, health bar and route, and plays the sounds of its engines and its end.
class ClientBattleship : public ClientObject {
public:
    static constexpr float MaxTimeToShowPendingMoveCommand = 5;

    engine::Handle<HealthBar> m_Healthbar;
    /// Turned to the ship's heading.
    engine::Handle<engine::Node> ModelRoot;
    engine::Handle<engine::AudioSource> EngineAudio;
    /// A ring under the ship, by which its owner is told even from afar.
    engine::Handle<engine::Sprite> OwnerMarker;

    void SetLogicGameObject(LogicGameObject& object) override;
    LogicBattleship& GetShip() const { return *m_ship; }
    engine::Handle<BattleshipModel> GetModel() const { return m_model; }

    engine::Color PlayerColor() const { return m_playerColor; }
    void SetPlayerColor(engine::Color color);
    void SetSelected(bool selected);
    void PlayJumpInAnimation();

    /// Shows a faint route until the ship sets off.
    void OnMoveCommandSent(engine::Vec2 destination);
    engine::Vec2 GetBattleshipPositionOrMoveToTarget() const;

    void OnHealthChanged(int32_t damage) override;
    void SetAttackBoostIndicatorVisible(bool visible) override;
    void SetDisabledIndicatorVisible(bool visible) override;
    void SetDecayIndicatorVisible(bool visible) override;
    void OnProjectileFired(int32_t turretIndex) override;
    void SetPassiveAbilityWarmupFxVisible(bool visible) override;
    void OnFixedFighterLaunched() override;

protected:
    void Update() override;
    void OnLogicObjectDestroyed() override;

private:
    void Initialize();
    void TurnToHeading();
    void UpdateRoute();
    void UpdateEngineSound(bool isMoving);
    void UpdateShieldDisplay();

    LogicBattleship* m_ship = nullptr;
    const LogicBattleshipData* m_data = nullptr;
    engine::Handle<BattleshipModel> m_model;
    engine::Handle<RouteIndicator> m_routeIndicator;
    engine::Color m_playerColor;

    const engine::Sound* m_engineStartSound = nullptr;
    const engine::Sound* m_engineStopSound = nullptr;
    const engine::Sound* m_engineRunningSound = nullptr;
    const engine::Sound* m_destroySound = nullptr;
    bool m_wasMovingLastFrame = false;

    float m_pendingMoveCommandTimer = 0;
    engine::Vec2 m_pendingMovePos{0};
};
