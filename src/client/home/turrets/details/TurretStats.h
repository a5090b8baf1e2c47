#pragma once

#include <cstdint>
#include <string>

class LogicOwnedTurretInfo;
class LogicTurretValues;

/// The names of a turret's stats, and their values as the player reads them.
class TurretStats {
public:
    /// The numbers are the server's too.
    enum StatValues : int32_t {
        MaxFiringRange,
        FiringFrequencyTicks,
        FiringArc,
        Damage,
        CriticalChanceFP,
        CriticalDamageExtraPctFP,
        StunChanceFP,
        StunDurationTicks,
        AreaDamageRange,
        DamageModVsStealthed,
        DamageModVsUnstealthed,
        ProjectileSpeed,
        RocketHealth,
        BeamBaseDamageFP,
        BeamDamageRampupTicks,
        BeamSwitchTargetTicks,
        AreaDamageChanceFP,
        AreaDamage,
        STAT_MAX,
    };

    TurretStats() = delete;

    /// `noValue` tells that the stat does nothing for this turret. One that its fire type lacks has no text either.
    static std::string GetStatDisplayValue(int32_t stat, const LogicTurretValues& stats, bool& noValue);
    /// Empty for an unknown stat.
    static std::string GetStatDisplayValue(int32_t stat, int32_t statValue);
    static std::string GetStatName(const LogicOwnedTurretInfo& turret, int32_t stat);
    static std::string GetTickValueInSec(int32_t ticks);
    static std::string GetFPValuePct(int32_t fpVal);
};
