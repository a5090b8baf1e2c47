/*
 * Runs one weapon of a ship. The pace turns a tick into single ticks, and each of them refreshes
 * the targets and then launches projectiles, launches fighters and deals direct damage, as far as
 * the weapon's data row provides for each; one weapon may do several. Projectiles and direct
 * damage go slot by slot and respect the firing arc, while fighters set out without a target. Both
 * kinds of launch draw on the same cycle of offsets, so their order within a tick matters.
 */
#include "Logic/level/combat/LogicWeapon.h"

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/SavedPace.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/level/objects/LogicProjectile.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

// The data row is kept by address, so it has to outlive the weapon.
LogicWeapon::LogicWeapon(LogicShipBase& flt, const LogicWeaponData& weaponData, bool fromLoad, bool isPrimary)
    : OwnerShip(flt), IsPrimaryWeapon(isPrimary), m_weaponData(&weaponData), m_targetComponent(flt) {
    if (!fromLoad) {
        m_targetComponent.InitFromWeapon(weaponData);
        // The first fighters take a full period: with 20 ticks, nineteen calls count down and the
        // twentieth launches.
        m_fighterFiringTickCounter = weaponData.FighterLaunchTicks;
    }
}

void LogicWeapon::Tick() {
    // Advances before the ship is asked whether it is disabled, so a boost or decay keeps running
    // down meanwhile. In LogicTurret a disabled turret holds its pace still.
    const FiringPace::Step step = m_pace.Advance();
    if (step.BoostEnded && OwnerShip.Listener) {
        OwnerShip.Listener->SetAttackBoostIndicatorVisible(false);
    }
    if (step.DecayEnded && OwnerShip.Listener) {
        OwnerShip.Listener->SetDecayIndicatorVisible(false);
    }
    for (int32_t i = 0; i < step.SingleTicks; ++i) {
        SingleTick();
    }
}

void LogicWeapon::SingleTick() {
    if (OwnerShip.IsDisabled()) {
        // A disabled ship loses its ramp-up and targets, but the two launch counters just stand
        // still and go on from where they were.
        ResetRampupDamage();
        m_targetComponent.ClearAllTargets();
        return;
    }
    m_targetComponent.Tick();
    if (m_weaponData->ProjectileToLaunch) {
        TickProjectiles();
    }
    if (m_weaponData->FighterToLaunch) {
        TickFighterLaunch();
    }
    if (!m_weaponData->DPSOverChargeStage.empty()) {
        DealDirectDamage();
    }
}

void LogicWeapon::TickProjectiles() {
    if (--m_projectileFiringTickCounter > 0) {
        return;
    }
    bool fired = false;
    for (int32_t slot = 0; slot < m_targetComponent.NumSlots(); ++slot) {
        const LogicGameObject* target = GetTargetWithinArc(slot);
        if (!target) {
            continue;
        }
        // Every slot with a target in the arc gets the full number: three such slots and a
        // NumToLaunch of 2 make six projectiles in one volley. The listener hears of the volley
        // once.
        for (int32_t i = 0; i < m_weaponData->NumToLaunch; ++i) {
            // A projectile has no use for its offset, but it takes one away from the fighters launched after it.
            NextLaunchOffset();
            LogicProjectile::LaunchProjectile(*m_weaponData->ProjectileToLaunch, OwnerShip, *target,
                                              OwnerShip.ShipUpgradeLevel, NextFiringPosition(slot));
        }
        fired = true;
    }
    // With nothing fired the counter goes back to 0, so the next single tick tries again, and it
    // does not sink further and further while the weapon waits. After a volley the full period
    // starts, also when only one slot had a target.
    m_projectileFiringTickCounter = fired ? m_weaponData->ProjectileFiringPeriodTicks : 0;
    if (fired && OwnerShip.Listener) {
        OwnerShip.Listener->OnProjectileFired(0);
    }
}

void LogicWeapon::TickFighterLaunch() {
    if (--m_fighterFiringTickCounter > 0) {
        return;
    }
    // Asks only for a target in some slot, whatever the arc. A weapon that has to wait stays ready
    // and launches in the first single tick that finds one.
    if (!m_weaponData->LaunchFighterWithoutTarget && !HasLivingTarget()) {
        m_fighterFiringTickCounter = 0;
        return;
    }
    for (int32_t i = 0; i < m_weaponData->NumToLaunch; ++i) {
        // Fighters get no target id and all start from firing position 0; the launch offset given
        // to their script is what tells them apart.
        LogicFighter& fighter = OwnerShip.GetLevel()->SpawnFighter(
            *m_weaponData->FighterToLaunch, OwnerShip.GetFiringPositionWorld(0), 0, OwnerShip.OwnerPlayerId,
            OwnerShip.TeamID, OwnerShip.ShipUpgradeLevel, LogicGameObject::kNoObjectId, 0);
        fighter.GetMovementComponent().GetScript().SetCustomLaunchParams(NextLaunchOffset(),
                                                                         m_weaponData->LaunchPeriodTicks, OwnerShip);
    }
    m_fighterFiringTickCounter = m_weaponData->FighterLaunchTicks;
}

void LogicWeapon::DealDirectDamage() {
    bool hit = false;
    for (int32_t slot = 0; slot < m_targetComponent.NumSlots(); ++slot) {
        LogicGameObject* target = GetTargetWithinArc(slot);
        if (!target) {
            continue;
        }
        int32_t stage = 0;
        const int32_t damage = m_weaponData->GetDamage(m_rampUpTickCounter, stage);
        // Counts hits, not ticks. With two targets in reach it rises by two in a single tick, and
        // the second slot is already dealt the damage of the next step.
        ++m_rampUpTickCounter;
        const LogicVector2 hitPos = target->GetAttackPosition(OwnerShip.GetPosition());
        target->ApplyDamageAtPosition(hitPos, damage, &OwnerShip, LogicGameObject::DamageType::DirectWeapon, 0);
        if (OwnerShip.Listener) {
            OwnerShip.Listener->UpdateDirectWeaponDamage(damage, hitPos, stage, IsPrimaryWeapon);
        }
        hit = true;
    }
    // A tick without a hit is reported too, with zero damage, so the listener is not left with the
    // last hit. The ramp-up is kept.
    if (!hit && OwnerShip.Listener) {
        OwnerShip.Listener->UpdateDirectWeaponDamage(0, LogicVector2::Zero, 0, IsPrimaryWeapon);
    }
}

LogicGameObject* LogicWeapon::GetTargetWithinArc(int32_t slot) const {
    LogicGameObject* target = m_targetComponent.GetTarget(slot);
    if (!target || m_weaponData->FireArc == 0) {
        return target;
    }
    // Only the target that the fighter steers after has an angle, so a weapon with an arc fires at no other.
    const int32_t angle = OwnerShip.GetCachedAngleToTarget(target->ObjectID);
    // The arc is split evenly to both sides: a FireArc of 90 accepts angles from -45 to 45, both
    // included. The marker for no angle is ruled out first, as it must not be read as a direction.
    const bool withinArc =
        angle != LogicMovementScript::kNoCachedAngle && LogicMath::Abs(angle) <= m_weaponData->FireArc / 2;
    return withinArc ? target : nullptr;
}

bool LogicWeapon::HasLivingTarget() const {
    for (int32_t slot = 0; slot < m_targetComponent.NumSlots(); ++slot) {
        // Looks up the object rather than the stored id, so a slot whose target is gone does not
        // count.
        if (m_targetComponent.GetTarget(slot)) {
            return true;
        }
    }
    return false;
}

LogicVector2 LogicWeapon::NextLaunchOffset() {
    const std::vector<LogicVector2>& offsets = m_weaponData->LaunchOffsets;
    if (offsets.empty()) {
        return LogicVector2::Zero;
    }
    const LogicVector2 offset = offsets.at(m_launchIndex);
    // Wrapping right after use keeps the index valid for the next call, on which the checked
    // access above depends. Three offsets are handed out as 0, 1, 2 and 0 again.
    if (++m_launchIndex >= offsets.size()) {
        m_launchIndex = 0;
    }
    return offset;
}

int32_t LogicWeapon::NextFiringPosition(int32_t slot) {
    // With several slots each one fires from the position of its own number, so the cycle below
    // serves weapons with a single slot.
    if (m_targetComponent.NumSlots() > 1) {
        return slot;
    }
    const int32_t numPositions = OwnerShip.GetNumProjectileLaunchPositions();
    if (numPositions <= 1) {
        return 0;
    }
    // Moves on before use: from 0 with three positions the next shots leave from 1, 2 and 0.
    if (++m_launchFromTurretIndex >= numPositions) {
        m_launchFromTurretIndex = 0;
    }
    return m_launchFromTurretIndex;
}

void LogicWeapon::SetBoost(int32_t boostStrengthFP, int32_t boostTicks) {
    // Must be asked before the pace is changed, so that only the start of a boost shows the
    // indicator, not its renewal. Tick hides it again.
    if (!m_pace.IsBoosted() && OwnerShip.Listener) {
        OwnerShip.Listener->SetAttackBoostIndicatorVisible(true);
    }
    m_pace.SetBoost(boostStrengthFP, boostTicks);
}

void LogicWeapon::SetDecay(int32_t decayStrengthFP, int32_t decayTicks) {
    if (!m_pace.IsDecayed() && OwnerShip.Listener) {
        OwnerShip.Listener->SetDecayIndicatorVisible(true);
    }
    m_pace.SetDecay(decayStrengthFP, decayTicks);
}

void LogicWeapon::CalculateChecksum(int32_t& h) const {
    h += m_projectileFiringTickCounter + m_fighterFiringTickCounter + m_launchIndex + m_launchFromTurretIndex;
    m_targetComponent.CalculateChecksum(h);
    h += m_rampUpTickCounter + m_pace.Checksum();
}

void LogicWeapon::CalculateChecksumDebugInfo(ChecksumDebugger& h) const {
    // The suffix keeps the primary and the secondary weapon of one ship apart in the dump.
    h.addParams(fmt::format("MPW{}{}", OwnerShip.ObjectID, IsPrimaryWeapon ? "_p_" : "_s_"),
                {{"_ftc", m_projectileFiringTickCounter},
                 {"_ffc", m_fighterFiringTickCounter},
                 {"_lidx", m_launchIndex},
                 {"_lftidx", m_launchFromTurretIndex},
                 {"_rtc", m_rampUpTickCounter},
                 {"_brfp", m_pace.m_ticksToSimulateRemainderFP},
                 {"_bsfp", m_pace.m_boostStrengthFP},
                 {"_bstc", m_pace.m_boostTicks},
                 {"_dcsfp", m_pace.m_decayStrengthFP},
                 {"_dcstc", m_pace.m_decayTicks}});
    m_targetComponent.CalculateChecksumDebugInfo(h);
}

flatbuffers::Offset<LogicWeaponSaveData> LogicWeapon::SaveToFB(flatbuffers::FlatBufferBuilder& builder) const {
    // Written before the record's builder is opened, because FlatBuffers tables cannot be nested
    // while under construction.
    const auto targeting = m_targetComponent.SaveToFB(builder);
    LogicWeaponSaveDataBuilder record(builder);
    record.add_TypeDataIndex(m_weaponData->DataIndex());
    record.add_ProjectileFiringTickCounter(m_projectileFiringTickCounter);
    record.add_FighterFiringTickCounter(m_fighterFiringTickCounter);
    record.add_TargetComponent(targeting);
    record.add_LaunchIndex(m_launchIndex);
    record.add_LaunchFromTurretIndex(m_launchFromTurretIndex);
    record.add_RampupTickCounter(m_rampUpTickCounter);
    record.add_TicksToSimulateRemainderFP(m_pace.m_ticksToSimulateRemainderFP);
    record.add_BoostStrengthFP(m_pace.m_boostStrengthFP);
    record.add_BoostTicks(m_pace.m_boostTicks);
    record.add_DecayStrengthFP(m_pace.m_decayStrengthFP);
    record.add_DecayTicks(m_pace.m_decayTicks);
    return record.Finish();
}

void LogicWeapon::LoadFromFB(const LogicWeaponSaveData& sd) {
    // Comes first because the offset check and the targeting below both read the row.
    m_weaponData = &LogicDataTables::Instance->m_lstWeaponDatas[sd.TypeDataIndex()];
    m_projectileFiringTickCounter = sd.ProjectileFiringTickCounter();
    m_fighterFiringTickCounter = sd.FighterFiringTickCounter();
    m_launchIndex = sd.LaunchIndex();
    // Refuses the record here rather than letting NextLaunchOffset throw in the middle of a
    // battle. Without offsets the index is not used, so any value may pass.
    if (!m_weaponData->LaunchOffsets.empty() && m_launchIndex >= m_weaponData->LaunchOffsets.size()) {
        throw SaveRecordError("Save record has a launch index beyond its weapon's offsets");
    }
    m_launchFromTurretIndex = sd.LaunchFromTurretIndex();
    // Sets the ranges and limits that the targeting record leaves out, so it has to run before the
    // slots are loaded.
    m_targetComponent.InitFromWeapon(*m_weaponData);
    m_targetComponent.LoadFromFB(Required(sd.TargetComponent(), "TargetComponent"));
    m_rampUpTickCounter = sd.RampupTickCounter();
    m_pace.m_boostStrengthFP = CheckedPaceFP(sd.BoostStrengthFP());
    m_pace.m_boostTicks = sd.BoostTicks();
    m_pace.m_decayStrengthFP = CheckedPaceFP(sd.DecayStrengthFP());
    m_pace.m_decayTicks = sd.DecayTicks();
    m_pace.m_ticksToSimulateRemainderFP = CheckedPaceFP(sd.TicksToSimulateRemainderFP());
}
