/*
 * Drives one battleship turret. While it is disabled, a tick only counts down and empties the
 * targeting; otherwise the pace says how many single ticks to run, and each of them refreshes the
 * targeting and then works either the beam or the gun. Both shoot at slot 0 alone. Guns live on a
 * reload counter and three saved-up chances, the beam on its ramp-up, its switch delay and a
 * damage remainder. That state enters both the checksum and the save record, so a new counter has
 * to be added to each of them and to the checksum dump.
 */
#include "Logic/level/combat/LogicTurret.h"

#include <algorithm>

#include <fmt/format.h>

#include "Logic/LogicLevelListener.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/SavedPace.h"
#include "Logic/level/combat/ILogicTurretListener.h"
#include "Logic/level/movement/fighters/LogicMovementScriptRocket.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/level/objects/LogicProjectile.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {
/// A chance is not rolled but saved up, and pays out whenever the savings reach one hundred percent.
bool AccumulateChance(int32_t& savedFP, int32_t chanceFP) {
    savedFP += chanceFP;
    if (savedFP < LogicTurretValues::kFullPercentFP) {
        return false;
    }
    // Subtracting instead of clearing keeps the surplus, so the long-run rate is exact. A chance
    // of 30000 saves 30000, 60000, 90000 and 120000: the fourth call pays out and 20000 is left
    // for the next round.
    savedFP -= LogicTurretValues::kFullPercentFP;
    return true;
}
} // namespace

LogicTurret::LogicTurret(const LogicTurretValues& stats, bool fromLoad, LogicBattleship& flt, int32_t turretIndex)
    : OwnerShip(flt), m_stats(stats), m_targetComponent(flt), m_turretIndex(turretIndex) {
    // On a load the stats are not known yet, so LoadFromFB makes this call itself once it has read
    // them.
    if (!fromLoad) {
        m_targetComponent.InitFromTurret(m_stats, m_turretIndex);
    }
}

void LogicTurret::Tick() {
    // Returns before the pace advances, so a boost or decay does not run down while the turret is
    // disabled. Reload, chances and beam stand still too.
    if (DisableTimer >= 0) {
        TickDisabled();
        return;
    }
    const FiringPace::Step step = m_pace.Advance();
    if (step.BoostEnded && Listener) {
        Listener->SetAttackBoostIndicatorVisible(false);
    }
    if (step.DecayEnded && OwnerShip.Listener) {
        OwnerShip.Listener->SetDecayIndicatorVisible(false);
    }
    // Pace changes act on the whole single tick: two steps in one level tick refresh the
    // targeting, reload, save up chances or burn the beam twice.
    for (int32_t i = 0; i < step.SingleTicks; ++i) {
        SingleTick();
    }
}

void LogicTurret::TickDisabled() {
    m_targetComponent.ClearAllTargets();
    // The countdown passes through 0, which still counts as disabled, and ends at -1, where the
    // indicator is taken away.
    if (--DisableTimer < 0 && Listener) {
        Listener->SetDisabledIndicatorVisible(false);
    }
}

void LogicTurret::SingleTick() {
    // Goes first so that the beam or gun sees the slots as they stand in this tick.
    m_targetComponent.Tick();
    if (m_stats.FireType == LogicTurretValues::TurretFireType::Beam) {
        TickBeam();
    } else {
        TickGun();
    }
}

void LogicTurret::TickBeam() {
    // Runs on below zero, with or without a target; only a value above 0 holds the beam back.
    --m_beamSwitchTargetTicksRemaining;
    LogicGameObject* target = m_targetComponent.GetTarget(0);
    if (!target) {
        return;
    }
    // Only a different object starts the ramp-up and the delay over. If slot 0 is empty for a
    // while and the same object then returns, the beam carries on with the damage it had reached.
    // With a delay of 5, a new target takes its first damage five single ticks after this one;
    // with 0, at once.
    if (target->ObjectID != m_lastBeamTargetId) {
        m_rampUpTickCounter = 0;
        m_lastBeamTargetId = target->ObjectID;
        m_beamSwitchTargetTicksRemaining = m_stats.BeamSwitchTargetTicks;
    }
    if (m_beamSwitchTargetTicksRemaining > 0) {
        return;
    }

    // The carried remainder goes through the modifier a second time, as it does on the server.
    const int32_t tickDamageFP = LogicMath::Div(BeamDamagePerSecondFP(), LogicTime::TicksPerSecond);
    const int32_t damageFP =
        m_stats.ApplyStealthModifier(tickDamageFP + m_beamDamageRemainderFP, target->IsStealthObject());
    // Only whole points are dealt and the fraction waits for the next tick. At the neutral
    // modifier, 0.4 points a tick deal nothing twice, then 1 point on the third tick, with 0.2
    // carried on. Without the carry such a weak beam would deal no damage.
    m_beamDamageRemainderFP = damageFP % LogicMath::kOneFP;
    if (damageFP >= LogicMath::kOneFP) {
        const LogicVector2 hit = target->GetAttackPosition(OwnerShip.GetFiringPositionWorld(m_turretIndex));
        target->ApplyDamageAtPosition(hit, damageFP / LogicMath::kOneFP, &OwnerShip,
                                      LogicGameObject::DamageType::DirectWeapon, 0);
    }
    // Ticks spent swinging over have returned above, so they do not count towards the ramp-up.
    ++m_rampUpTickCounter;
}

// A straight line from the base damage through the full damage at the end of the ramp-up. With a
// base of 100, a full damage of 300 and a ramp-up of 50 ticks, the result is 200 at tick 25, 300
// at tick 50 and 500 at tick 100. The product is taken in 64 bits because ticks times a
// fixed-point difference can outgrow 32.
int32_t LogicTurret::BeamDamagePerSecondFP() const {
    // Nothing caps the counter: the damage keeps rising after the ramp-up time, at the same rate.
    const int64_t riseFP = int64_t{m_rampUpTickCounter} * (m_stats.DamageFP - m_stats.BeamBaseDamageFP);
    return m_stats.BeamBaseDamageFP + static_cast<int32_t>(LogicMath::Div(riseFP, m_stats.BeamDamageRampupTicks));
}

void LogicTurret::TickGun() {
    // A frequency of 10 puts shots ten single ticks apart: nine calls return here and the tenth
    // brings the counter to 0 and fires. It then stays at 0 until a target appears, so a turret
    // that had to wait shoots without delay.
    if (m_fireTickCounter > 0 && --m_fireTickCounter > 0) {
        return;
    }

    // The chances advance on every tick on which the turret is ready, even with nothing to shoot at.
    const bool critical = m_stats.CriticalChanceFP > 0 && AccumulateChance(m_critTimer, m_stats.CriticalChanceFP);
    const bool stun = m_stats.StunChanceFP > 0 && AccumulateChance(m_stunTimer, m_stats.StunChanceFP);
    // Without both a range and a damage there is no blast to grant, and the savings stay
    // untouched.
    const bool aoe = m_stats.AreaDamageRange > 0 && m_stats.AreaDamageFP > 0 &&
                     AccumulateChance(m_aoeTimer, m_stats.AreaDamageChanceFP);

    // Has to follow the three chances. A payout holds for this tick only and is not kept for a
    // later target.
    const LogicGameObject* target = m_targetComponent.GetTarget(0);
    if (!target) {
        return;
    }
    if (m_stats.FireType == LogicTurretValues::TurretFireType::Rocket) {
        LaunchRocket(*target, critical, stun, aoe);
    } else {
        LogicProjectile::LaunchTurretProjectile(*this, OwnerShip, *target, critical, stun, aoe);
    }
    m_fireTickCounter = m_stats.FiringFrequencyTicks;
    if (OwnerShip.Listener) {
        OwnerShip.Listener->OnProjectileFired(m_turretIndex);
    }
}

void LogicTurret::LaunchRocket(const LogicGameObject& target, bool critDamage, bool stun, bool aoe) {
    const LogicTurretAppearanceData& appearance = m_stats.GetAppearance();
    const LogicFighterData* rocketData = appearance.RocketFighter;
    // The cast at the end relies on this test: with any other movement script it would treat the
    // object as a type it is not.
    if (!rocketData || rocketData->MoveScript != LogicMovementScript::kRocket) {
        return;
    }
    LogicLevel& level = *OwnerShip.GetLevel();
    const LogicVector2 muzzle = OwnerShip.GetFiringPositionWorld(m_turretIndex);
    LogicFighter& rocket =
        level.SpawnFighter(*rocketData, muzzle, 0, OwnerShip.OwnerPlayerId, OwnerShip.TeamID, 0, target.ObjectID, 0);
    level.Listener->PlayEffectAtPosition(appearance.LaunchFx, muzzle);
    // Health comes from the turret's stats, not from the rocket's own data row.
    rocket.SetOverrideMaxHPAndFillhealth(m_stats.RocketHealth);
    auto& script = static_cast<LogicMovementScriptRocket&>(rocket.GetMovementComponent().GetScript());
    // What the chances granted in TickGun travels with the rocket from here on.
    script.InitializeFromTurret(m_stats, critDamage, stun, aoe);
}

void LogicTurret::SetBoost(int32_t boostStrengthFP, int32_t boostTicks) {
    // Asked before the pace changes, since afterwards it would already count as boosted. Renewing
    // a running boost therefore does not show the indicator again; Tick hides it when the boost
    // ends.
    if (!m_pace.IsBoosted() && Listener) {
        Listener->SetAttackBoostIndicatorVisible(true);
    }
    m_pace.SetBoost(boostStrengthFP, boostTicks);
}

void LogicTurret::SetDecay(int32_t decayStrengthFP, int32_t decayTicks) {
    // Same order as in SetBoost, but this indicator belongs to the ship's listener, not the
    // turret's.
    if (!m_pace.IsDecayed() && OwnerShip.Listener) {
        OwnerShip.Listener->SetDecayIndicatorVisible(true);
    }
    m_pace.SetDecay(decayStrengthFP, decayTicks);
}

void LogicTurret::DisableForTicks(int32_t ticksToDisable) {
    if (DisableTimer < 0 && Listener) {
        Listener->SetDisabledIndicatorVisible(true);
    }
    // Overlapping effects do not add up, the longer one wins: with 30 left, a call with 20 changes
    // nothing and one with 50 sets 50.
    DisableTimer = std::max(DisableTimer, ticksToDisable);
}

void LogicTurret::CalculateChecksum(int32_t& h, int32_t index, int32_t ownerObject) const {
    m_stats.CalculateChecksum(h, index, ownerObject);
    m_targetComponent.CalculateChecksum(h);
    // The factor index + 1 makes equal counters weigh differently from turret to turret, and keeps
    // those of index 0 from being multiplied away.
    h += ownerObject * (index + 1) * (m_fireTickCounter + m_turretIndex + m_critTimer + m_stunTimer + m_aoeTimer);
    h += m_rampUpTickCounter + m_lastBeamTargetId * LogicMath::Primes[2] + m_beamDamageRemainderFP;
    h += m_beamSwitchTargetTicksRemaining * LogicMath::Primes[4];
    h += m_pace.Checksum() + DisableTimer;
}

void LogicTurret::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t index, int32_t ownerObject) const {
    m_stats.CalculateChecksumDebugInfo(h, index, ownerObject);
    m_targetComponent.CalculateChecksumDebugInfo(h);
    // This prefix puts the index before the owner, while the one for the stats has them the other
    // way round.
    h.addParams(fmt::format("TRTOBJ_{}_{}_", index, ownerObject), {{"FTCNT", m_fireTickCounter},
                                                                   {"TRTIDX", m_turretIndex},
                                                                   {"CRITTIM", m_critTimer},
                                                                   {"STUNTIM", m_stunTimer},
                                                                   {"AOETIM", m_aoeTimer},
                                                                   {"RUTC", m_rampUpTickCounter},
                                                                   {"LBTID", m_lastBeamTargetId},
                                                                   {"BDRFP", m_beamDamageRemainderFP},
                                                                   {"BSTRM", m_beamSwitchTargetTicksRemaining},
                                                                   {"_dcsfp", m_pace.m_decayStrengthFP},
                                                                   {"_dcstc", m_pace.m_decayTicks},
                                                                   {"_brfp", m_pace.m_ticksToSimulateRemainderFP},
                                                                   {"_dtck", DisableTimer},
                                                                   {"_tdcsfp", m_pace.m_boostStrengthFP},
                                                                   {"_tdcstc", m_pace.m_boostTicks}});
}

flatbuffers::Offset<LogicTurretSaveData> LogicTurret::SaveToFB(flatbuffers::FlatBufferBuilder& builder) const {
    // Nested tables must be finished before the builder of the enclosing record starts, as
    // FlatBuffers cannot write one table inside another.
    const auto values = m_stats.SaveToFB(builder);
    const auto targeting = m_targetComponent.SaveToFB(builder);
    LogicTurretSaveDataBuilder record(builder);
    record.add_TurretValues(values);
    record.add_FireTickCounter(m_fireTickCounter);
    record.add_TargetingComponent(targeting);
    record.add_TurretIndex(static_cast<uint8_t>(m_turretIndex));
    record.add_CritTimer(m_critTimer);
    record.add_StunTimer(m_stunTimer);
    record.add_RampupTickCounter(m_rampUpTickCounter);
    record.add_BeamLastTargetId(m_lastBeamTargetId);
    record.add_BeamDmgRemainderFP(m_beamDamageRemainderFP);
    record.add_BeamTargetSwitchTicks(m_beamSwitchTargetTicksRemaining);
    record.add_AoeTimer(m_aoeTimer);
    record.add_DecayStrengthFP(m_pace.m_decayStrengthFP);
    record.add_DecayTicks(m_pace.m_decayTicks);
    record.add_TicksToSimulateRemainderFP(m_pace.m_ticksToSimulateRemainderFP);
    record.add_DisableTicks(DisableTimer);
    record.add_BoostStrengthFP(m_pace.m_boostStrengthFP);
    record.add_BoostTicks(m_pace.m_boostTicks);
    return record.Finish();
}

void LogicTurret::LoadFromFB(const LogicTurretSaveData& sd) {
    m_stats.LoadFromFB(Required(sd.TurretValues(), "TurretValues"));
    m_fireTickCounter = sd.FireTickCounter();
    m_turretIndex = sd.TurretIndex();
    // The targeting record holds no ranges or arc. They are derived here from the stats and index
    // just read, and only then can the slots be loaded.
    m_targetComponent.InitFromTurret(m_stats, m_turretIndex);
    m_targetComponent.LoadFromFB(Required(sd.TargetingComponent(), "TargetingComponent"));
    // Turrets that fire all around need no direction, so only those with an arc must have an angle
    // on the ship. ArcAngle is known only after InitFromTurret.
    if (m_targetComponent.ArcAngle > 0 && sd.TurretIndex() >= OwnerShip.GetBattleshipData()->TurretAnglesFP.size()) {
        throw SaveRecordError("Save record has a turret whose arc has no direction on its ship");
    }
    m_critTimer = sd.CritTimer();
    m_stunTimer = sd.StunTimer();
    m_aoeTimer = sd.AoeTimer();
    m_rampUpTickCounter = sd.RampupTickCounter();
    m_lastBeamTargetId = sd.BeamLastTargetId();
    m_beamDamageRemainderFP = sd.BeamDmgRemainderFP();
    m_beamSwitchTargetTicksRemaining = sd.BeamTargetSwitchTicks();
    // Timers are written directly, not through SetBoost, SetDecay or DisableForTicks, so loading
    // does not call a listener.
    m_pace.m_boostStrengthFP = CheckedPaceFP(sd.BoostStrengthFP());
    m_pace.m_boostTicks = sd.BoostTicks();
    m_pace.m_decayStrengthFP = CheckedPaceFP(sd.DecayStrengthFP());
    m_pace.m_decayTicks = sd.DecayTicks();
    m_pace.m_ticksToSimulateRemainderFP = CheckedPaceFP(sd.TicksToSimulateRemainderFP());
    DisableTimer = sd.DisableTicks();
}
