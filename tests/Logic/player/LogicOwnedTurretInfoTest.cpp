/*
 * Checks how an owned turret is saved and loaded, how its display name is chosen, how the default
 * weak turret is shared, and when a boost may be applied. Most tests start from the same turret,
 * change a few fields and look at the packed record or at the answer they get. The turret points
 * into the loaded data tables, so the fixture has to set those up first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Logic/player/inventory/LogicOwnedTurretInfo.h"
#include "Logic/player/inventory/LogicTurretBoost.h"
#include "Logic/save/FlatBufferHelper.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "support/logic/PlayerTables.h"

namespace {

using OwnedTurret = PlayerTables;
using TurretBuffer = SaveBuffer<LogicOwnedTurretInfoSaveData>;

// The appearance is a pointer into the current tables, so the turret must not be used after they
// are reloaded.
LogicOwnedTurretInfo Lance() {
    LogicOwnedTurretInfo turret;
    turret.m_stats.Appearance = &LogicDataTables::Instance->m_lstTurretAppearances[1];
    return turret;
}

TEST_F(OwnedTurret, EveryFieldLandsInItsOwnSlotAndComesBack) {
    LogicOwnedTurretInfo turret = Lance();
    // Every field gets a number of its own, so two swapped slots would show up at once.
    turret.FusionLevel = 1;
    turret.Quality = 2;
    turret.PrimaryStat = 3;
    turret.SecondaryStats = {4};
    turret.PrimaryStatLastValue = 5;
    turret.SecondaryStatsLastValue = {6};
    turret.NextFusionUpgradePrice = 7;
    turret.CustomName = "8";
    turret.NumBoostsUsedOnTurret = 9;
    turret.UnbindPrice = 10;
    turret.NextFusionUpgradeQualityReq = {11};

    const TurretBuffer record(SaveToBytes(turret));
    EXPECT_EQ(
        (std::vector<int32_t>{record->FusionLevel(), record->Quality(), record->PrimaryStat(),
                              record->PrimaryStatLastValue(), record->NextFusionUpgradePrice(), record->NumBoostsUsed(),
                              record->UnbindPrice(), Items(record->NextFusionUpgradeReq())[0]}),
        (std::vector{1, 2, 3, 5, 7, 9, 10, 11}));
    // Comparing the bytes also covers the secondary stats and the custom name, which the list of
    // numbers above leaves out.
    EXPECT_EQ(SaveToBytes(LoadOne<LogicOwnedTurretInfo>(*record)), SaveToBytes(turret));
}

TEST_F(OwnedTurret, EmptyListsAreLeftOutAndAFusionNeedsOneTurretAtLeast) {
    const TurretBuffer record(SaveToBytes(Lance()));
    EXPECT_EQ(record->SecondaryStats(), nullptr);
    EXPECT_EQ(record->CustomName(), nullptr);
    // The saved list was empty, but loading puts in a single 1, so a fusion requirement is never
    // empty after a load.
    EXPECT_EQ(LoadOne<LogicOwnedTurretInfo>(*record).NextFusionUpgradeQualityReq, std::vector{1});

    // The stats are the one part a turret can't be loaded without.
    const TurretBuffer statless(PackToBytes(LogicOwnedTurretInfoSaveDataT()));
    EXPECT_THROW(LoadOne<LogicOwnedTurretInfo>(*statless), SaveRecordError);
}

// The custom name comes first, then the variation's name with the quality, then the plain name.
TEST_F(OwnedTurret, OnlyAVariationIsNamedWithItsQuality) {
    LogicOwnedTurretInfo turret = Lance();
    EXPECT_EQ(turret.GetDisplayName(), "Lance");
    turret.m_stats.AppearanceVariation = 2;
    EXPECT_EQ(turret.GetDisplayName(), "Long Lance Mk I");
    turret.CustomName = "Spike";
    EXPECT_EQ(turret.GetDisplayName(), "Spike");
}

TEST_F(OwnedTurret, TheWeakTurretIsSharedUntilTheTablesReload) {
    const auto weak = LogicOwnedTurretInfo::CreateDefaultWeakTurret();
    EXPECT_EQ(LogicOwnedTurretInfo::CreateDefaultWeakTurret(), weak);

    // The cached turret refers to the old tables. After a reload the function has to return one
    // that is recognised against the new ones.
    LogicDataTables::Load();
    EXPECT_TRUE(LogicOwnedTurretInfo::CreateDefaultWeakTurret()->m_stats.IsDefaultWeakTurret());
}

TEST_F(OwnedTurret, ABoostNeedsARealTurretWithBoostsLeft) {
    const LogicTurretBoost boost;
    // Returns the reason for a refusal, and checks on the way that a reason is given exactly when
    // the boost is refused.
    const auto refusal = [&](const LogicOwnedTurretInfo* target) {
        std::string key;
        const bool allowed = boost.CanBeAppliedOnTurret(target, true, key);
        EXPECT_EQ(allowed, key.empty());
        return key;
    };
    LogicOwnedTurretInfo turret = Lance();

    EXPECT_EQ(refusal(nullptr), "TID_BOOST_ERROR_WEAK_BATTERY");
    EXPECT_EQ(refusal(LogicOwnedTurretInfo::CreateDefaultWeakTurret().get()), "TID_BOOST_ERROR_WEAK_BATTERY");
    // Three boosts are the limit: with two used one more is allowed, with three it isn't.
    turret.NumBoostsUsedOnTurret = 2;
    EXPECT_EQ(refusal(&turret), "");
    turret.NumBoostsUsedOnTurret = 3;
    EXPECT_EQ(refusal(&turret), "TID_BOOST_ERROR_TURRET_AT_MAX_BOOSTS");

    std::string untouched = "before";
    // With false as the second argument the answer is the same, but the caller's string must be
    // left alone.
    EXPECT_FALSE(boost.CanBeAppliedOnTurret(&turret, false, untouched));
    EXPECT_EQ(untouched, "before");
}

} // namespace
