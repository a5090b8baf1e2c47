/*
 * Checks the special rules by which campaign, boost, artifact, portrait, region and zone rows are
 * filled in from their columns.
 */
#include <gmock/gmock.h>

#include "support/logic/TestTables.h"

namespace {

using namespace testing;

TEST(MetaRows, AMissionIsPlayedOnTheLevelOfItsOwnName) {
    const auto& tables = TestTables()
                             .Row("levels", "First")
                             .Rows("campaign", {"First GoalType=ProtectFighter", "first GoalType=2"})
                             .Load();
    // The mission finds its level by its own name in exact case: "First" matches, while "first"
    // gets null and still loads. A goal may be given by name or by number, 2 being Survive.
    EXPECT_EQ(tables.m_lstCampaigns[0].Level, &tables.m_lstLevels[0]);
    EXPECT_EQ(tables.m_lstCampaigns[0].GoalType, LogicCampaignData::SPMapGoalType::ProtectFighter);
    EXPECT_EQ(tables.m_lstCampaigns[1].Level, nullptr);
    EXPECT_EQ(tables.m_lstCampaigns[1].GoalType, LogicCampaignData::SPMapGoalType::Survive);
}

TEST(MetaRows, ABoostMayBeAPercentage) {
    const auto& boosts = TestTables()
                             .Rows("turret_boosts", {"Share EffectType=RerollAllStats IncreaseAmt=-5%",
                                                     "Flat EffectType=0 IncreaseAmt=15"})
                             .Load()
                             .m_lstTurretBoosts;
    EXPECT_EQ(boosts[0].EffectType, TurretBoostEffectType::RerollAllStats);
    // A trailing percent sign sets the flag and is left out of the number, so "-5%" becomes -5
    // with the flag set.
    EXPECT_EQ(boosts[0].IncreaseAmt, -5);
    EXPECT_TRUE(boosts[0].IncreaseAmtIsPercent);
    EXPECT_EQ(boosts[1].IncreaseAmt, 15);
    EXPECT_FALSE(boosts[1].IncreaseAmtIsPercent);
}

TEST(MetaRows, OddColumnsAndDefaults) {
    const auto& tables = TestTables()
                             .Row("artifacts", "Crate TQ1=10 TQ5=50")
                             .Row("portraits", "Pilot")
                             .Row("regions", "North")
                             .Row("zones", "Rim ShipyardBackground=tall ShipyardBackgroundP=wide")
                             .Load();
    // The columns TQ1 to TQ5 fill positions 0 to 4, and absent ones count as 0, so the list has a
    // fixed length.
    EXPECT_THAT(tables.m_lstArtifacts[0].TurretChancesPerQuality, ElementsAre(10, 0, 0, 0, 50));
    // Columns that are not given do not all default to zero, as this 1 and the -1 below show.
    EXPECT_EQ(tables.m_lstArtifacts[0].NumCommonShips, 1);
    EXPECT_EQ(tables.m_lstPortraits[0].ReqShip, -1);
    EXPECT_EQ(tables.m_lstRegions[0].NumLevels(), 0);
    // The column ending in P fills the landscape field, not the plain ShipyardBackground column.
    EXPECT_EQ(tables.m_lstZones[0].ShipyardBackground_Landscape, "wide");
}

} // namespace
