/*
 * Checks how raw generator outputs are scaled into a range and which values reversed bounds give,
 * using fixed seeds so that each run draws the same numbers.
 */
#include <set>

#include <gmock/gmock.h>

#include "Logic/math/LogicRandom.h"

namespace {

std::set<int32_t> Outcomes(int32_t minValue, int32_t maxValue) {
    LogicRandom random(-1);
    std::set<int32_t> seen;
    for (int32_t i = 0; i < 200; ++i) {
        seen.insert(random.Next(minValue, maxValue));
    }
    return seen;
}

TEST(LogicRandom, ScalesOnePublishedOutputForEachDraw) {
    // This seed gives 3499211612, 581869302, 3890346734 and 3586334585.
    LogicRandom random(5489);
    EXPECT_EQ(random.Next(1 << 30), 3499211612 / 4);
    EXPECT_EQ(random.Next(1), 0);
    // The third output scales to 3890346734 * 1000 / 2^32 = 905.8, cut to 905, and -1000 + 905 is
    // -95.
    EXPECT_EQ(random.Next(-1000, 0), -95);
    EXPECT_EQ(random.Next(INT32_MIN, 1), INT32_MIN) << "the count wraps, and the result saturates";
}

TEST(LogicRandom, SwapsBoundsThatAreTheWrongWayRound) {
    EXPECT_THAT(Outcomes(0, 3), testing::ElementsAre(0, 1, 2));
    // Bounds that do not ascend cover max - 1 up to min, both included, so equal bounds still give
    // two values.
    EXPECT_THAT(Outcomes(0, 0), testing::ElementsAre(-1, 0));
    EXPECT_THAT(Outcomes(5, 3), testing::ElementsAre(2, 3, 4, 5));
}

} // namespace
