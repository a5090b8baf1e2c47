/*
 * Turns a turret's stats into damage figures, checksums and save records. Damage is scaled by one
 * of two percentages, depending on whether the target is a stealth object, and integer division
 * drops what is left over. The appearance is held as a pointer into the data tables, but checksums
 * and saves use its row index, so the tables must be loaded before a record is read. The checksum,
 * its dump and the record each list the stats by hand and have to be kept in step.
 */
#include "Logic/level/combat/LogicTurretValues.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {
// Row 0 belongs to the default turret, and IsDefaultWeakTurret recognises it by that row. It is
// looked up on each call because a reload can replace the tables.
const LogicTurretAppearanceData& WeakTurretAppearance() {
    return LogicDataTables::Instance->m_lstTurretAppearances[0];
}
} // namespace

// Constant initialisation gives this object its value before any code runs, so static objects
// elsewhere may use it whatever their order. It compiles only as long as every default in the
// class is a constant.
constinit const LogicTurretValues LogicTurretValues::NullStats;

LogicTurretValues LogicTurretValues::CreateDefaultWeakTurret() {
    const LogicGlobals& globals = LogicDataTables::Instance->Globals;
    // What is not set below keeps its default: a projectile turret with neutral stealth modifiers
    // and no critical, stun or area damage.
    LogicTurretValues values;
    values.DamageFP = globals.DefaultTurret_DamageFP;
    values.MaxFiringRange = globals.DefaultTurret_MaxFireRange;
    values.MinFiringRange = globals.DefaultRurret_MinFireRange;
    values.FiringFrequencyTicks = globals.DefaultTurret_FireFreqT;
    values.ProjectileSpeed = globals.DefaultTurret_ProjSpeed;
    values.FiringArc = globals.DefaultTurret_Arc;
    values.Appearance = &WeakTurretAppearance();
    return values;
}

bool LogicTurretValues::IsDefaultWeakTurret() const {
    // By index, because a player's turrets may still point into the tables from before a reload.
    const int32_t weakIndex = WeakTurretAppearance().DataIndex();
    // The null test is needed besides the index, since AppearanceIndex would report 0 for a turret
    // without any appearance.
    return Appearance && Appearance->DataIndex() == weakIndex;
}

DamageAmounts LogicTurretValues::GetDamageAmounts(bool criticalDamage) const {
    // Fractions are dropped before the bonus is added. A DamageFP worth 120.9 points counts as
    // 120; a critical extra of 50000, or half, makes it 180, and a stealthed modifier of 50 then
    // leaves 90 against stealth objects.
    int32_t amount = DamageFP / LogicMath::kOneFP;
    if (criticalDamage) {
        amount += amount * CriticalDamageExtraPctFP / kFullPercentFP;
    }
    return {.Unstealthed = ApplyStealthModifier(amount, false), .Stealthed = ApplyStealthModifier(amount, true)};
}

DamageAmounts LogicTurretValues::GetAreaDamageAmounts() const {
    // One division takes out both the percentage and the fixed-point scale, so nothing is rounded
    // before the end. An AreaDamageFP of 1500 at a modifier of 150 gives 225000 / 100000, which is
    // 2; rounding to whole points first would give 1.
    return {.Unstealthed = AreaDamageFP * DamageVsUnstealthedModifier / kFullPercentFP,
            .Stealthed = AreaDamageFP * DamageVsStealthedModifier / kFullPercentFP};
}

int32_t LogicTurretValues::ApplyStealthModifier(int32_t amount, bool stealthed) const {
    // The modifier is a plain percentage, so the result keeps the scale of the amount: projectile
    // hits pass whole points, the beam fixed-point values. An amount of 7 at a modifier of 50
    // becomes 3.
    const int32_t modifier = stealthed ? DamageVsStealthedModifier : DamageVsUnstealthedModifier;
    // Not merely a shortcut: the product could wrap where the amount alone does not.
    return modifier == kNeutralModifier ? amount : amount * modifier / kNeutralModifier;
}

const LogicTurretAppearanceData& LogicTurretValues::GetAppearance() const {
    // NullStats and freshly constructed values have no appearance, so callers must have set or
    // loaded one first.
    if (!Appearance) {
        throw std::logic_error("Turret has no appearance");
    }
    return *Appearance;
}

int32_t LogicTurretValues::AppearanceIndex() const {
    // Row 0 is a real row too, so turrets saved without an appearance get that row's when they are
    // loaded.
    return Appearance ? Appearance->DataIndex() : 0;
}

void LogicTurretValues::CalculateChecksum(int32_t& h, int32_t index, int32_t ownerObject) const {
    // The two modifiers carry different primes so that swapping their values changes the sum. The
    // appearance enters by row, because a pointer differs from one run to the next.
    const int32_t weighted = MinFiringRange + MaxFiringRange + FiringFrequencyTicks + DamageFP +
                             DamageVsStealthedModifier * LogicMath::Primes[2] +
                             DamageVsUnstealthedModifier * LogicMath::Primes[3] + CriticalChanceFP +
                             CriticalDamageExtraPctFP + StunChanceFP + StunDurationTicks + AreaDamageRange +
                             ProjectileSpeed + FiringArc + AppearanceIndex() + RocketHealth;
    h += ownerObject * (index + 1) * weighted;
    // These five are added without the weight for owner and index.
    h += BeamSwitchTargetTicks + BeamDamageRampupTicks + BeamBaseDamageFP + AreaDamageFP + AreaDamageChanceFP;
}

void LogicTurretValues::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t index, int32_t ownerObject) const {
    h.addParams(fmt::format("TRT_{}_{}_", ownerObject, index), {{"FRNMN", MinFiringRange},
                                                                {"FRNMX", MaxFiringRange},
                                                                {"FFT", FiringFrequencyTicks},
                                                                {"DMG", DamageFP},
                                                                {"DMGSTM", DamageVsStealthedModifier},
                                                                {"DMGUSTM", DamageVsUnstealthedModifier},
                                                                {"CCFP", CriticalChanceFP},
                                                                {"CDEFP", CriticalDamageExtraPctFP},
                                                                {"STUNFP", StunChanceFP},
                                                                {"SDT", StunDurationTicks},
                                                                {"ADRNG", AreaDamageRange},
                                                                {"PRJSPD", ProjectileSpeed},
                                                                {"FIRARC", FiringArc},
                                                                {"DFAPP", AppearanceIndex()},
                                                                {"RHLT", RocketHealth},
                                                                {"BSTT", BeamSwitchTargetTicks},
                                                                {"BDRT", BeamDamageRampupTicks},
                                                                {"BBDFP", BeamBaseDamageFP},
                                                                {"ADAMT", AreaDamageFP},
                                                                {"ADAMCFP", AreaDamageChanceFP}});
}

flatbuffers::Offset<LogicTurretValuesSaveData> LogicTurretValues::SaveToFB(
    flatbuffers::FlatBufferBuilder& builder) const {
    // Arguments go by position and nearly all are plain integers, so two swapped ones would still
    // compile. The order has to follow the fields of the record, not those of the class.
    return CreateLogicTurretValuesSaveData(
        builder, static_cast<uint8_t>(FireType), MaxFiringRange, FiringFrequencyTicks, DamageFP, CriticalChanceFP,
        CriticalDamageExtraPctFP, StunChanceFP, StunDurationTicks, AreaDamageRange, ProjectileSpeed, FiringArc,
        AppearanceIndex(), MinFiringRange, DamageVsStealthedModifier, DamageVsUnstealthedModifier, RocketHealth,
        BeamBaseDamageFP, BeamDamageRampupTicks, BeamSwitchTargetTicks, AreaDamageFP, AreaDamageChanceFP,
        AppearanceVariation);
}

void LogicTurretValues::LoadFromFB(const LogicTurretValuesSaveData& sd) {
    FireType = static_cast<TurretFireType>(sd.TurretFireType());
    // Any byte fits the enum's underlying type, so checking after the cast is well defined. The
    // test relies on Beam being the last value; a new fire type has to move it along.
    if (FireType > TurretFireType::Beam) {
        throw SaveRecordError("Save record has an unknown turret fire type");
    }
    MinFiringRange = sd.MinFiringRange();
    MaxFiringRange = sd.MaxFiringRange();
    FiringFrequencyTicks = sd.FiringFrequencyTicks();
    FiringArc = sd.FiringArc();
    // The record's names for this value and for the area damage lack the FP, but both are stored
    // in fixed point and need no conversion.
    BeamBaseDamageFP = sd.BeamBaseDamage();
    DamageFP = sd.DamageFP();
    BeamSwitchTargetTicks = sd.BeamSwitchTargetTicks();
    BeamDamageRampupTicks = sd.BeamRampupTicks();
    DamageVsStealthedModifier = sd.DamageVsStealthedMod();
    DamageVsUnstealthedModifier = sd.DamageVsUnstealthedMod();
    CriticalChanceFP = sd.CriticalChanceFP();
    CriticalDamageExtraPctFP = sd.CriticalDamageExtraPctFP();
    StunChanceFP = sd.StunChanceFP();
    StunDurationTicks = sd.StunDurationTicks();
    AreaDamageChanceFP = sd.AreaDamageChanceFP();
    AreaDamageRange = sd.AreaDamageRange();
    AreaDamageFP = sd.AreaDamage();
    ProjectileSpeed = sd.ProjectileSpeed();
    // The saved row is resolved against the tables loaded now, which gives every loaded turret an
    // appearance.
    Appearance = &LogicDataTables::Instance->m_lstTurretAppearances[sd.Appearance()];
    AppearanceVariation = sd.AppearanceVariation();
    RocketHealth = sd.RocketHealth();
}
