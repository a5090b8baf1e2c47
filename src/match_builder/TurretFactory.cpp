/*
 * Builds turret values in three layers: the weak turret's defaults, the design that fits the
 * appearance, and the quality's damage percentage. A design sets only what differs, so fields it
 * leaves out keep the weak turret's values. Scaling comes last, because the designs overwrite the
 * damage.
 */
#include "match_builder/TurretFactory.h"

#include <array>

#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicRandom.h"

namespace {

using FireType = LogicTurretValues::TurretFireType;

// Goes with `kQualities`: if that grows and this list doesn't, the new entries are 0 and such
// turrets do no damage.
constexpr std::array<int32_t, TurretFactory::kQualities> kDamagePercentByQuality{100, 120, 145, 175, 210};
/// Each appearance has this many names beside its plain one.
constexpr int32_t kVariations = 3;

/// Quick, short-ranged shots that waste nothing on small craft.
void DesignAutocannon(LogicTurretValues& turret) {
    turret.DamageFP = 10000;
    turret.FiringFrequencyTicks = 8;
    turret.MaxFiringRange = 2900;
    turret.ProjectileSpeed = 5000;
    turret.CriticalChanceFP = 10000;
    turret.CriticalDamageExtraPctFP = 50000;
}

/// Slow shells, of which every other one bursts.
void DesignHowitzer(LogicTurretValues& turret) {
    turret.DamageFP = 48000;
    turret.FiringFrequencyTicks = 46;
    turret.MaxFiringRange = 3600;
    turret.FiringArc = 240;
    turret.ProjectileSpeed = 3200;
    turret.AreaDamageChanceFP = 50000;
    turret.AreaDamageRange = 500;
    turret.AreaDamageFP = 16000;
}

/// The longest reach and a chance to stun, but rockets can be shot down.
void DesignRocketPod(LogicTurretValues& turret) {
    turret.FireType = FireType::Rocket;
    turret.DamageFP = 46000;
    turret.FiringFrequencyTicks = 40;
    turret.MinFiringRange = 500;
    turret.MaxFiringRange = 4800;
    turret.FiringArc = 360;
    turret.ProjectileSpeed = 1800;
    turret.RocketHealth = 20;
    turret.StunChanceFP = 15000;
    turret.StunDurationTicks = 20;
}

/// Weak at first, and ever stronger while it stays on one target.
void DesignBeamEmitter(LogicTurretValues& turret) {
    turret.FireType = FireType::Beam;
    // Both ends of the ramp are scaled by quality, so their ratio holds: at quality 4 the beam
    // climbs from 42000 to 71400.
    turret.BeamBaseDamageFP = 20000;
    turret.DamageFP = 34000;
    turret.BeamDamageRampupTicks = 160;
    turret.BeamSwitchTargetTicks = 6;
    turret.MaxFiringRange = 3000;
    turret.FiringFrequencyTicks = 0;
    turret.ProjectileSpeed = 0;
}

} // namespace

LogicTurretValues TurretFactory::CreateRandom(int32_t quality, LogicRandom& rng) {
    const auto& appearances = LogicDataTables::Instance->m_lstTurretAppearances;
    // Starts at 1 because entry 0 is the weak turret's appearance.
    LogicTurretValues turret = Create(appearances[rng.Next(1, appearances.Count())], quality);
    // Gives 1 to 3, as 0 is the plain name.
    turret.AppearanceVariation = static_cast<uint8_t>(1 + rng.Next(kVariations));
    return turret;
}

LogicTurretValues TurretFactory::Create(const LogicTurretAppearanceData& appearance, int32_t quality) {
    LogicTurretValues turret = LogicTurretValues::CreateDefaultWeakTurret();
    turret.Appearance = &appearance;
    // Rockets and beams are known by their columns, the other two designs by the row's name.
    // Renaming such a row in the table therefore drops it back to the weak turret's values without
    // an error.
    if (appearance.RocketFighter) {
        DesignRocketPod(turret);
    } else if (!appearance.BeamModel.empty()) {
        DesignBeamEmitter(turret);
    } else if (appearance.Name == "Howitzer") {
        DesignHowitzer(turret);
    } else if (appearance.Name == "Autocannon") {
        DesignAutocannon(turret);
    }
    // At quality 2 a howitzer's 48000 becomes 48000 * 145 / 100 = 69600. A quality outside 0 to 4
    // throws from `at`.
    for (int32_t* damage : {&turret.DamageFP, &turret.BeamBaseDamageFP, &turret.AreaDamageFP}) {
        *damage = *damage * kDamagePercentByQuality.at(quality) / 100;
    }
    return turret;
}
