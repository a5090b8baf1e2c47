/*
 * Checks the parts that all movement scripts share: how a slowdown thins out the steps of a tick,
 * which slowdown wins, and what the factory refuses. CountingScript replaces the movement by a
 * counter, so the base class's Tick can be watched without a level.
 */
#include <gmock/gmock.h>

#include "Logic/level/movement/LogicMovementScript.h"
#include "Logic/level/objects/LogicNavPoint.h"

using testing::ElementsAre;

namespace {

class CountingScript : public LogicMovementScript {
public:
    void MovementTick(LogicVector2) override { ++m_steps; }
    void SetInitialPosition(LogicVector2, LogicLevel&, int32_t) override {}

    std::vector<int32_t> StepsInNext(int32_t ticks) {
        std::vector<int32_t> steps;
        for (int32_t i = 0; i < ticks; ++i) {
            // Reset before each tick, so that an entry holds the steps of that tick alone; Tick
            // may call MovementTick several times or not at all.
            m_steps = 0;
            Tick({});
            steps.push_back(m_steps);
        }
        return steps;
    }

private:
    int32_t m_steps = 0;
};

TEST(LogicMovementScriptTest, SlowdownScalesTheStepsAndCarriesTheirFraction) {
    CountingScript script;
    script.SetSlowdown(400, 5);
    // The factor is in thousandths and adds up: 400, 800, 1200 (one step, 200 left), 600, 1000
    // (one step, 0 left). The sixth tick is back to normal.
    EXPECT_THAT(script.StepsInNext(6), ElementsAre(0, 0, 1, 0, 1, 1));
    script.SetSlowdown(0, 2);
    EXPECT_THAT(script.StepsInNext(3), ElementsAre(0, 0, 1));
    script.SetSlowdown(2000, 2);
    // A factor above 1000 speeds the script up: 2000 gives two steps a tick.
    EXPECT_THAT(script.StepsInNext(3), ElementsAre(2, 2, 1));
}

TEST(LogicMovementScriptTest, OnlyAnEqualOrWeakerSlowdownReplacesARunningOne) {
    CountingScript script;
    script.SetSlowdown(500, 2);
    // A lower factor is the stronger slowdown, so this call is ignored despite its longer
    // duration.
    script.SetSlowdown(100, 50);
    EXPECT_THAT(script.StepsInNext(1), ElementsAre(0));
    script.SetSlowdown(500, 3);
    // The remainder of 500 makes the first step come at once; had 100 taken hold, 600 would not be
    // enough. The 0 in second place shows that the new duration of 3 ticks replaced the old one.
    EXPECT_THAT(script.StepsInNext(5), ElementsAre(1, 0, 1, 1, 1));
}

TEST(LogicMovementScriptTest, FactoryRefusesAnUnknownTypeAndAnOwnerOfTheWrongKind) {
    LogicNavPoint owner;
    EXPECT_THAT([&owner] { LogicMovementScript::CreateMovementScript(4, owner); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Unexpected movement script type 4")));
    EXPECT_THROW(LogicMovementScript::CreateMovementScript(LogicMovementScript::kBattleship, owner),
                 std::invalid_argument);
}

} // namespace
