#pragma once

#include <cstdint>
#include <string>

#include "Logic/math/LogicVector2.h"

class LogicModule;

/// How a game object tells its view what happened to it. The simulation only notifies and never reads back, so an
/// object without a view behaves the same. A view overrides what its kind of object can report.
class ILogicGameObjectListener {
public:
    virtual ~ILogicGameObjectListener() = default;

    virtual void OnTargetsChanged() {}
    virtual void OnModuleActivated(const LogicModule& /*md*/) {}
    virtual void OnStartingTeleport(LogicVector2 /*teleportDestination*/) {}
    virtual void PlayEffect(const std::string& /*impactFX*/) {}
    virtual void PlayEffectWithAOEScale(const std::string& /*impactFX*/, int32_t /*logicScale*/) {}
    virtual void SetPassiveAbilityWarmupFxVisible(bool /*visible*/) {}
    virtual void OnImpact(int32_t /*maxRange*/) {}
    virtual void OnObjectDestroyed() {}
    virtual void OnHealthChanged(int32_t /*diff*/) {}
    virtual void UpdateClientPrediction(LogicVector2 /*currentPos*/, LogicVector2 /*nextTickPosition*/) {}
    virtual void UpdateDirectWeaponDamage(int32_t /*amount*/, LogicVector2 /*damagePos*/, int32_t /*damageMode*/,
                                          bool /*isFromPrimaryWeapon*/) {}
    virtual void OnObjectSpawning() {}
    virtual void OnLaunchCompleted() {}
    virtual void OnGameObjectDisabled() {}
    virtual void OnProjectileFired(int32_t /*turretIndex*/) {}
    virtual void SetAttackBoostIndicatorVisible(bool /*visible*/) {}
    virtual void SetDecayIndicatorVisible(bool /*visible*/) {}
    virtual void SetDisabledIndicatorVisible(bool /*visible*/) {}
    virtual void OnHydroProduced(int32_t /*hydroAmtFP*/) {}
    virtual void OnAreaShieldAbsorbedDamage() {}
    virtual void OnFixedFighterLaunched() {}
    virtual void OnRelicSpawned() {}
    virtual void OnRelicRemoved() {}
};
