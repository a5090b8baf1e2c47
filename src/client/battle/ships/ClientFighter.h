/*
 * Ties a logic fighter to what the player sees and hears of it. The overrides receive events from
 * the logic side, while Update polls the state that changes continuously. Both lean on the
 * pointers and handles that SetLogicGameObject fills, so it has to run before the events arrive.
 */
#pragma once

#include "client/battle/view/ClientObject.h"

namespace engine {
class Sound;
}

class DirectDamageModel;
class FighterDestinationIndicator;
class FighterModel;
class HealthBar;
class LogicFighter;
class LogicFighterData;
class LogicWeapon;
class WorldTimer;

/// Follows a fighter, rocket or structure with its model, health bar, launch timer and beams.
class ClientFighter : public ClientObject {
public:
    /// Turned to the fighter's heading.
    engine::Handle<engine::Node> ModelRoot;
    engine::Handle<HealthBar> m_healthbar;
    engine::Handle<WorldTimer> m_spawnTimer;
    engine::Handle<FighterDestinationIndicator> m_DestinationIndicator;

    void SetLogicGameObject(LogicGameObject& object) override;
    // Valid only after SetLogicGameObject, because the pointer is dereferenced without a test.
    LogicFighter& GetShip() const { return *m_ship; }
    engine::Handle<FighterModel> GetModel() const { return m_model; }

    void OnStartingTeleport(LogicVector2 destination) override;
    void OnHealthChanged(int32_t damage) override;
    void UpdateDirectWeaponDamage(int32_t amount, LogicVector2 target, int32_t mode, bool isPrimary) override;
    void OnLaunchCompleted() override;
    void OnGameObjectDisabled() override;
    void SetAttackBoostIndicatorVisible(bool visible) override;
    void SetDisabledIndicatorVisible(bool visible) override;
    void SetDecayIndicatorVisible(bool visible) override;
    void OnHydroProduced(int32_t hydroAmtFP) override;

protected:
    void Update() override;
    void OnLogicObjectDestroyed() override;

private:
    void SetUpIndicators();
    engine::Handle<DirectDamageModel> CreateBeam(const LogicWeapon* weapon);
    void TurnToHeading();

    // Refers to the object passed to SetLogicGameObject and doesn't own it. Null until then, which
    // Update takes as a sign to do nothing.
    LogicFighter* m_ship = nullptr;
    const LogicFighterData* m_data = nullptr;
    engine::Handle<FighterModel> m_model;
    // This and the secondary beam stay null where the weapon is absent or has no direct model.
    engine::Handle<DirectDamageModel> m_primaryWeaponModel;
    engine::Handle<DirectDamageModel> m_secondaryWeaponModel;
    const engine::Sound* m_destroySfx = nullptr;
    const engine::Sound* m_launchAnimSfx = nullptr;
};
