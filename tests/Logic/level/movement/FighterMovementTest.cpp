/*
 * Drives fighters and darts, and a rocket, through their movement scripts and compares positions,
 * headings, damage and saved bytes with worked-out values. The constructor defines the table rows
 * and starts the level; a test then adds objects and either calls MovementTick on one script,
 * which leaves the others still, or runs whole level ticks. Headings are thousandths of a degree:
 * 0 points along +y and 90000 along -x. A tick is 100 ms, so a speed of 500 gives 50 units a tick.
 * Object ids count up from 0 in the order of adding, and several checks rely on that.
 */
#include <gmock/gmock.h>

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/movement/fighters/LogicMovementScriptRocket.h"
#include "Logic/save/SaveRecordError.h"
#include "support/logic/CombatFixture.h"

using testing::ElementsAreArray;

namespace {

/// No row here has a smoothing time, so each speed and turn rate is reached at once.
class FighterMovementTest : public CombatFixture {
protected:
    FighterMovementTest() {
        // Per tick these cells give 50 units of travel and 10 degrees of turn. More than 90
        // degrees off the target the speed drops to 100, and below 45 degrees the turn shrinks in
        // proportion.
        constexpr std::string_view kAgility =
            "MaxHealth=100 Radius=50 MaxForwardSpeed=500 PrimaryWeapon=Sensor "
            "SpeedWhenFacingAwayFromTarget=100 MaxRotateSpeedFP=100000 "
            "FacingAwayFromTargetAngle=90 StartReducingRotateSpeedAngle=45";
        Tables.Row("weapons", "Sensor FiringRange=1000 MaxTargets=1 CanTargetFighters=1")
            .Row("fighters", fmt::format("Chaser MoveScript=1 {}", kAgility))
            .Row("fighters", fmt::format("Drifter MoveScript=6 {}", kAgility))
            .Row("fighters",
                 "Dart MoveScript=2 MaxHealth=10 Radius=50 SelfDestructDamage=40 DartSpeeds=100!300!600 "
                 "DartSpeedStagesMs=300!500")
            .Row("fighters", "Rocket MoveScript=5 MaxHealth=10 Radius=100");
        // The rows have to be in place before the level starts, since the fighters are created
        // from them.
        Start();
    }

    static LogicMovementScript& ScriptOf(LogicFighter& fighter) { return fighter.GetMovementComponent().GetScript(); }

    // GetMoveInfo fills two output values; the heading is dropped here.
    static int32_t SpeedOf(const LogicFighter& fighter) {
        int32_t speed = 0;
        int32_t headingFP = 0;
        fighter.GetMoveInfo(speed, headingFP);
        return speed;
    }

    /// A new fighter at the origin, after one step from the given heading.
    LogicFighter& AfterOneStep(int32_t headingFP) {
        // Each call adds one more Drifter to the same level. Only the new one is stepped, so
        // enemies stay where the test put them and earlier Drifters do not move.
        LogicFighter& fighter = AddFighter("Drifter", kUs, {0, 0});
        ScriptOf(fighter).SetHeadingAngleFP(headingFP);
        ScriptOf(fighter).MovementTick({});
        return fighter;
    }

    // The bytes cover the movement script alone, without the rest of the fighter's record.
    static std::vector<uint8_t> StateOf(LogicFighter& fighter) {
        BinaryWriter writer;
        ScriptOf(fighter).SaveToBuffer(writer);
        return writer.TakeBytes();
    }
};

TEST_F(FighterMovementTest, OnlyAGaiaFighterKeepsItsSpawnHeading) {
    AddDummy({2000, 0});
    // A Chaser is turned towards the enemy at +x, which is -90 degrees, as it spawns. The Drifter
    // below gets the same enemy and stays at 0.
    EXPECT_EQ(ScriptOf(AddFighter("Chaser", kUs, {0, 0})).HeadingAngleFP(), -90000);
    EXPECT_EQ(ScriptOf(AddFighter("Drifter", kUs, {0, 0})).HeadingAngleFP(), 0);
}

TEST_F(FighterMovementTest, TurnsMoreGentlyAsItComesRoundAndSnapsAtTheEnd) {
    struct Case {
        int32_t HeadingFP;
        int32_t NextHeadingFP;
        int32_t Speed;
    };
    AddDummy({0, 2000});
    // The target lies at heading 0. From 120 degrees the full 10 are turned at the low speed, and
    // from 60 at full speed. From 30 the turn is 30/45, cut to 666 thousandths, of 10000: 6660,
    // which leaves 23340. From -30 the result -23340 is stored as 336660. The last 4 degrees are
    // closed in one step.
    for (const Case& c : std::initializer_list<Case>{
             {120000, 110000, 100}, {60000, 50000, 500}, {30000, 23340, 500}, {-30000, 336660, 500}, {4000, 0, 500}}) {
        LogicFighter& fighter = AfterOneStep(c.HeadingFP);
        EXPECT_EQ(ScriptOf(fighter).HeadingAngleFP(), c.NextHeadingFP) << c.HeadingFP;
        EXPECT_EQ(SpeedOf(fighter), c.Speed) << c.HeadingFP;
    }
    // 50 units at 50 degrees are (-38.25, 32.1), cut towards zero.
    EXPECT_EQ(AfterOneStep(60000).GetPosition(), LogicVector2(-38, 32));
}

TEST_F(FighterMovementTest, InRangeItKeepsPaceWithATargetThatGoesItsWay) {
    struct Case {
        int32_t Distance;
        int32_t TargetSpeed;
        int32_t TargetHeadingFP;
        int32_t Speed;
    };
    LogicFighter& target = AddDummy({0, 0});
    // The weapon reaches 1000 units, so at 1001 the fighter still flies at its full 500, while at
    // exactly 1000 it stops before a target at rest. A target moving away at 300 is matched at
    // 300, one moving at 900 only up to the fighter's own 500. At 49 units it stops even though
    // the target flies on.
    for (const Case& c : std::initializer_list<Case>{{1001, 0, 0, 500},
                                                     {1000, 0, 0, 0},
                                                     {800, 300, -30000, 300},
                                                     {800, 300, 100000, 300},
                                                     {800, 300, -90000, 0},
                                                     {800, 900, 0, 500},
                                                     {49, 300, 0, 0}}) {
        // One target is reused for all the cases, so position, speed and heading are all set anew
        // each time.
        target.SetPosition({0, c.Distance});
        ScriptOf(target).OverrideFighterSpeed(c.TargetSpeed);
        ScriptOf(target).SetHeadingAngleFP(c.TargetHeadingFP);
        EXPECT_EQ(SpeedOf(AfterOneStep(0)), c.Speed) << c.Distance << " " << c.TargetSpeed << " " << c.TargetHeadingFP;
    }
}

TEST_F(FighterMovementTest, LooksForACloserEnemyOnceASecondOrWhenItsOwnIsGone) {
    const int32_t first = AddDummy({0, 9000}).ObjectID;
    const int32_t chaser = AddFighter("Chaser", kUs, {0, 0}).ObjectID;
    // The Chaser has to settle on the far enemy before the closer one appears; otherwise there
    // would be no change to observe.
    Tick();
    LogicFighter& closer = AddDummy({0, 7000});
    Tick(9);
    // The choice made in tick 1 holds through tick 10, and tick 11 looks again and finds the enemy
    // at 7000.
    EXPECT_EQ(Dumped("LMSFAC_{}_cctid", chaser), first);
    Tick();
    EXPECT_EQ(Dumped("LMSFAC_{}_cctid", chaser), closer.ObjectID);
    // Losing the target does not wait for the next regular search: one tick later the far enemy is
    // chosen again.
    closer.DestroyObject();
    Tick();
    EXPECT_EQ(Dumped("LMSFAC_{}_cctid", chaser), first);
}

TEST_F(FighterMovementTest, IsPushedOnlyWhileItHasSomethingToFollow) {
    LogicFighter& fighter = AddFighter("Chaser", kUs, {0, 0});
    // The argument is a push that is added to the step. With no enemy in the level even the push
    // has no effect.
    ScriptOf(fighter).MovementTick({7, 0});
    EXPECT_EQ(fighter.GetPosition(), LogicVector2(0, 0));

    AddDummy({0, 2000});
    LogicFighter& follower = AddFighter("Chaser", kUs, {0, 0});
    ScriptOf(follower).MovementTick({7, 0});
    // The push of 7 along x and the fighter's own step of 50 along y add up in one tick.
    EXPECT_EQ(follower.GetPosition(), LogicVector2(7, 50));
}

TEST_F(FighterMovementTest, SteersAfterATargetBeyondTheWorldBounds) {
    AddDummy({-60000, 70000});
    // The true bearing of (-60000, 70000) is about 40.6 degrees. The expected 45 is the bearing of
    // two equally long components, so the fighter turns up from 44 instead of down, and an error
    // is logged.
    EXPECT_EQ(ScriptOf(AfterOneStep(44000)).HeadingAngleFP(), 45000);
    EXPECT_FALSE(Log.Errors.empty());
}

TEST_F(FighterMovementTest, SlidesOutOfAMovingCarrierAndThenPicksItsTarget) {
    AddDummy({-2000, 400});
    LogicFighter& carrier = AddFighter("Buoy", kUs, {0, 0});
    LogicFighter& fighter = AddFighter("Chaser", kUs, {500, 500});
    // The fighter is put on its carrier at once, whatever its spawn position, and then covers the
    // offset of 400 in 4 ticks, 100 in each.
    ScriptOf(fighter).SetCustomLaunchParams({0, 400}, 4, carrier);
    EXPECT_EQ(fighter.GetPosition(), LogicVector2(0, 0));
    EXPECT_TRUE(ScriptOf(fighter).DisablePenetrationTest());

    Tick();
    EXPECT_EQ(fighter.GetPosition(), LogicVector2(0, 100));
    // The slide is relative to the carrier: moving it by 1000 carries the fighter along, while its
    // progress of 200 along y is kept.
    carrier.SetPosition({1000, 0});
    Tick();
    EXPECT_EQ(fighter.GetPosition(), LogicVector2(1000, 200));
    // Without the carrier the slide runs on from the carrier's last position, and that position
    // has to survive the reload too.
    carrier.DestroyObject();
    ExpectSameAfterReload(2);
    EXPECT_EQ(fighter.GetPosition(), LogicVector2(1000, 400));

    Tick();
    // The first tick after the slide is ordinary flight: 50 units straight towards the enemy at
    // (-2000, 400).
    EXPECT_EQ(fighter.GetPosition(), LogicVector2(950, 400));
    EXPECT_FALSE(ScriptOf(fighter).DisablePenetrationTest());
}

TEST_F(FighterMovementTest, ADartSpeedsUpInStagesAndRamsItsTarget) {
    const LogicFighter& target = AddDummy({0, 300});
    const LogicFighter& dart = AddFighter("Dart", kUs, {0, 0});
    // The stage times count from launch, not from the previous stage. Ticks 1 and 2 cover 10 units
    // each, ticks 3 and 4 (from 300 ms) 30 each, ticks 5 and 6 (from 500 ms) 60 each. Every tick
    // also goes through a reload check.
    for (const int32_t y : {10, 20, 50, 80, 140, 200}) {
        ExpectSameAfterReload(1);
        EXPECT_EQ(dart.GetPosition(), LogicVector2(0, y));
    }
    Tick();
    EXPECT_EQ(DamageTo(target), 40);
    // The target was added first and has id 0, so id 1 is the dart, which is used up by its hit.
    EXPECT_FALSE(Exists(1));
}

TEST_F(FighterMovementTest, ADartPicksAgainEveryTenthTickAndEndsWithoutEnemies) {
    LogicFighter& first = AddDummy({0, 2500});
    AddFighter("Dart", kUs, {0, 0});
    // Added after the dart on purpose: the dart chose its target as it spawned, when only the
    // farther enemy existed. That is why its next choice falls in tick 10, and not in tick 11 as
    // with a Chaser.
    LogicFighter& closer = AddDummy({1500, 0});
    Tick(9);
    EXPECT_EQ(Dumped("FT_1toid"), first.ObjectID);
    Tick();
    EXPECT_EQ(Dumped("FT_1toid"), closer.ObjectID);

    first.DestroyObject();
    closer.DestroyObject();
    Tick();
    EXPECT_FALSE(Exists(1));
}

TEST_F(FighterMovementTest, ADartOrRocketOnTopOfItsTargetHitsStepsAsideAndHitsAgain) {
    const LogicFighter& target = AddDummy({0, 10});
    LogicFighter& dart = AddFighter("Dart", kUs, {0, 0});
    ScriptOf(dart).MovementTick({});
    // Taken for a unit vector, the offset (0, 10) is 89 degrees off the y axis.
    EXPECT_EQ(dart.GetPosition(), LogicVector2(-9, 0));
    EXPECT_EQ(DamageTo(target), 2 * 40);

    const LogicFighterData& row = *LogicDataTables::Instance->GetFighterByName("Rocket");
    LogicFighter& rocket = Level->SpawnFighter(row, {0, 0}, 0, kUs, kNoTeam, 0, target.ObjectID, 0);
    // The cast holds only because the Rocket row has MoveScript=5; the script gets its damage from
    // the turret values, here 10 a hit.
    static_cast<LogicMovementScriptRocket&>(ScriptOf(rocket)).InitializeFromTurret(Cannon(), false, false, false);
    Tick();
    // The rocket hits twice within one tick. The dart adds nothing more in that tick, or the sum
    // would be higher.
    EXPECT_EQ(DamageTo(target), 2 * 40 + 2 * 10);
}

TEST_F(FighterMovementTest, ADartHitsAgainWhenItCrossesIntoALaterSectorAsItHits) {
    // Halfway between the two sector centres lies their border. The dart starts 2 units before it,
    // so its step of 10 crosses over.
    const int32_t border = CenterOf(0, 1).y / 2;
    const LogicFighter& target = AddDummy({0, border + 50});
    const LogicFighter& dart = AddFighter("Dart", kUs, {0, border - 2});
    ASSERT_EQ(dart.GetSector(), Level->HexGrid.GetSector(0, 0));
    Tick();
    // Sectors are ticked one after the other. Having hit and moved into a sector whose turn is
    // still to come, the dart is ticked again there and deals its 40 a second time.
    EXPECT_EQ(DamageTo(target), 80);
}

TEST_F(FighterMovementTest, ARocketsStateHasTheLayoutThatTheServerReads) {
    LogicTurretValues values = Cannon();
    values.DamageVsStealthedModifier = 50;
    values.AreaDamageFP = 4000;
    values.AreaDamageRange = 300;
    values.StunDurationTicks = 9;
    const LogicFighter& carrier = AddFighter("Buoy", kUs, {11, 12});
    LogicFighter& rocket = AddFighter("Rocket", kUs, {0, 0});
    static_cast<LogicMovementScriptRocket&>(ScriptOf(rocket)).InitializeFromTurret(values, true, true, true);
    ScriptOf(rocket).SetCustomLaunchParams({30, 40}, 6, carrier);
    ScriptOf(rocket).OverrideFighterSpeed(70);
    // One step makes the remaining launch ticks (5) differ from the total (6), so that swapping
    // the two would show.
    ScriptOf(rocket).MovementTick({});

    BinaryWriter expected;
    expected(0, 0, 0, 0, INT32_MAX, -1);
    expected(0, 0, 70, 0, 0, 0, true);
    // After the tick counts come the carrier's id and position, then the launch goal (11 + 30, 12
    // + 40) and the offset itself.
    expected(5, 6, carrier.ObjectID, 11, 12, 41, 52, 30, 40);
    // Damage 10 and area damage 4 are each followed by their value against stealthed targets,
    // halved by the modifier of 50: 5 and 2.
    expected(0, -1, 10, 5, 4, 2, 300, 9, true, 500);
    EXPECT_THAT(StateOf(rocket), ElementsAreArray(expected.Bytes()));

    int32_t h = 0;
    ScriptOf(rocket).CalculateChecksum(h);
    // 197 is the plain sum of the launch numbers, 5 + 6 + 0 + 11 + 12 + 41 + 52 + 30 + 40, with
    // the carrier's id being 0. The four damage values have the weights 7, 1, 11 and 3, so
    // exchanging them changes the result.
    EXPECT_EQ(h - INT32_MAX, -1 + 70 + 197 + (-1 + 300 + 17 + 9 + 10 * 7 + 5 + 4 * 11 + 2 * 3 + 500));
}

TEST_F(FighterMovementTest, RefusesAStateWhoseIndexLiesOutsideItsList) {
    // Takes the state a fresh fighter has just written, replaces one byte counted from the end,
    // and loads it back into the same fighter, so that byte is the sole difference.
    const auto loadWith = [this](std::string_view row, size_t bytesFromEnd, uint8_t value) {
        LogicFighter& fighter = AddFighter(row, kUs, {0, 0});
        std::vector<uint8_t> state = StateOf(fighter);
        state[state.size() - bytesFromEnd] = value;
        BinaryReader reader(state);
        ScriptOf(fighter).LoadFromBuffer(reader);
    };
    // The Dart row lists three speeds, so stage 2 is the last valid index and 3 is the first one
    // refused.
    constexpr size_t kDartStage = 2;
    // The rocket's own part ends the state: nine four-byte numbers and a one-byte flag make 37
    // bytes, so this is the low byte of its first number.
    constexpr size_t kRocketAppearance = 37;
    EXPECT_NO_THROW(loadWith("Dart", kDartStage, 2));
    EXPECT_THROW(loadWith("Dart", kDartStage, 3), SaveRecordError);
    EXPECT_THROW(loadWith("Rocket", kRocketAppearance, 1), SaveRecordError);
}

} // namespace
