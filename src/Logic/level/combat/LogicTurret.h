#pragma once

#include <cstdint>

#include "Logic/level/combat/FiringPace.h"
#include "Logic/level/combat/LogicTargetingComponent.h"
#include "Logic/level/combat/LogicTurretValues.h"
#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class ILogicTurretListener;
class LogicBattleship;

/// One turret of a battleship. It picks its own target and fires projectiles, rockets or a beam at it.
class LogicTurret {
public:
    /// With `fromLoad` the stats may be `NullStats`, and `LoadFromFB` must follow.
    LogicTurret(const LogicTurretValues& stats, bool fromLoad, LogicBattleship& flt, int32_t turretIndex);
    LogicTurret(const LogicTurret&) = delete;
    LogicTurret& operator=(const LogicTurret&) = delete;

    void Tick();

    void SetBoost(int32_t boostStrengthFP, int32_t boostTicks);
    void SetDecay(int32_t decayStrengthFP, int32_t decayTicks);
    void DisableForTicks(int32_t ticksToDisable);

    const LogicTurretValues& Stats() const { return m_stats; }
    const LogicTargetingComponent& TargetComponent() const { return m_targetComponent; }
    int32_t TurretIndex() const { return m_turretIndex; }
    /// Above 0 while a beam swings over to a new target and deals no damage.
    int32_t BeamSwitchTargetTicksRemaining() const { return m_beamSwitchTargetTicksRemaining; }

    void CalculateChecksum(int32_t& h, int32_t index, int32_t ownerObject) const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t index, int32_t ownerObject) const;
    flatbuffers::Offset<LogicTurretSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& builder) const;
    void LoadFromFB(const LogicTurretSaveData& sd);

    ILogicTurretListener* Listener = nullptr;
    LogicBattleship& OwnerShip;
    /// Below 0 the turret is active; otherwise it stays disabled for that many further ticks.
    int32_t DisableTimer = -1;

private:
    void TickDisabled();
    void SingleTick();
    void TickBeam();
    int32_t BeamDamagePerSecondFP() const;
    void TickGun();
    void LaunchRocket(const LogicGameObject& target, bool critDamage, bool stun, bool aoe);

    LogicTurretValues m_stats;
    LogicTargetingComponent m_targetComponent;
    int32_t m_turretIndex;
    FiringPace m_pace;

    int32_t m_fireTickCounter = 0;
    int32_t m_critTimer = 0;
    int32_t m_stunTimer = 0;
    int32_t m_aoeTimer = 0;

    int32_t m_rampUpTickCounter = 0;
    int32_t m_lastBeamTargetId = LogicTargetingComponent::kNoTarget;
    int32_t m_beamDamageRemainderFP = 0;
    int32_t m_beamSwitchTargetTicksRemaining = 0;
};
