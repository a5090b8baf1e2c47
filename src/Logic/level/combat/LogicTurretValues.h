#pragma once

#include <cstdint>

#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicTurretAppearanceData;

/// What one hit takes off a target, which depends on whether the target is a stealth object.
struct DamageAmounts {
    int32_t Unstealthed = 0;
    int32_t Stealthed = 0;

    int32_t Against(bool stealthed) const { return stealthed ? Stealthed : Unstealthed; }
};

/// The stats of one turret. The same values describe a turret in a player's inventory, the turret on a battleship and
/// the projectiles it fires. Ranges are in logic units, chances and the critical bonus in thousandths of a percent.
class LogicTurretValues {
public:
    enum class TurretFireType : uint8_t { Projectile = 0, Rocket = 1, Beam = 2 };

    /// One hundred percent, in the scale of the chances.
    static constexpr int32_t kFullPercentFP = 100000;
    /// The stealth modifier that leaves damage as it is.
    static constexpr int32_t kNeutralModifier = 100;

    /// Stands in for a missing turret in a saved list.
    static const LogicTurretValues NullStats;

    /// The turret that a slot carries when nothing is installed in it.
    static LogicTurretValues CreateDefaultWeakTurret();
    bool IsDefaultWeakTurret() const;

    /// The damage of one projectile or rocket hit.
    DamageAmounts GetDamageAmounts(bool criticalDamage) const;
    /// The damage of the extra blast that some shots carry.
    DamageAmounts GetAreaDamageAmounts() const;
    /// Scales any amount by the modifier for that kind of target.
    int32_t ApplyStealthModifier(int32_t amount, bool stealthed) const;
    /// Throws when there is none.
    const LogicTurretAppearanceData& GetAppearance() const;
    /// The row index of the appearance, or 0 when there is none.
    int32_t AppearanceIndex() const;

    void CalculateChecksum(int32_t& h, int32_t index, int32_t ownerObject) const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t index, int32_t ownerObject) const;
    flatbuffers::Offset<LogicTurretValuesSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& builder) const;
    void LoadFromFB(const LogicTurretValuesSaveData& sd);

    bool operator==(const LogicTurretValues&) const = default;

    TurretFireType FireType = TurretFireType::Projectile;
    int32_t MinFiringRange = 0;
    int32_t MaxFiringRange = 0;
    int32_t FiringFrequencyTicks = 0;
    /// The full arc in whole degrees; below 2 the turret fires all around.
    int32_t FiringArc = 0;
    /// Damage per second of a beam that has just locked on.
    int32_t BeamBaseDamageFP = 0;
    /// Damage per hit, or for a beam per second at the end of its ramp-up.
    int32_t DamageFP = 0;
    int32_t BeamSwitchTargetTicks = 0;
    int32_t BeamDamageRampupTicks = 0;
    int32_t DamageVsStealthedModifier = kNeutralModifier;
    int32_t DamageVsUnstealthedModifier = kNeutralModifier;
    int32_t CriticalChanceFP = 0;
    int32_t CriticalDamageExtraPctFP = 0;
    int32_t StunChanceFP = 0;
    int32_t StunDurationTicks = 0;
    int32_t AreaDamageChanceFP = 0;
    int32_t AreaDamageRange = 0;
    int32_t AreaDamageFP = 0;
    int32_t ProjectileSpeed = 0;
    const LogicTurretAppearanceData* Appearance = nullptr;
    uint8_t AppearanceVariation = 0;
    int32_t RocketHealth = 0;
};
