/*
 * Runs a battleship's movement script through turning, driving, braking and teleporting, and
 * compares the ship with worked-out values tick by tick. StartMove begins a level with one ship at
 * the origin and orders a move; the tests then tick the level and read the script and the ship. A
 * move turns first and drives afterwards, so even a target dead ahead costs one tick before the
 * ship leaves its place. Table cells must be changed before StartMove, which starts the level with
 * them.
 */
#include <gmock/gmock.h>

#include "Logic/io/BinaryWriter.h"
#include "Logic/level/modes/LevelBehaviorSiege.h"
#include "Logic/level/movement/LogicMovementScriptBattleship.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "support/logic/LevelFixture.h"
#include "support/logic/RecordedView.h"

namespace {

class LogicMovementScriptBattleshipTest : public LevelFixture {
protected:
    /// Without smoothing, the ship drives 100 units and turns 2 degrees a tick.
    LogicMovementScriptBattleshipTest() {
        Tables.Row("battleships",
                   "Cruiser MaxForwardSpeedAchieveSecFP=0 MaxRotateSpeedFP=20000 MaxRotateSpeedAchieveSecFP=0");
    }

    // Each call starts the level anew and points Ship at the new ship, so a script reference from
    // an earlier call must not be used afterwards.
    LogicMovementScriptBattleship& StartMove(LogicVector2 target, int32_t headingFP = 0) {
        Start();
        Ship = &AddShip(1, {0, 0}, 1);
        Ship->GetMoveScript().SetHeadingAngleFP(headingFP);
        Ship->GetMoveScript().RotateTowardsThenStartMoving(target);
        return Ship->GetMoveScript();
    }

    // Null until StartMove has run.
    LogicBattleship* Ship = nullptr;
};

TEST_F(LogicMovementScriptBattleshipTest, TakesOneStepOfATurn) {
    const LogicVector2 left(-2000, 0);
    const LogicVector2 right(2000, 0);
    const struct {
        const char* Name;
        int32_t TurnSpeedFP;
        int32_t HeadingFP;
        LogicVector2 Target;
        int32_t ExpectedFP;
        bool StillTurning;
    } cases[] = {
        {"wraps upwards", 20000, 359000, left, 1000, true},
        {"wraps downwards", 10000, 500, right, 359500, true},
        {"keeps a full turn", 20000, 358000, left, 360000, true},
        {"snaps when nearly there", 20000, 274000, right, -90000, false},
        {"snaps after overshooting", 300000, 80000, left, 90000, false},
        {"cannot turn", 0, 0, left, 0, false},
    };
    for (const auto& turn : cases) {
        SCOPED_TRACE(turn.Name);
        Tables.Row("battleships", "Cruiser MaxRotateSpeedFP=" + std::to_string(turn.TurnSpeedFP));
        const auto& script = StartMove(turn.Target, turn.HeadingFP);
        Tick();
        EXPECT_EQ(script.HeadingAngleFP(), turn.ExpectedFP);
        EXPECT_EQ(script.IsRotatingToNewDestination(), turn.StillTurning);
        // No ground is covered in the tick that turns, not even when the turn ends in it.
        EXPECT_EQ(Ship->GetPosition(), LogicVector2(0, 0));
    }
}

TEST_F(LogicMovementScriptBattleshipTest, BrakesAndStopsShortOfItsTargetWithItsHull) {
    const auto& script = StartMove({0, 1000});
    Tick(7);
    // Tick 1 goes to the turn, and the six others drive 100 units each. From here the brakes act:
    // the next step is just 64.
    EXPECT_EQ(Ship->GetPosition(), LogicVector2(0, 600));
    Tick();
    EXPECT_EQ(Ship->GetPosition(), LogicVector2(0, 664));

    // Within 49 units the wanted speed is 9, and the arriving step still adds one unit.
    Tick(100);
    EXPECT_TRUE(script.CanStartMoving());
    EXPECT_EQ(Ship->GetPosition(), LogicVector2(0, 952));
    // The hull reaches 600 units forward from the centre: 952 + 600.
    EXPECT_EQ(Ship->GetAttackPosition({0, 3000}), LogicVector2(0, 1552));
}

TEST_F(LogicMovementScriptBattleshipTest, ArrivesByPassingItsTargetAndCollectsTheRelicThere) {
    // Without a braking distance the ship keeps its full step of 100 and runs past the target
    // instead of creeping up to it.
    Tables.Row("battleships", "Cruiser SlowdownDistance=0");
    const auto& script = StartMove({0, 230});
    Level->SiegeBehavior = std::make_unique<LevelBehaviorSiege>();
    RecordedView view;
    LogicNavPoint& navPoint = AddNavPoint({0, 230});
    navPoint.HasRelic = true;
    navPoint.Listener = &view;
    // The relic is collected for the point that the ship has claimed, so the claim has to name
    // this one.
    Ship->ClaimedNavPointID = navPoint.ObjectID;

    // One tick of turning and two of driving bring the ship to 200, still short of 230.
    Tick(3);
    EXPECT_TRUE(navPoint.HasRelic);
    Tick();
    EXPECT_TRUE(script.CanStartMoving());
    // The fourth tick passes the target. The ship stays at 300 and is not pulled back to 230, yet
    // it counts as arrived.
    EXPECT_EQ(Ship->GetPosition(), LogicVector2(0, 300));
    EXPECT_FALSE(navPoint.HasRelic);
    // The ship was added to team 1, which gets the point.
    EXPECT_EQ(Level->SiegeBehavior->team1Score, 1);
    EXPECT_THAT(view.Events, testing::ElementsAre("OnRelicRemoved"));
}

TEST_F(LogicMovementScriptBattleshipTest, TeleportsAfterItsDelayWithoutProducingHydrogen) {
    Tables.Row("passive_abilities", "Blink TeleportDelayMs=300").Row("battleships", "Cruiser PassiveAbility=0");
    const auto& script = StartMove({0, -2000}, 180000);

    Tick(2);
    // The delay is 3 ticks and the first tick went to the turn, so 2 ticks are left: 1000 less 2 *
    // 1000 / 3 = 666 gives 334.
    EXPECT_EQ(script.GetTeleportPctFP(), 334);
    Tick(2);
    EXPECT_EQ(Ship->GetPosition(), LogicVector2(0, 0));
    // Four ticks have passed without any hydrogen: production rests while the teleport is pending.
    EXPECT_EQ(Ship->GetStoredHydroFP(), 0);
    ExpectSameAfterReload(1);
    // The jump comes in the fifth tick and covers the whole way at once.
    EXPECT_EQ(Ship->GetPosition(), LogicVector2(0, -2000));
    EXPECT_FALSE(script.IsTeleporting());
}

TEST_F(LogicMovementScriptBattleshipTest, DrivesItsFirstMoveAndTeleportsFromThenOn) {
    Tables.Row("passive_abilities", "Blink TeleportDelayMs=300").Row("battleships", "Cruiser PassiveAbility=0");
    auto& script = StartMove({0, 1000});
    // The flag is set after the move was ordered and still makes the ship drive it.
    script.SetFirstMove(true);

    ExpectSameAfterReload(100);
    // The same stopping point as for a ship without the ability.
    EXPECT_EQ(Ship->GetPosition(), LogicVector2(0, 952));
    script.RotateTowardsThenStartMoving({0, 2000});
    // The second order starts a teleport immediately, before any tick.
    EXPECT_TRUE(script.IsTeleporting());
}

TEST_F(LogicMovementScriptBattleshipTest, WritesTheStateBytesThatTheServerReads) {
    const auto& script = StartMove({300, 400}, 7);
    BinaryWriter actual;
    script.SaveToBuffer(actual);

    BinaryWriter expected;
    expected(7, 0, 0, 0, INT32_MAX, -1);
    // After the base part, which begins with the heading, come the target and later its distance:
    // (300, 400) is 500 away.
    expected(300, 400, 0, 0, 0, 0, true, true, 500, -1, false);
    // Fourteen four-byte numbers and three one-byte flags: 56 + 3.
    EXPECT_EQ(actual.Bytes().size(), 59u);
    EXPECT_EQ(actual.Bytes(), expected.Bytes());
}

} // namespace
