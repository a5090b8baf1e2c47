/*
 * Checks how a weapon finds, ranks and keeps its targets. The ranking gives every candidate a
 * priority of its own, and the targeting component fills its free slots from it, lowest first. The
 * fixture builds a component apart from those the level runs, so that a test decides exactly when
 * it searches. The later tests skip the search and ask a turret's component directly whether it
 * accepts one target, which pins down the limits of range and arc.
 */
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "Logic/level/combat/LogicTargetingComponent.h"
#include "support/logic/CombatFixture.h"

using testing::ElementsAre;

namespace {

TEST(TargetRankingTest, GivesEachNewcomerTheNextFreePriority) {
    // A fixed seed makes every run the same.
    std::mt19937 random(1);
    for (const int32_t lowest : {-20, INT32_MAX - 39}) {
        TargetRanking ranking;
        std::map<int32_t, int32_t> expected;
        // Sixty ids share 40 starting priorities, so at least 20 of them find theirs taken and
        // have to move up.
        for (int32_t id = 0; id < 60; ++id) {
            int32_t priority = lowest + static_cast<int32_t>(random() % 40);
            ranking.Add(priority, id);
            while (!expected.emplace(priority, id).second) {
                ++priority;
            }
        }
        // Entries with equal priorities would overwrite each other in this map and make it differ
        // from the expected one. The order of the entries is lost here and so is checked
        // separately.
        std::map<int32_t, int32_t> actual;
        for (const TargetRanking::Entry& entry : ranking.Entries()) {
            actual[entry.Priority] = entry.ObjectID;
        }
        EXPECT_EQ(actual, expected);
        EXPECT_TRUE(std::ranges::is_sorted(ranking.Entries(), {}, &TargetRanking::Entry::Priority));
    }
}

class LogicTargetingComponentTest : public CombatFixture {
protected:
    /// The targeting of a weapon at the origin. Only the test ticks it.
    LogicTargetingComponent& StartWithWeapon(std::string_view cells) {
        // The row has to be in place before Start. Calling this again with other cells gives the
        // same Gun new values.
        Tables.Row("weapons", fmt::format("Gun {}", cells));
        Start();
        LogicFighter& owner = AddFighter("Dummy", kUs, {0, 0});
        // Lets the tests count how often the owner's view is told of new targets.
        owner.Listener = &View;
        // Bound to this owner, so each new level needs a new component.
        m_targeting = std::make_unique<LogicTargetingComponent>(owner);
        m_targeting->InitFromWeapon(LogicDataTables::Instance->m_lstWeaponDatas[0]);
        return *m_targeting;
    }

    static bool Accepts(const LogicTurret& turret, const LogicGameObject& target) {
        // The component compares squared distances, hence the range times itself.
        const int32_t range = turret.Stats().MaxFiringRange;
        int32_t priority = 0;
        return turret.TargetComponent().IsValidTarget(target, {0, 0}, range * range, priority);
    }

private:
    std::unique_ptr<LogicTargetingComponent> m_targeting;
};

TEST_F(LogicTargetingComponentTest, FillsFreeSlotsWithTheNearestAndKeepsWhatItHolds) {
    auto& targeting = StartWithWeapon("FiringRange=2000 MaxTargets=2 CanTargetFighters=1");
    LogicFighter& distant = AddDummy({1500, 0});
    AddFighter("Dummy", kUs, {100, 0});
    targeting.Tick();
    // The friend at 100 is nearer but is no target, and an unfilled slot reads -1.
    EXPECT_THAT(targeting.TargetIds, ElementsAre(distant.ObjectID, -1));

    const int32_t middle = AddDummy({0, 900}).ObjectID;
    const int32_t nearest = AddDummy({500, 0}).ObjectID;
    const int32_t equallyNear = AddDummy({0, 500}).ObjectID;
    targeting.Tick();
    // Slot 0 keeps its target at 1500 although three enemies are nearer now. The one free slot
    // goes to an enemy at 500, and of the two at that distance the one with the lower id wins.
    EXPECT_THAT(targeting.TargetIds, ElementsAre(distant.ObjectID, nearest));
    EXPECT_FALSE(targeting.IsAlreadyTargeted(middle));

    // One unit beyond the range of 2000, so the held target is given up and its slot refilled.
    distant.SetPosition({2001, 0});
    targeting.Tick();
    targeting.Tick();
    EXPECT_THAT(targeting.TargetIds, ElementsAre(equallyNear, nearest));
    // Four ticks bring three notifications, so a tick as such does not notify.
    EXPECT_EQ(View.Count("OnTargetsChanged"), 3);
}

TEST_F(LogicTargetingComponentTest, SleepsForHalfASecondAfterFindingNothing) {
    auto& targeting = StartWithWeapon("FiringRange=2000 MaxTargets=1 CanTargetFighters=1");
    targeting.Tick();
    const LogicFighter& enemy = AddDummy({500, 0});
    // Half a second is five ticks. The enemy stands in range all the while but is found only on
    // the sixth tick.
    for (int32_t i = 0; i < 5; ++i) {
        targeting.Tick();
    }
    EXPECT_EQ(targeting.GetTarget(0), nullptr);
    targeting.Tick();
    EXPECT_EQ(targeting.GetTarget(0), &enemy);
}

TEST_F(LogicTargetingComponentTest, TakesOnlyTheKindsItsRowAllows) {
    const auto found = [this](std::string_view cells) {
        auto& targeting = StartWithWeapon(fmt::format("FiringRange=2500 MaxTargets=4 {}", cells));
        // The weapon's owner has id 0, so these get ids 1 to 5 in the order they are added, which
        // is also their order by distance up to 4.
        AddDummy({300, 0});
        AddDummy({400, 0}, "Ghost");
        AddDummy({900, 0}, "Buoy");
        AddShip(kThem, {2000, 0});
        AddShip(kThem, {-2000, 0}).SetRespawnInvincibility(10);
        targeting.Tick();
        return targeting.TargetIds;
    };
    EXPECT_THAT(found("CanTargetBS=0 CanTargetFighters=1"), ElementsAre(1, -1, -1, -1));
    // The buoy, id 3, counts with the battleships although it is a fighter. Two slots stay free,
    // so the invincible ship, id 5, is left out by rule and not for want of room.
    EXPECT_THAT(found("CanTargetBS=1 CanTargetFighters=0"), ElementsAre(3, 4, -1, -1));
    EXPECT_THAT(found("CanTargetBS=1 CanTargetFighters=1 TargetStealth=1"), ElementsAre(1, 2, 3, 4));
}

TEST_F(LogicTargetingComponentTest, SecondRingMissesOneCellAndCountsAnotherTwice) {
    // The range covers all the cells used here, so what is found depends on the walk over the
    // sectors alone.
    auto& targeting = StartWithWeapon("FiringRange=20000 MaxTargets=2 CanTargetFighters=1");
    AddDummy(CenterOf(-1, 2));
    const int32_t inThirdRing = AddDummy(CenterOf(0, 3)).ObjectID;
    targeting.Tick();
    EXPECT_THAT(targeting.TargetIds, ElementsAre(inThirdRing, -1));

    // Two entries are enough to end the walk before the third ring, so the held target is lost.
    const int32_t countedTwice = AddDummy(CenterOf(1, -2)).ObjectID;
    targeting.Tick();
    // Both entries are the same object, yet it takes just one slot.
    EXPECT_EQ(targeting.ValidTargetsSortedByPriority.Count(), 2);
    EXPECT_THAT(targeting.TargetIds, ElementsAre(countedTwice, -1));
}

TEST_F(LogicTargetingComponentTest, EitherTheCentreOrTheHullMayBeInRange) {
    Start();
    LogicTurretValues values = Cannon();
    values.MinFiringRange = 1000;
    const LogicTurret& turret = AddTurret(values);
    // A buoy's hull is 100 nearer than its centre.
    for (const auto& [x, valid] : {std::pair(999, false), {1000, true}, {3100, true}, {3101, false}}) {
        EXPECT_EQ(Accepts(turret, AddDummy({x, 0}, "Buoy")), valid) << x;
    }
}

TEST_F(LogicTargetingComponentTest, ATurretsArcTurnsWithItsShip) {
    Tables.Row("battleships", "Cruiser TurretAnglesFP=30999!0");
    Start();
    LogicTurretValues values = Cannon();
    // Half of 91 is cut to 45 whole degrees on either side.
    values.FiringArc = 91;
    const LogicTurret& turret = AddTurret(values);
    const LogicFighter& toTheLeft = AddDummy({-1000, 0});
    const LogicFighter& onTheTurret = AddDummy({10, 0});

    // The target lies at 90 degrees, and 45.999 degrees off the centre still count as 45.
    for (const auto& [headingFP, valid] : {std::pair(13001, false), {13002, true}, {105000, true}, {105001, false}}) {
        turret.OwnerShip.GetMovementComponent().SetHeadingAngleFP(headingFP);
        EXPECT_EQ(Accepts(turret, toTheLeft), valid) << headingFP;
        // A target this close to the turret is accepted whatever the heading.
        EXPECT_TRUE(Accepts(turret, onTheTurret));
    }
}

} // namespace
