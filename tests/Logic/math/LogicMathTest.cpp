/*
 * Pins the exact integer results of the maths helpers, including their rounding and their answers
 * at the limits of the type. Names ending in FP work in thousandths, so 1000 stands for 1. Where a
 * result differs from true mathematics, the expected value records what the function returns, and
 * changing it would alter the outcome of a match.
 */
#include <gtest/gtest.h>

#include "Logic/math/LogicMath.h"
#include "support/logic/FailsWith.h"

namespace {

TEST(LogicMath, DivisionNeverTraps) {
    EXPECT_EQ(LogicMath::Div(-7, 2), -3);
    EXPECT_EQ(LogicMath::Mod(-7, 2), -1);
    // Quotient 0 and remainder 7 still satisfy quotient * divisor + remainder == value.
    EXPECT_EQ(LogicMath::Div(7, 0), 0);
    EXPECT_EQ(LogicMath::Mod(7, 0), 7);
    // The true quotient does not fit the type, and the plain C++ division would be undefined.
    EXPECT_EQ(LogicMath::Div(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(LogicMath::Div(INT64_MIN, -1), INT64_MIN);
    EXPECT_EQ(LogicMath::Mod(INT32_MIN, -1), 0);
    EXPECT_EQ(LogicMath::FPDivide(5, 0), 0);
}

TEST(LogicMath, ProductsHaveTheAgreedWidth) {
    // The product before scaling is -6000000000, which needs 64 bits.
    EXPECT_EQ(LogicMath::FPMultiply(2'000'000, -3'000), -6'000'000);
    EXPECT_EQ(LogicMath::FPDivide(6'000'000, 3'000), 2'000'000);
    // Here the product of 3000000000 wraps in 32 bits to -1294967296 before it is divided by 1000.
    EXPECT_EQ(LogicMath::LerpFP(0, 3'000'000, 1000), -1'294'967);
    EXPECT_EQ(LogicMath::Abs(INT32_MIN), INT32_MIN);
}

TEST(LogicMath, RoundingKeepsItsQuirks) {
    // Round compares the remainder with half the step in whole numbers: for 7 by 5 the remainder 2
    // reaches 5 / 2 = 2 and gives 10. Ceil returns a count of steps, the truncated quotient plus 1
    // if a remainder is left, so -1500 gives 0.
    const int32_t cases[][4] = {
        // value, step, Round, Ceil
        {1500, 1000, 2000, 2},
        {1499, 1000, 1000, 2},
        {-1500, 1000, -2000, 0},
        {-1499, 1000, -1000, 0},
        {6, 2, 6, 3},
        {7, 5, 10, 2},
        {3, 1, 4, 3},
        {7, 0, 0, 1},
        {0, 0, 0, 0},
    };
    for (const auto& [value, step, rounded, ceiling] : cases) {
        EXPECT_EQ(LogicMath::Round(value, step), rounded) << value << " by " << step;
        EXPECT_EQ(LogicMath::Ceil(value, step), ceiling) << value << " by " << step;
    }
}

TEST(LogicMath, SqrtIsExactOnBothSidesOfEverySquare) {
    // 46340 is the largest root whose square fits into int32.
    for (int32_t root = 1; root <= 46340; ++root) {
        ASSERT_EQ(LogicMath::Sqrt(root * root), root);
        ASSERT_EQ(LogicMath::Sqrt(root * root - 1), root - 1);
    }
    EXPECT_EQ(LogicMath::Sqrt(2147441939), 46340);
    // 46340 * 46341; from here up the result is rounded to the nearer root, not down.
    EXPECT_EQ(LogicMath::Sqrt(2147441940), 46341);
    EXPECT_EQ(LogicMath::Sqrt(INT32_MAX), 46341);
    EXPECT_THAT([] { LogicMath::Sqrt(-1); }, FailsWith("Illegal argument to sqrt"));
}

TEST(LogicMath, SineIsAsymmetricRoundsDownAndFoldsOnce) {
    EXPECT_EQ(LogicMath::Sin(30, 1000), 499);
    EXPECT_EQ(LogicMath::Sin(210, 1000), -500);
    // About -0.017, which rounds down to -1 rather than to 0.
    EXPECT_EQ(LogicMath::Sin(181, 1), -1);
    EXPECT_EQ(LogicMath::Sin(-1, 1024), -17);
    EXPECT_EQ(LogicMath::Sin(719, 1024), -17);
    EXPECT_EQ(LogicMath::Cos(0, 1000), 1000);
    // One full turn is added or taken away at most: 719 becomes 359, but 720 is still 360 and
    // outside the table.
    EXPECT_THROW(LogicMath::Sin(720, 1), std::out_of_range);
    EXPECT_THROW(LogicMath::Sin(-361, 1), std::out_of_range);
    EXPECT_EQ(LogicMath::RotateVector({2000, 1000}, 30), LogicVector2(1231, 1863));
}

// The sums were worked out apart from this code. A single wrong entry would desynchronise matches.
TEST(LogicMath, EveryTableEntryIsTheAgreedOne) {
    int32_t sineSum = 0;
    for (int32_t angle = 0; angle < 360; ++angle) {
        // The weight makes swapped entries change the sum, and the + 1 lets angle 0 count.
        sineSum += (angle + 1) * LogicMath::Sin(angle, 1024);
    }
    EXPECT_EQ(sineSum, -21104822);

    int32_t acosSum = 0;
    for (int32_t cosFP = -1000; cosFP <= 1000; ++cosFP) {
        acosSum += (cosFP + 1001) * LogicMath::AcosFP(cosFP);
    }
    EXPECT_EQ(acosSum, 135179152);
    EXPECT_EQ(LogicMath::AcosFP(5000), 0);
    EXPECT_EQ(LogicMath::AcosFP(INT32_MIN), 180);
}

TEST(LogicMath, DeltaAngleTakesTheShortWayAndPrefersPlusHalfATurn) {
    // The result is current minus target, kept above -180000 and up to 180000: 10000 - 350000
    // becomes 20000.
    const int32_t cases[][3] = {{0, 90000, -90000},   {10000, 350000, 20000}, {0, 180000, 180000}, {180000, 0, 180000},
                                {180001, 0, -179999}, {720000, 0, 0},         {0, 360000, 0}};
    for (const auto& [current, target, delta] : cases) {
        EXPECT_EQ(LogicMath::DeltaAngleFP(current, target), delta) << current << " to " << target;
    }
}

TEST(LogicMath, ClosestPointStaysOnTheSegment) {
    const LogicVector2 start(100, 100);
    const LogicVector2 end(3100, 100);
    // The share 1000 / 3000 is cut to 333 thousandths, so the point lands at 100 + 999.
    EXPECT_EQ(LogicMath::ClosestPointToLineSegment(start, end, {1100, 900}), LogicVector2(1099, 100));
    EXPECT_EQ(LogicMath::ClosestPointToLineSegment(start, end, {-500, 0}), start);
    EXPECT_EQ(LogicMath::ClosestPointToLineSegment(start, end, {9000, 0}), end);
    EXPECT_EQ(LogicMath::ClosestPointToLineSegment(start, start, end), start);
}

TEST(LogicMath, SmoothDampFollowsTheAgreedCurveAndNeverOvershoots) {
    // Shared static state that SmoothDamp reads as the length of a step, here 0.1 s.
    LogicMath::TickDurationInSecondsFP = 100;
    int32_t value = 0;
    int32_t velocity = 0;
    for (const int32_t expected : {2869, 9812, 18641, 28001}) {
        // The velocity is carried from call to call and updated in place.
        value = LogicMath::SmoothDampFP(value, 90000, velocity, 700);
        EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(LogicMath::SmoothDamp(0, 5, velocity, 0), 5);
    EXPECT_EQ(velocity, 94467);

    // 900 units per second would cover 90 in one step and pass the target at 1, so the value stops
    // there and the velocity is cleared.
    velocity = 900000;
    EXPECT_EQ(LogicMath::SmoothDampFP(0, 1000, velocity, 700), 1000);
    EXPECT_EQ(velocity, 0);
    // Needs the cleared velocity: this is the first step of the curve mirrored, -2.869, as a whole
    // number.
    EXPECT_EQ(LogicMath::SmoothDamp(0, -90, velocity, 700), -3);
}

} // namespace
