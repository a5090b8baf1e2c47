#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Logic/level/combat/LogicTurretValues.h"
#include "Logic/level/objects/LogicGameObject.h"
#include "Logic/save/SaveRecordsFwd.h"

class LogicBattleship;
class LogicProjectileData;
class LogicShipBase;
class LogicTurret;

/// A shot in flight, described either by a row of the projectiles table or by the values of the turret that fired it.
/// It homes on its single target while that exists, and hits wherever it is when its flight time runs out.
class LogicProjectile final : public LogicGameObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Projectile;

    LogicProjectile(const LogicProjectileData& data, int32_t upgradeLevel, int32_t teamId);
    LogicProjectile(const LogicTurretValues& turret, int32_t teamId, bool critDamage, bool stun, bool extraAOEDamage);

    static LogicProjectile& LaunchTurretProjectile(const LogicTurret& turret, const LogicBattleship& launchingShip,
                                                   const LogicGameObject& target, bool critDamage, bool stun,
                                                   bool extraAoeDamage);
    static LogicProjectile& LaunchProjectile(const LogicProjectileData& projData, const LogicShipBase& launchingShip,
                                             const LogicGameObject& target, int32_t projectileUpgradeLevel,
                                             int32_t turretIndex);

    void CalculateChecksum(int32_t& checksum, int32_t orderInList) const override;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t orderInList) const override;
    void Tick() override;

    /// Makes the projectile vanish without damage at the end of its next tick.
    void Expire() { m_expired = true; }

    /// Null for a turret's projectile.
    const LogicProjectileData* GetProjectileData() const { return m_cachedProjData; }
    int32_t HeadingAngleFP() const { return m_headingAngleFP; }
    bool IsCritical() const { return m_critDamage; }
    bool IsStunning() const { return m_stun; }

    std::string GetModel() const;
    std::string GetImpactFx() const;
    std::string GetImpactSfx() const;
    std::string GetLaunchFx() const;
    std::string GetLaunchSfx() const;

    flatbuffers::Offset<LogicProjectileSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& builder) const;
    /// The row or the turret values must have gone into the constructor.
    void LoadFromFB(const LogicProjectileSaveData& sd);

    /// -1 for a projectile that damages the area where it lands.
    int32_t SingleTargetObjectID = kNoObjectId;
    /// How far the last tick moved it.
    LogicVector2 client_tickMoveVector;

private:
    /// Puts the projectile on one of the ship's firing positions, aims it, and returns the distance to go.
    int32_t Aim(const LogicShipBase& launchingShip, int32_t turretIndex, const LogicGameObject& target);
    /// Turns towards the target point and returns the distance to it, 0 when it is as good as reached.
    int32_t UpdateHeadingAngle();
    void SetFlightTime(int32_t distance);
    void TickPosition();
    /// Returns whether the projectile was still below its top speed.
    bool Accelerate();
    void OnImpact();
    DamageAmounts GetDamageAmounts() const;
    int32_t GetDamageRange() const;
    void ApplyAreaBlast();

    const LogicProjectileData* m_cachedProjData = nullptr;
    /// A copy, because a projectile can outlive its turret.
    std::optional<LogicTurretValues> m_turretValues;
    int32_t m_projectileLevel = 0;
    LogicVector2 m_target;
    int32_t m_speed;
    int32_t m_headingAngleFP = 0;
    /// Ticks until the impact; 0 while it is not counting.
    int32_t m_lifetimeTicks = 0;
    bool m_critDamage = false;
    bool m_stun = false;
    bool m_extraAOEDamage = false;
    bool m_exploded = false;
    bool m_expired = false;
};
