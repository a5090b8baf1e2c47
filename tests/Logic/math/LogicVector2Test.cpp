/*
 * Pins the fixed-point rules of the integer vector: unit vectors have length 1000, angles are in
 * thousandths of a degree, and on the wire each coordinate is a little-endian 32-bit number.
 */
#include <gmock/gmock.h>

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/math/LogicVector2.h"
#include "support/logic/RecordedLog.h"

namespace {

using namespace testing;

TEST(LogicVector2, OnlyVectorsOfLengthTwentyOrMoreNormalize) {
    LogicVector2 tooShort(19, 0);
    EXPECT_FALSE(tooShort.Normalize());
    EXPECT_EQ(tooShort, LogicVector2(19, 0));

    LogicVector2 longEnough(12, -16);
    EXPECT_EQ(longEnough.NormalizeAndGetLength(), 20);
    // The factor is 1000 / 20 = 50, which turns 12 into 600 and -16 into -800.
    EXPECT_EQ(longEnough, LogicVector2(600, -800));
    // The sum of the squares is 3,200,000,000, more than an int32_t can hold, and that throws.
    EXPECT_THROW(LogicVector2(40000, 40000).GetLength(), std::domain_error);
}

TEST(LogicVector2, DenormalizeRoundsAwayFromZero) {
    EXPECT_EQ(LogicVector2(1, -1001).Denormalize(), LogicVector2(1, -2));
    EXPECT_EQ(LogicVector2(0, 1000).Denormalize(), LogicVector2(0, 1));
}

TEST(LogicVector2, HeadingsStartAtPlusYAndTurnTowardMinusX) {
    const std::pair<int32_t, LogicVector2> cases[] = {
        {0, {0, 1000}}, {90000, {-1000, 0}}, {-90000, {1000, 0}}, {180000, {0, -1000}}};
    for (const auto& [heading, direction] : cases) {
        EXPECT_EQ(LogicVector2::CreateUnitVectorFromGameHeadingAngle(heading), direction) << heading;
        EXPECT_EQ(direction.ToGameAngleFP(), heading);
    }
    // The heading is cut toward zero to whole degrees, here -1, so x is 1000 * sin 1° = 17.45, cut
    // to 17, and y is 999.8, cut to 999.
    EXPECT_EQ(LogicVector2::CreateUnitVectorFromGameHeadingAngle(-1999), LogicVector2(17, 999));
}

TEST(LogicVector2, LeavingTheWorldIsLoggedAndRepaired) {
    RecordedLog log;
    // 46340 is still inside, so this call logs nothing and the single entry expected below comes
    // from the second vector.
    LogicVector2(46340, -46340).ForceWithinWorldBounds(77);
    LogicVector2 outside(46341, -50000);
    outside.ForceWithinWorldBounds(77);

    EXPECT_EQ(outside, LogicVector2(46340, -46340));
    EXPECT_THAT(log.Errors, ElementsAre(AllOf(HasSubstr("46341"), HasSubstr("-50000"), HasSubstr("77"))));
}

TEST(LogicVector2, TravelsAsXThenY) {
    BinaryWriter writer;
    writer(LogicVector2(1, -2));
    EXPECT_THAT(writer.Bytes(), ElementsAre(1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF));
    EXPECT_EQ(BinaryReader(writer.Bytes()).Read<LogicVector2>(), LogicVector2(1, -2));
}

} // namespace
