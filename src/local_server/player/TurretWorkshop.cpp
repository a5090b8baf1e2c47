/*
 * Rolls new turrets and improves existing ones by fusion or boost. A stat is a number that indexes
 * kStatRules, whose rows point at members of the turret's values, so the same code can raise a
 * range or shorten a delay. Fusions and percentage boosts work out an amount from the current
 * value, and ImproveBy then moves the value towards its best. Prices depend on quality and fusion
 * level, so SetPrices has to run after either is set. Random draws come from the caller's
 * generator.
 */
#include "local_server/player/TurretWorkshop.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Logic/data/LogicDataTables.h"
#include "local_server/Refusal.h"
#include "local_server/player/Chance.h"
#include "match_builder/TurretFactory.h"

namespace {

using Turret = LogicOwnedTurretInfo;
using Values = LogicTurretValues;
using StatChange = LogicMessageTurretUpgradeInfo::LogicTurretStatUpgradeInfo;

/// A stat, and the value towards which it improves.
struct StatRule {
    int32_t Values::*Value;
    // The default leaves a stat free to grow. A best value below the usual ones, as for the ticks,
    // makes the stat improve downwards.
    int32_t Best = std::numeric_limits<int32_t>::max();
};

/// By the stat numbers of the protocol.
constexpr auto kStatRules = std::to_array<StatRule>({
    {&Values::MaxFiringRange, 6000},
    {&Values::FiringFrequencyTicks, 4},
    {&Values::FiringArc, 360},
    {&Values::DamageFP},
    {&Values::CriticalChanceFP, Values::kFullPercentFP},
    {&Values::CriticalDamageExtraPctFP},
    {&Values::StunChanceFP, Values::kFullPercentFP},
    {&Values::StunDurationTicks},
    {&Values::AreaDamageRange},
    {&Values::DamageVsStealthedModifier},
    {&Values::DamageVsUnstealthedModifier},
    {&Values::ProjectileSpeed},
    {&Values::RocketHealth},
    {&Values::BeamBaseDamageFP},
    {&Values::BeamDamageRampupTicks, 20},
    {&Values::BeamSwitchTargetTicks, 1},
    {&Values::AreaDamageChanceFP, Values::kFullPercentFP},
    {&Values::AreaDamageFP},
});

constexpr uint8_t kStatCount = kStatRules.size();
// This and the next number are positions in kStatRules, so they must follow if its rows move.
constexpr uint8_t kDamageStat = 3;
constexpr uint8_t kProjectileSpeedStat = 11;

// Shares of Values::kFullPercentFP; both ends can be rolled.
struct PercentRange {
    int32_t MinFP;
    int32_t MaxFP;
};

constexpr PercentRange kPrimaryGain{6000, 12000};
constexpr PercentRange kSecondaryGain{2000, 6000};
constexpr size_t kMaxSecondaryStats = 4;
/// The first fusion and every third after it add a secondary stat, and from the fourth on another turret to the price.
constexpr int32_t kFusionsPerTier = 3;
constexpr int32_t kMaxFusionSlots = 3;
constexpr int32_t kFusionCredits = 100;
constexpr int32_t kUnbindCredits = 25;

/// A stat at zero is one that this kind of turret does not have.
bool CanImprove(const Turret& turret, size_t stat) {
    // at() throws for a number outside the table, so the plain index below is reached only with a
    // valid one.
    const int32_t value = turret.m_stats.*kStatRules.at(stat).Value;
    // The test is for inequality because some stats improve by falling.
    return value > 0 && value != kStatRules[stat].Best;
}

bool HasSecondaryStat(const Turret& turret, int32_t stat) {
    return std::ranges::count(turret.SecondaryStats, stat) > 0;
}

// Gathers the candidates for a new secondary stat. What is primary or secondary already is left
// out, so the primary stat must be set before this is called.
std::vector<uint8_t> UnusedStats(const Turret& turret) {
    std::vector<uint8_t> stats;
    for (uint8_t stat = 0; stat < kStatCount; ++stat) {
        // Projectile speed is offered to rocket turrets only, even where another kind has a value
        // for it.
        const bool isHidden = stat == kProjectileSpeedStat && turret.m_stats.FireType != Values::TurretFireType::Rocket;
        if (CanImprove(turret, stat) && !isHidden && stat != turret.PrimaryStat && !HasSecondaryStat(turret, stat)) {
            stats.push_back(stat);
        }
    }
    return stats;
}

void ImproveBy(Turret& turret, size_t stat, int32_t amount) {
    const StatRule& rule = kStatRules.at(stat);
    int32_t& value = turret.m_stats.*rule.Value;
    // The step goes towards the best value and stops there: a range of 5900 raised by 300 ends at
    // 6000, and a firing delay of 10 ticks improved by 2 becomes 8. The amount must not be
    // negative, or the bounds of the clamp would be reversed.
    value += std::clamp(rule.Best - value, -amount, amount);
}

void ImproveByPercent(Turret& turret, size_t stat, int32_t percentFP) {
    // The product with the percentage can exceed 32 bits.
    const int64_t value = turret.m_stats.*kStatRules.at(stat).Value;
    // At least one point is gained, since the share of a small value would round down to nothing.
    ImproveBy(turret, stat, std::max(static_cast<int32_t>(value * percentFP / Values::kFullPercentFP), 1));
}

StatChange RollImprovement(Turret& turret, uint8_t stat, LogicRandom& rng) {
    const PercentRange range = stat == turret.PrimaryStat ? kPrimaryGain : kSecondaryGain;
    // This is a reference: the report below copies the old value from it, and after the
    // improvement it reads the new one.
    const int32_t& value = turret.m_stats.*kStatRules.at(stat).Value;
    StatChange change{stat, range.MinFP, range.MaxFP, rng.Next(range.MinFP, range.MaxFP + 1), value};
    ImproveByPercent(turret, stat, change.PercentActualFP);
    change.NewValue = value;
    return change;
}

// The level is one less than the number of fusions, so -1 stands for none.
int32_t FusionsDone(const Turret& turret) {
    return turret.FusionLevel + 1;
}

// After 4 fusions at quality 2, the tier is 1 and the worth 5 * 3 = 15, so the next fusion costs
// 1500 credits and unbinding 375. Two turrets are required, of qualities 2 and 1. These
// requirements count from 1, unlike Quality.
void SetPrices(Turret& turret) {
    const int32_t tier = FusionsDone(turret) / kFusionsPerTier;
    const int32_t worth = (FusionsDone(turret) + 1) * (turret.Quality + 1);
    turret.NextFusionUpgradePrice = kFusionCredits * worth;
    turret.UnbindPrice = kUnbindCredits * worth;
    turret.NextFusionUpgradeQualityReq.assign(std::min(tier + 1, kMaxFusionSlots), 1);
    turret.NextFusionUpgradeQualityReq.front() += std::min(tier, turret.Quality);
}

Values ValuesWhenNew(const Turret& turret) {
    Values values = TurretFactory::Create(turret.m_stats.GetAppearance(), turret.Quality);
    // Carried over separately, so that a reset of the values keeps the turret's variation.
    values.AppearanceVariation = turret.m_stats.AppearanceVariation;
    return values;
}

/// As strong as if the turret had had it from the start.
void AddSeasonedStat(Turret& turret, uint8_t stat, LogicRandom& rng) {
    turret.SecondaryStats.push_back(stat);
    // One roll for gaining the stat and one for each fusion done: after 4 fusions it gets 5 rolls.
    for (int32_t roll = 0; roll <= FusionsDone(turret); ++roll) {
        RollImprovement(turret, stat, rng);
    }
}

/// A turret without a secondary stat just gains one.
void ReplaceSecondaryStat(Turret& turret, const std::vector<uint8_t>& candidates, LogicRandom& rng) {
    RefuseUnless(!candidates.empty(), "TID_SERVER_BOOST_NO_EFFECT");
    if (!turret.SecondaryStats.empty()) {
        const uint8_t dropped = Chance::OneOf(turret.SecondaryStats, rng);
        // Without this the turret would keep the improvements of a stat that it no longer lists.
        turret.m_stats.*kStatRules.at(dropped).Value = ValuesWhenNew(turret).*kStatRules[dropped].Value;
        std::erase(turret.SecondaryStats, dropped);
    }
    // The candidates were gathered before the drop, so the dropped stat is not among them and
    // cannot come straight back.
    AddSeasonedStat(turret, Chance::OneOf(candidates, rng), rng);
}

// Keeps the number of secondary stats, or grants one if there were none. After 3 fusions the
// primary stat is rolled 3 times from its new value, and each secondary stat 4 times.
void Reroll(Turret& turret, LogicRandom& rng) {
    const auto count = static_cast<int32_t>(std::max<size_t>(turret.SecondaryStats.size(), 1));
    turret.m_stats = ValuesWhenNew(turret);
    turret.SecondaryStats.clear();
    for (int32_t roll = 0; roll < FusionsDone(turret); ++roll) {
        RollImprovement(turret, turret.PrimaryStat, rng);
    }
    // With the old list cleared and the values reset, former secondary stats can be drawn again.
    for (const uint8_t stat : Chance::SomeOf(UnusedStats(turret), count, rng)) {
        AddSeasonedStat(turret, stat, rng);
    }
}

void IncreaseOneOf(Turret& turret, std::vector<uint8_t> stats, const LogicTurretBoostData& boost, LogicRandom& rng) {
    // Works on a copy of the list. Dropping stats that cannot improve keeps the draw from landing
    // on one where the boost would be wasted.
    std::erase_if(stats, [&](uint8_t stat) { return !CanImprove(turret, stat); });
    RefuseUnless(!stats.empty(), "TID_SERVER_BOOST_NO_EFFECT");
    if (boost.IncreaseAmtIsPercent) {
        ImproveByPercent(turret, Chance::OneOf(stats, rng), boost.IncreaseAmt * (Values::kFullPercentFP / 100));
    } else {
        ImproveBy(turret, Chance::OneOf(stats, rng), boost.IncreaseAmt);
    }
}

} // namespace

LogicOwnedTurretInfo TurretWorkshop::Create(int32_t quality, LogicRandom& rng) {
    Turret turret;
    turret.m_stats = TurretFactory::CreateRandom(quality, rng);
    turret.Quality = quality;
    turret.PrimaryStat = kDamageStat;
    // Qualities 0 to 4 start with 0, 1, 1, 2 and 2 secondary stats, if there are enough
    // candidates.
    for (const uint8_t stat : Chance::SomeOf(UnusedStats(turret), (quality + 1) / 2, rng)) {
        AddSeasonedStat(turret, stat, rng);
    }
    SetPrices(turret);
    return turret;
}

LogicMessageTurretUpgradeInfo TurretWorkshop::Fuse(LogicOwnedTurretInfo& turret, LogicRandom& rng) {
    LogicMessageTurretUpgradeInfo report;
    report.PrimaryStat = RollImprovement(turret, turret.PrimaryStat, rng);
    for (const uint8_t stat : turret.SecondaryStats) {
        // A stat already at its best is left out of the report.
        if (CanImprove(turret, stat)) {
            report.SecondaryStats.push_back(RollImprovement(turret, stat, rng));
        }
    }
    const std::vector<uint8_t> unused = UnusedStats(turret);
    // The level has not been raised yet, so this holds at 0, 3, 6 and 9 fusions done. The new stat
    // gets a single roll, without the extra ones of AddSeasonedStat.
    if (FusionsDone(turret) % kFusionsPerTier == 0 && turret.SecondaryStats.size() < kMaxSecondaryStats &&
        !unused.empty()) {
        turret.SecondaryStats.push_back(Chance::OneOf(unused, rng));
        report.NewSecondaryStat = RollImprovement(turret, turret.SecondaryStats.back(), rng);
    }
    ++turret.FusionLevel;
    SetPrices(turret);
    return report;
}

void TurretWorkshop::Boost(LogicOwnedTurretInfo& turret, const LogicTurretBoostData& boost, LogicRandom& rng) {
    const auto named = static_cast<uint8_t>(boost.Stat);
    std::vector<uint8_t> own = turret.SecondaryStats;
    own.push_back(turret.PrimaryStat);
    std::vector<uint8_t> unused = UnusedStats(turret);

    switch (boost.EffectType) {
        case TurretBoostEffectType::IncreaseSpecificStat: IncreaseOneOf(turret, {named}, boost, rng); break;
        case TurretBoostEffectType::IncreaseAnyStat: IncreaseOneOf(turret, own, boost, rng); break;
        case TurretBoostEffectType::ReplaceSubstatWithFixedSubstat:
            // If the named stat is already in use or cannot improve, nothing remains, and the
            // replacement below refuses the boost.
            std::erase_if(unused, [&](uint8_t stat) { return stat != named; });
            [[fallthrough]];
        case TurretBoostEffectType::ReplaceSubstatWithRandomNewOne: ReplaceSecondaryStat(turret, unused, rng); break;
        case TurretBoostEffectType::RerollAllStats: Reroll(turret, rng); break;
    }
    // Reached only if the boost was not refused. The prices stay valid, as no boost changes
    // quality or fusion level.
    ++turret.NumBoostsUsedOnTurret;
}
