/*
 * Runs fighters in a small level, tick by tick, and checks how they launch, wear out, feed their
 * ship, return from death and are measured by attackers. Table rows are written before Start, then
 * objects are added and time moves on. A tick is 100 ms, and ExpectSameAfterReload(n) also
 * advances the level by n ticks, so it counts towards the totals. Object ids run from 0 in the
 * order of adding, which is what Exists relies on.
 */
#include <gmock/gmock.h>

#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/level/objects/LogicFighter.h"
#include "support/logic/CombatFixture.h"

using testing::ElementsAre;

namespace {

class LogicFighterTest : public CombatFixture {
protected:
    // Leaves the fighter in the level at 0 HP; its death is handled by the next tick.
    static void Kill(LogicFighter& fighter) { fighter.SetHP(0); }
};

TEST_F(LogicFighterTest, DoesNothingUntilItsLaunchIsComplete) {
    Tables
        .Row("weapons", "Laser FiringRange=2000 MaxTargets=1 CanTargetFighters=1 DPSOverChargeStage=10 ChargeStageMs=0")
        .Row("fighters", "Gunship MoveScript=1 MaxHealth=100 PrimaryWeapon=Laser");
    Start();
    const LogicFighter& target = AddDummy({0, 1000});
    const LogicFighterData& data = *LogicDataTables::Instance->GetFighterByName("Gunship");
    // The last argument is the launch time in ticks: two pass silently, the third completes the
    // launch, and the laser first hits on the fourth.
    Level->SpawnFighter(data, {0, 0}, 0, kUs, kNoTeam, 0, -1, 3).Listener = &View;
    ExpectSameAfterReload(2);
    EXPECT_THAT(View.Events, ElementsAre());
    Tick();
    EXPECT_THAT(View.Events, ElementsAre("OnLaunchCompleted"));
    Tick();
    // 10 damage per second over a tick of 0.1 s gives 1.
    EXPECT_EQ(DamageTo(target), 1);
}

TEST_F(LogicFighterTest, AStructureWearsOutOneTickAfterItsLifetime) {
    Tables.Row("fighters", "Tower MoveScript=3 MaxHealth=1000 LifetimeMs=60000");
    Start();
    const LogicFighter& tower = AddFighter("Tower", kUs, {0, 0});
    Tick(299);
    // 299 + 301 ticks are the full 60000 ms, and 1 HP is still left then.
    ExpectSameAfterReload(301);
    EXPECT_EQ(tower.CurrentHP(), 1);
    Tick();
    EXPECT_FALSE(Exists(0));
}

TEST_F(LogicFighterTest, AStructureHandsHydrogenToItsOwnersShip) {
    Tables.Row("fighters", "Well MoveScript=3 MaxHealth=1000 LifetimeMs=60000 HydroAmtFP=2000 HydroBoostMs=500")
        .Row("fighters", "EndlessWell MoveScript=3 MaxHealth=1000 HydroAmtFP=300 HydroBoostMs=500");
    Start();
    const LogicBattleship& ship = AddShip(kUs, {0, 0});
    AddFighter("Well", kUs, {900, 0}).Listener = &View;
    AddFighter("EndlessWell", kUs, {900, 0}).Listener = &View;
    // Its owner has no ship here, so this well reports nothing.
    AddFighter("Well", kThem, {900, 0}).Listener = &View;

    // Only a structure with a lifetime waits for its first period.
    ExpectSameAfterReload(6);
    // The period is 5 ticks. The endless well pays on ticks 1 and 6, the other one first on tick
    // 6.
    EXPECT_THAT(View.Events, ElementsAre("OnHydroProduced 300", "OnHydroProduced 2000", "OnHydroProduced 300"));
    EXPECT_EQ(ship.GetStoredHydroFP(), 6 * 100 + 2600);
}

TEST_F(LogicFighterTest, IsRestoredOnceAndThenLeavesItsDeathEffect) {
    Tables.Row("passive_abilities", "Rebirth ResurrectHealPointsPct=40 PeriodMs=100 PassiveActivationLengthMs=9000")
        .Row("battleships", "Cruiser PassiveAbility=0 SpecialArea=50!-700!50!-700")
        .Row("effect_areas", "Wreck Radius=100 LifetimeMs=1000")
        .Row("fighters", "Dummy DeathSpawnFx=Wreck");
    Start();
    AddShip(kUs, {0, 0});
    LogicFighter& fighter = AddFighter("Dummy", kUs, {6000, 0});
    LogicFighter& structure = AddFighter("Buoy", kUs, {6000, 0});
    fighter.Listener = &View;
    Tick(2);

    Kill(fighter);
    Kill(structure);
    Tick();
    // The teleport takes the fighter out of the list being walked, so its follower is missed for one tick.
    EXPECT_TRUE(Exists(2));
    EXPECT_EQ(fighter.CurrentHP(), 4000);
    EXPECT_EQ(fighter.GetSector(), Level->HexGrid.GetSector(0, 0));
    EXPECT_THAT(View.Events, ElementsAre("OnStartingTeleport 50 -700"));

    // The second death is final, and this tick also removes the structure that was missed before.
    Kill(fighter);
    ExpectSameAfterReload(1);
    EXPECT_FALSE(Exists(1));
    EXPECT_FALSE(Exists(2));
    const LogicEffectArea* wreck = Level->GetEffectAreaByObjectId(3);
    ASSERT_NE(wreck, nullptr);
    EXPECT_EQ(wreck->GetPosition(), LogicVector2(50, -700));
    EXPECT_EQ(wreck->OwnerPlayerId, kUs);
}

TEST_F(LogicFighterTest, IsMeasuredByItsBoxOrElseItsCircle) {
    Tables.Row("fighters", "Barge MoveScript=3 MaxHealth=10 Radius=100 OBB=200!500");
    Start();
    const LogicFighter& buoy = AddDummy({0, 0}, "Buoy");
    EXPECT_EQ(buoy.GetAttackPosition({1000, 0}), LogicVector2(100, 0));
    EXPECT_EQ(buoy.GetAttackPosition({19, 0}), LogicVector2(0, 0));
    EXPECT_TRUE(buoy.IsInsideCircle({1000, 0}, 900 * 900));
    EXPECT_FALSE(buoy.IsInsideCircle({1001, 0}, 900 * 900));

    LogicFighter& barge = AddDummy({0, 0}, "Barge");
    EXPECT_EQ(barge.GetAttackPosition({1000, 300}), LogicVector2(200, 300));
    // A quarter turn swaps the half extents, 200 by 500, so the nearest point moves from the side
    // at x = 200 to the end at x = 500.
    barge.UpdateOBB({0, 0}, 90000);
    EXPECT_EQ(barge.GetAttackPosition({1000, 300}), LogicVector2(500, 200));
    EXPECT_TRUE(barge.IsInsideCircle({1000, 0}, 500 * 500));
    EXPECT_FALSE(barge.IsInsideCircle({1001, 0}, 500 * 500));
}

TEST_F(LogicFighterTest, CopesWithAnAttackerTooFarAwayToMeasure) {
    Start();
    const LogicFighter& buoy = AddDummy({0, 0}, "Buoy");
    // The squared distance, 2500000000, exceeds int32, yet the 3-4-5 direction still scales
    // exactly to the radius of 100.
    EXPECT_EQ(buoy.GetAttackPosition({30000, 40000}), LogicVector2(60, 80));
    EXPECT_FALSE(buoy.IsInsideCircle({30000, 40000}, 900 * 900));
    EXPECT_TRUE(Log.Errors.empty());

    // Farther out the answer is a plain diagonal with the right signs, and an error is logged.
    EXPECT_EQ(buoy.GetAttackPosition({90000, -50000}), LogicVector2(70, -70));
    EXPECT_EQ(Log.Errors.size(), 1u);
}

} // namespace
