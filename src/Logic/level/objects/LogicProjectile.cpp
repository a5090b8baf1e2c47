/*
 * Flies a shot from a ship's firing position to its target and deals the damage there. A launch
 * method builds the shot, aims it and hands it to the level; from then on Tick moves it, counts
 * m_lifetimeTicks down and calls OnImpact when the count reaches 0. Each constructor sets exactly
 * one of m_cachedProjData and m_turretValues, and the code picks speed, damage, range and effects
 * by testing which. m_exploded marks a shot that has finished: it no longer moves, though it may
 * stay in the level until the tick ends.
 */
#include "Logic/level/objects/LogicProjectile.h"

#include <algorithm>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/combat/LogicTurret.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {
LogicProjectile& AddToLevel(LogicLevel& level, std::shared_ptr<LogicProjectile> projectile) {
    LogicProjectile& added = *projectile;
    level.AddObjectToScene(std::move(projectile));
    return added;
}
} // namespace

LogicProjectile::LogicProjectile(const LogicProjectileData& data, int32_t upgradeLevel, int32_t teamId)
    : LogicGameObject(kKind, &data, teamId),
      m_cachedProjData(&data),
      m_projectileLevel(upgradeLevel),
      m_speed(data.InitialSpeed) {}

// The base gets no row, so Data() is null for a turret's shot. The projectile level stays 0 and
// plays no part in its damage.
LogicProjectile::LogicProjectile(const LogicTurretValues& turret, int32_t teamId, bool critDamage, bool stun,
                                 bool extraAOEDamage)
    : LogicGameObject(kKind, nullptr, teamId),
      m_turretValues(turret),
      m_speed(turret.ProjectileSpeed),
      m_critDamage(critDamage),
      m_stun(stun),
      m_extraAOEDamage(extraAOEDamage) {}

LogicProjectile& LogicProjectile::LaunchTurretProjectile(const LogicTurret& turret,
                                                         const LogicBattleship& launchingShip,
                                                         const LogicGameObject& target, bool critDamage, bool stun,
                                                         bool extraAoeDamage) {
    auto shot =
        std::make_shared<LogicProjectile>(turret.Stats(), launchingShip.TeamID, critDamage, stun, extraAoeDamage);
    shot->SingleTargetObjectID = target.ObjectID;
    shot->SetFlightTime(shot->Aim(launchingShip, turret.TurretIndex(), target));
    return AddToLevel(*launchingShip.GetLevel(), std::move(shot));
}

LogicProjectile& LogicProjectile::LaunchProjectile(const LogicProjectileData& projData,
                                                   const LogicShipBase& launchingShip, const LogicGameObject& target,
                                                   int32_t projectileUpgradeLevel, int32_t turretIndex) {
    auto shot = std::make_shared<LogicProjectile>(projData, projectileUpgradeLevel, launchingShip.TeamID);
    // An area shot keeps kNoObjectId, which later sends OnImpact down the area damage branch. It
    // still needs the target, from which Aim takes the point to fly to, once, at launch.
    if (!projData.IsAOE) {
        shot->SingleTargetObjectID = target.ObjectID;
    }
    const int32_t distance = shot->Aim(launchingShip, turretIndex, target);
    // An accelerating projectile works out its flight time as it gains speed.
    if (projData.InitialSpeed == projData.MaxSpeed) {
        shot->SetFlightTime(distance);
    }
    return AddToLevel(*launchingShip.GetLevel(), std::move(shot));
}

int32_t LogicProjectile::Aim(const LogicShipBase& launchingShip, int32_t turretIndex, const LogicGameObject& target) {
    OwnerPlayerId = launchingShip.OwnerPlayerId;
    m_position = launchingShip.TransformVectorToShipCoords(launchingShip.GetFiringPositionLocal(turretIndex));
    m_target = target.GetAttackPosition(m_position);
    return UpdateHeadingAngle();
}

int32_t LogicProjectile::UpdateHeadingAngle() {
    LogicVector2 direction = m_target - m_position;
    // NormalizeAnyLength returns the length and leaves the unit vector in `direction`, from which
    // the angle is read. A zero vector has no direction, so the angle is then 0.
    const int32_t distance = direction.NormalizeAnyLength();
    m_headingAngleFP = distance > 0 ? direction.ToGameAngleFP() : 0;
    return distance;
}

void LogicProjectile::SetFlightTime(int32_t distance) {
    // Speed is distance per second, so a distance equal to m_speed takes TicksPerSecond ticks. The
    // result is at least 1, because Tick takes 0 as not counting and would not bring the shot to
    // its impact.
    m_lifetimeTicks = std::max(1, LogicMath::Div(distance * LogicTime::TicksPerSecond, m_speed));
}

void LogicProjectile::Tick() {
    LogicGameObject::Tick();
    // The move comes before the countdown because it may set the count: when TickPosition finds
    // the target point reached it sets 1, which drops to 0 below, and the shot hits in the same
    // tick.
    TickPosition();
    if (m_lifetimeTicks > 0 && --m_lifetimeTicks == 0) {
        OnImpact();
    }
    if (!m_exploded && Listener) {
        Listener->UpdateClientPrediction(m_position, m_position + client_tickMoveVector);
    }
    if (m_expired) {
        m_exploded = true;
        if (Listener) {
            Listener->OnImpact(0);
        }
        DestroyObject();
    }
}

void LogicProjectile::TickPosition() {
    if (m_exploded) {
        return;
    }
    // The target is looked up by id on each move, since it may have left the level. Once it is
    // gone, m_target and the heading keep their last values, and the shot flies on towards that
    // point while the count runs down.
    const LogicGameObject* homingTarget = m_level->GetGameObjectById(SingleTargetObjectID);
    if (homingTarget) {
        m_target = homingTarget->GetAttackPosition(m_position);
    }
    const int32_t distance = homingTarget ? UpdateHeadingAngle() : (m_target - m_position).NormalizeAnyLength();
    if (distance == 0) {
        m_lifetimeTicks = 1;
        return;
    }
    const bool accelerated = Accelerate();
    // The flight time is worked out again while the target can move or the speed changes. The
    // distance is from before this tick's step, which fits, because Tick takes 1 off the count
    // after the step.
    if (homingTarget || accelerated) {
        SetFlightTime(distance);
    }

    // The vector stays in fixed point until it has been scaled, so that the fraction is not lost
    // early. At a speed of 10 times TicksPerSecond the step is about 10 units.
    LogicVector2 stepFP = LogicVector2::CreateUnitVectorFromGameHeadingAngle(m_headingAngleFP);
    stepFP.MultiplyByScalar(m_speed, LogicTime::TicksPerSecond);
    client_tickMoveVector = stepFP.Denormalize();
    m_position += client_tickMoveVector;
}

// The result tells of the speed before the call. At 90, with a top speed of 100 and an increment
// of 20, the speed becomes 100 and the result is true, so the flight time is set once more at full
// speed; the next call returns false.
bool LogicProjectile::Accelerate() {
    const int32_t maxSpeed = m_cachedProjData ? m_cachedProjData->MaxSpeed : m_turretValues->ProjectileSpeed;
    if (m_speed >= maxSpeed) {
        return false;
    }
    if (m_cachedProjData) {
        m_speed = std::min(maxSpeed, m_speed + m_cachedProjData->SpeedIncrPerTick);
    }
    return true;
}

void LogicProjectile::OnImpact() {
    if (m_exploded) {
        return;
    }
    // Set before any damage is dealt, so that a call that comes back here while the damage is
    // being handled stops at the check above.
    m_exploded = true;

    const DamageAmounts damage = GetDamageAmounts();
    const int32_t range = GetDamageRange();
    const int32_t stunTicks = m_stun ? m_turretValues->StunDurationTicks : 0;
    // When a single target is gone, this step damages nobody in its place, but the extra blast
    // below still happens.
    if (SingleTargetObjectID == kNoObjectId) {
        m_level->ApplyAOEDamageToShips(*this, m_position, damage.Unstealthed, damage.Stealthed, range, stunTicks);
    } else if (LogicGameObject* target = m_level->GetGameObjectById(SingleTargetObjectID)) {
        target->ApplyDamageAtPosition(m_position, damage.Against(target->IsStealthObject()), this,
                                      DamageType::DirectWeapon, stunTicks);
    }
    if (m_extraAOEDamage) {
        ApplyAreaBlast();
    }
    if (Listener) {
        Listener->OnImpact(range);
    }
    DestroyObject();
}

DamageAmounts LogicProjectile::GetDamageAmounts() const {
    if (!m_cachedProjData) {
        return m_turretValues->GetDamageAmounts(m_critDamage);
    }
    // at() throws for a level that the row lacks. A row does not tell stealthed targets from
    // visible ones, so both amounts are the same.
    const int32_t damage = m_cachedProjData->Damage.at(m_projectileLevel);
    return {damage, damage};
}

int32_t LogicProjectile::GetDamageRange() const {
    return m_cachedProjData ? m_cachedProjData->DamageRange : m_turretValues->AreaDamageRange;
}

void LogicProjectile::ApplyAreaBlast() {
    const DamageAmounts damage = m_turretValues->GetAreaDamageAmounts();
    const int32_t range = m_turretValues->AreaDamageRange;
    // The 0 is the stun time: a stunning shot stuns through its direct hit, not through this
    // blast.
    m_level->ApplyAOEDamageToShips(*this, m_position, damage.Unstealthed, damage.Stealthed, range, 0);
    if (Listener) {
        Listener->PlayEffectWithAOEScale(m_turretValues->GetAppearance().AOEImpactFx, range);
    }
}

std::string LogicProjectile::GetModel() const {
    return m_cachedProjData ? m_cachedProjData->Model : m_turretValues->GetAppearance().Projectile;
}

std::string LogicProjectile::GetImpactFx() const {
    return m_cachedProjData ? m_cachedProjData->ImpactFX : m_turretValues->GetAppearance().ImpactFx;
}

// A turret's shot gets an empty string here, while GetLaunchSfx takes its sound from the turret's
// appearance.
std::string LogicProjectile::GetImpactSfx() const {
    return m_cachedProjData ? m_cachedProjData->impact_sfx : std::string();
}

std::string LogicProjectile::GetLaunchFx() const {
    return m_cachedProjData ? m_cachedProjData->LaunchFX : m_turretValues->GetAppearance().LaunchFx;
}

std::string LogicProjectile::GetLaunchSfx() const {
    return m_cachedProjData ? m_cachedProjData->launch_sfx : m_turretValues->GetAppearance().sfx_launch;
}

void LogicProjectile::CalculateChecksum(int32_t& checksum, int32_t orderInList) const {
    LogicGameObject::CalculateChecksum(checksum, orderInList);
    checksum += m_cachedProjData ? m_cachedProjData->DataIndex() : 0;
    checksum += m_projectileLevel + SingleTargetObjectID * LogicMath::Primes[6];
    checksum += m_target.x + m_target.y + m_speed + m_headingAngleFP + m_lifetimeTicks;
    checksum += m_exploded ? ObjectID : 0;
    checksum += m_critDamage ? LogicMath::Primes[2] : 0;
    checksum += m_stun ? LogicMath::Primes[3] : 0;
    checksum += m_extraAOEDamage ? LogicMath::Primes[4] : 0;
    checksum += m_expired ? 1 : 0;
    if (m_turretValues) {
        m_turretValues->CalculateChecksum(checksum, 0, ObjectID);
    }
}

void LogicProjectile::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t orderInList) const {
    LogicGameObject::CalculateChecksumDebugInfo(h, orderInList);
    const std::string prefix = fmt::format("PRJ_{}", ObjectID);
    if (m_cachedProjData) {
        h.addParam(prefix + "_PD", m_cachedProjData->DataIndex());
    }
    h.addParams(prefix, {{"_PL", m_projectileLevel}, {"_EXPL", m_exploded}});
    h.addParam(fmt::format("PRJ_STID{}", ObjectID), SingleTargetObjectID);
    h.addParams(prefix, {{"_tpos_x", m_target.x},
                         {"_tpos_y", m_target.y},
                         {"spd", m_speed},
                         {"hangle", m_headingAngleFP},
                         {"_ltt", m_lifetimeTicks},
                         {"_critdmg", m_critDamage},
                         {"_stundmg", m_stun},
                         {"_eaoedmg", m_extraAOEDamage},
                         {"_expd", m_expired}});
    if (m_turretValues) {
        m_turretValues->CalculateChecksumDebugInfo(h, 0, ObjectID);
    }
}

flatbuffers::Offset<LogicProjectileSaveData> LogicProjectile::SaveToFB(flatbuffers::FlatBufferBuilder& builder) const {
    // Both nested tables are finished before the record's builder starts, because FlatBuffers
    // cannot build one table inside another.
    const auto base = LogicGameObject::SaveToFB(builder);
    const auto turretValues = SaveOptional(builder, m_turretValues);
    LogicProjectileSaveDataBuilder record(builder);
    record.add_OwnerPlayerId(OwnerPlayerId);
    record.add_Projectiledata(m_cachedProjData ? m_cachedProjData->DataIndex() : -1);
    record.add_UpgradeLevel(m_projectileLevel);
    record.add_Exploded(m_exploded);
    record.add_SingleTargetObjectID(SingleTargetObjectID);
    record.add_TargetX(m_target.x);
    record.add_TargetY(m_target.y);
    record.add_Speed(m_speed);
    record.add_HeadingAngleFP(m_headingAngleFP);
    record.add_LifetimeTicks(m_lifetimeTicks);
    record.add_TurretValues(turretValues);
    record.add_CritDamage(m_critDamage);
    record.add_Stun(m_stun);
    record.add_ExtraAOEDamage(m_extraAOEDamage);
    record.add_Expired(m_expired);
    record.add_Baseclass(base);
    return record.Finish();
}

void LogicProjectile::LoadFromFB(const LogicProjectileSaveData& sd) {
    // The cast turns a negative level into a huge number, so one comparison refuses both ends:
    // with three damage values, levels -1 and 3 are rejected. GetDamageAmounts later indexes with
    // this level.
    if (m_cachedProjData && static_cast<size_t>(sd.UpgradeLevel()) >= m_cachedProjData->Damage.size()) {
        throw SaveRecordError("Save record has a projectile level that its row lacks");
    }
    // OnImpact reads the turret values whenever one of these flags is set, so neither flag may be
    // loaded without them.
    if (!m_turretValues && (sd.Stun() || sd.ExtraAOEDamage())) {
        throw SaveRecordError("Save record has a turret's effect on a projectile without turret values");
    }
    OwnerPlayerId = sd.OwnerPlayerId();
    m_projectileLevel = sd.UpgradeLevel();
    m_exploded = sd.Exploded();
    m_critDamage = sd.CritDamage();
    m_stun = sd.Stun();
    m_extraAOEDamage = sd.ExtraAOEDamage();
    m_expired = sd.Expired();
    SingleTargetObjectID = sd.SingleTargetObjectID();
    m_target = {sd.TargetX(), sd.TargetY()};
    m_speed = sd.Speed();
    m_headingAngleFP = sd.HeadingAngleFP();
    m_lifetimeTicks = sd.LifetimeTicks();
    LogicGameObject::LoadFromFB(Required(sd.Baseclass(), "Baseclass"));
}
