/*
 * Pins down when and from where a motionless gunship fires bolts, launches fighters or burns its
 * target. The cases describe the weapon as table cells, start the level through one shared helper
 * and then count ticks of 100 ms. Object ids run from 0 in order of creation, so the gunship is 0
 * and the first object added after it is 1, and several checks lean on that.
 */
#include <gmock/gmock.h>

#include "Logic/level/combat/LogicWeapon.h"
#include "support/logic/CombatFixture.h"

using testing::ElementsAre;

namespace {

class LogicWeaponTest : public CombatFixture {
protected:
    /// A motionless fighter at the origin, heading along +y, whose weapon has the given further cells.
    LogicFighter& StartArmed(std::string_view cells) {
        // The given cells come last, so a MaxTargets=3 among them replaces the 1 set here.
        // TurretPos holds the pairs (0, 0), (10, 0) and (20, 0), so the x of a new projectile
        // tells which position it left.
        Tables.Row("projectiles", "Bolt InitialSpeed=100 Damage=7")
            .Row("weapons", fmt::format("Gun FiringRange=2000 MaxTargets=1 CanTargetFighters=1 {}", cells))
            .Row("fighters", "Gunship MoveScript=6 MaxHealth=100 PrimaryWeapon=Gun TurretPos=0!0!10!0!20!0");
        Start();
        LogicFighter& gunship = AddFighter("Gunship", kUs, {0, 0});
        gunship.Listener = &View;
        return gunship;
    }

    /// Where the projectiles of the next tick start out, as x coordinates.
    std::vector<int32_t> NextVolley() {
        // New projectiles are found by index, which holds as long as the list grows at its end and
        // loses nothing during the tick.
        const size_t before = Level->SortedProjectiles.size();
        Tick();
        std::vector<int32_t> muzzles;
        for (size_t i = before; i < Level->SortedProjectiles.size(); ++i) {
            muzzles.push_back(Level->SortedProjectiles[i]->GetPosition().x);
        }
        return muzzles;
    }
};

TEST_F(LogicWeaponTest, ShotsAtOneTargetTakeTheFiringPositionsInTurn) {
    StartArmed("ProjectileToLaunch=Bolt ProjectileLaunchMs=200 NumToLaunch=2");
    AddDummy({0, 1500});
    // The index moves on before a shot and wraps after the third position: 1 and 2, then 0 and 1.
    // With 200 ms between volleys, the tick in between stays empty.
    EXPECT_THAT(NextVolley(), ElementsAre(10, 20));
    EXPECT_THAT(NextVolley(), ElementsAre());
    EXPECT_THAT(NextVolley(), ElementsAre(0, 10));
    EXPECT_EQ(View.Count("OnProjectileFired 0"), 2);
}

TEST_F(LogicWeaponTest, ShotsAtSeveralTargetsLeaveFromThePositionOfTheirSlot) {
    StartArmed("ProjectileToLaunch=Bolt MaxTargets=3");
    AddDummy({0, 1500});
    AddDummy({0, 1600});
    EXPECT_THAT(NextVolley(), ElementsAre(0, 10));
    EXPECT_EQ(Level->SortedProjectiles[1]->SingleTargetObjectID, 2);
}

TEST_F(LogicWeaponTest, AnArcAdmitsOnlyTheFollowedTargetAndOnlyNearTheNose) {
    LogicFighter& gunship = StartArmed("ProjectileToLaunch=Bolt MaxTargets=2 FireArc=61");
    AddDummy({0, 1500});
    AddDummy({0, 1600});
    // 31 degrees lies outside half of the 61 degree arc, 30 inside.
    gunship.GetMovementComponent().SetHeadingAngleFP(31000);
    EXPECT_THAT(NextVolley(), ElementsAre());
    gunship.GetMovementComponent().SetHeadingAngleFP(30000);
    EXPECT_THAT(NextVolley(), ElementsAre(0));
}

TEST_F(LogicWeaponTest, ACarrierWaitsForATargetAndGoesRoundItsOffsets) {
    StartArmed(
        "FighterToLaunch=Dummy FighterLaunchMs=300 NumToLaunch=2 LaunchOffsets=100!0!200!0!300!0 "
        "LaunchPeriodMs=100");
    Tick(4);
    EXPECT_FALSE(Exists(1));
    AddDummy({0, 1500});

    // The targeting wakes on tick 7, and the second launch follows three ticks later.
    TickTo(9);
    EXPECT_FALSE(Exists(4));
    TickTo(11);
    std::vector<int32_t> offsets;
    // Ids 2 and 3 belong to the first launch, 4 and 5 to the second. The place in the offsets
    // carries over, so the second launch goes on with 300 and wraps to 100.
    for (int32_t id = 2; Exists(id); ++id) {
        EXPECT_EQ(Level->GetFighterByObjectId(id)->OwnerPlayerId, kUs);
        offsets.push_back(Level->GetFighterByObjectId(id)->GetPosition().x);
    }
    EXPECT_THAT(offsets, ElementsAre(100, 200, 300, 100));
}

TEST_F(LogicWeaponTest, ACarrierThatNeedsNoTargetLaunchesAfterItsFirstPeriod) {
    StartArmed("FighterToLaunch=Dummy FighterLaunchMs=300 LaunchFighterWithoutTarget=1");
    Tick(2);
    EXPECT_FALSE(Exists(1));
    Tick();
    EXPECT_TRUE(Exists(1));
}

TEST_F(LogicWeaponTest, DirectDamageChargesUpUntilTheTargetChangesOrTheFighterIsDisabled) {
    LogicFighter& gunship = StartArmed("DPSOverChargeStage=10!50 ChargeStageMs=0!200");
    LogicFighter& first = AddDummy({0, 1000});
    LogicFighter& second = AddDummy({0, 1500});
    Tick(3);
    // 10 damage per second is 1 a tick and 50 is 5; the second stage begins after 200 ms, thus on
    // the third tick.
    EXPECT_EQ(DamageTo(first), 1 + 1 + 5);
    EXPECT_EQ(View.Events.back(), "UpdateDirectWeaponDamage 5 0 1000 1 true");

    first.DestroyObject();
    Tick(3);
    gunship.DisableForTicks(1);
    Tick(2);
    EXPECT_EQ(DamageTo(second), 1 + 1 + 5 + 0 + 1);

    second.DestroyObject();
    Tick();
    EXPECT_EQ(View.Events.back(), "UpdateDirectWeaponDamage 0 0 0 0 true");
}

TEST_F(LogicWeaponTest, ABoostRunsOutEvenWhileTheFighterIsDisabled) {
    LogicFighter& gunship = StartArmed("DPSOverChargeStage=10 ChargeStageMs=0");
    const LogicFighter& target = AddDummy({0, 1000});
    gunship.PrimaryWeapon->SetBoost(3000, 3);
    gunship.DisableForTicks(2);
    Tick(4);
    // The factor 3000 triples the damage. Two of the three boosted ticks pass while disabled,
    // which leaves one hit of 3 before the plain 1.
    EXPECT_EQ(DamageTo(target), 0 + 0 + 3 + 1);
    EXPECT_THAT(View.Only("SetAttackBoost"),
                ElementsAre("SetAttackBoostIndicatorVisible true", "SetAttackBoostIndicatorVisible false"));
}

TEST_F(LogicWeaponTest, BothWeaponsRunOnAlikeAfterAReload) {
    Tables
        .Row("weapons",
             "Laser FiringRange=2000 MaxTargets=2 CanTargetFighters=1 DPSOverChargeStage=10!50 "
             "ChargeStageMs=0!900")
        .Row("fighters", "Gunship SecondaryWeapon=Laser");
    LogicFighter& gunship = StartArmed(
        "ProjectileToLaunch=Bolt ProjectileLaunchMs=300 FighterToLaunch=Dummy "
        "FighterLaunchMs=700 LaunchOffsets=1!90!2!80!3!70!4!60 LaunchPeriodMs=900");
    gunship.PrimaryWeapon->SetBoost(1300, 20);
    gunship.SecondaryWeapon->SetDecay(700, 20);
    AddDummy({300, 100});
    for (int32_t i = 0; i < 5; ++i) {
        // Eleven is no multiple of the 3, 7 and 9 tick periods, so the rounds start at different
        // points of the cooldowns.
        ExpectSameAfterReload(11);
    }
}

} // namespace
