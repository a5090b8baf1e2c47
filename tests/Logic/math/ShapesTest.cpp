/*
 * Exercises the triangle, the hull made of triangles and the turned box. The hull and the box keep
 * their shape in local coordinates and are placed by a position and a heading, so the expected
 * points are world coordinates after the turn. Both also go through a save and feed a checksum,
 * which depends on the placement.
 */
#include <gmock/gmock.h>

#include "Logic/level/ChecksumDebugger.h"
#include "Logic/math/LogicOBB.h"
#include "Logic/math/LogicTriangleBounds.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

using namespace testing;

/// Two triangles, mirrored about the y axis with a gap between them, and a corner left over.
const std::vector<LogicVector2> kTwinHull = {{1000, 0},  {3000, 0},     {1000, 2000}, {-1000, 0},
                                             {-3000, 0}, {-1000, 2000}, {9, 9}};

// Builds the record by hand instead of saving a hull, so that a test can give it coordinate
// columns of different lengths or leave out the center.
LogicTriangleBounds LoadBounds(const std::vector<int32_t>& xs, const std::vector<int32_t>& ys, const Vec2* center) {
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(CreateLogicTriangleBoundsSaveDataDirect(builder, &xs, &ys, center));
    return LoadOne<LogicTriangleBounds>(
        *SaveBuffer<LogicTriangleBoundsSaveData>(FlatBufferHelper::GetArrayFromFB(builder)));
}

TEST(LogicTriangle, EdgesAndCornersAreInsideAndAFlatTriangleHoldsEverything) {
    const LogicTriangle triangle{{0, 0}, {2000, 0}, {0, 2000}};
    // (1000, 1000) lies on the slanted edge, where x + y = 2000, and (2000, 0) is a corner.
    for (const LogicVector2 point : {LogicVector2(500, 500), {1000, 1000}, {2000, 0}}) {
        EXPECT_TRUE(triangle.IsPointInside(point));
    }
    for (const LogicVector2 point : {LogicVector2(1010, 1010), {-10, 500}, {500, -10}}) {
        EXPECT_FALSE(triangle.IsPointInside(point));
    }
    // The three corners lie on one line, so the area is zero, and even a point 9000 away from that
    // line counts as inside.
    EXPECT_TRUE((LogicTriangle{{0, 0}, {1000, 0}, {2000, 0}}.IsPointInside({0, 9000})));
}

TEST(LogicTriangleBounds, FindsTheNearestPointOfATurnedHull) {
    LogicTriangleBounds hull(kTwinHull);
    EXPECT_EQ(hull.ClosestPointTo({-1500, 500}), LogicVector2(-1500, 500));
    // The nearest edge is the slanted one, where x + y = 3000. The point's sum is 5000, so it
    // moves 1000 down on each axis.
    EXPECT_EQ(hull.ClosestPointTo({3000, 2000}), LogicVector2(2000, 1000));
    // Both triangles have an upright edge exactly 1000 away, at x = 1000 and x = -1000.
    EXPECT_EQ(hull.ClosestPointTo({0, 1000}), LogicVector2(1000, 1000)) << "the first triangle wins a tie";

    hull.SetPositionAndHeadingAngle({100, 200}, 90000);
    // At 90 degrees a local (x, y) turns to (-y, x), so the corner (3000, 0) becomes (0, 3000) and
    // lands on (100, 3200) once the position is added.
    EXPECT_EQ(hull.ClosestPointTo({100, 9000}), LogicVector2(100, 3200));
    hull.Triangles.clear();
    // Without triangles the answer falls back to the hull's position.
    EXPECT_EQ(hull.ClosestPointTo({100, 9000}), LogicVector2(100, 200));
}

TEST(LogicTriangleBounds, KeepsItsChecksumThroughASave) {
    LogicTriangleBounds hull(kTwinHull);
    hull.SetPositionAndHeadingAngle({1, 20}, 3000);
    const auto loaded = LoadOne<LogicTriangleBounds>(*SaveBuffer<LogicTriangleBoundsSaveData>(SaveToBytes(hull)));
    EXPECT_EQ(loaded.Triangles, hull.Triangles);

    int32_t checksum = 10000;
    loaded.CalculateChecksum(checksum);
    EXPECT_EQ(checksum, 13101);
    ChecksumDebugger debugger;
    loaded.CalculateChecksumDebugInfo(debugger, 7);
    EXPECT_THAT(debugger.Values(),
                ElementsAre(Pair("TBNDS_7_pos_x", 1), Pair("TBNDS_7_pos_y", 20), Pair("TBNDS_7_anglefp", 3000)));
}

TEST(LogicTriangleBounds, LoadsWholeTrianglesAndRefusesADamagedRecord) {
    const Vec2 center(0, 0);
    // The coordinates are stored as one column of x and one of y. Four pairs make one triangle,
    // and the fourth pair is dropped.
    EXPECT_THAT(LoadBounds({1, 2, 3, 4}, {5, 6, 7, 8}, &center).Triangles,
                ElementsAre(LogicTriangle{{1, 5}, {2, 6}, {3, 7}}));
    EXPECT_THROW(LoadBounds({1, 2, 3}, {5, 6}, &center), SaveRecordError);
    EXPECT_THROW(LoadBounds({1, 2, 3}, {5, 6, 7}, nullptr), SaveRecordError);
}

TEST(LogicOBB, ClampsPointsToTheTurnedBoxAndSurvivesASave) {
    LogicOBB box{.Extents = {100, 300}};
    box.SetPositionAndHeadingAngle({1000, 2000}, 90000);
    EXPECT_EQ(box.ClosestPointTo({1250, 2050}), LogicVector2(1250, 2050));
    // Extents are half sizes. The quarter turn swaps them, so the box reaches 300 along the
    // world's x axis and 100 along y, from (700, 1900) to (1300, 2100).
    EXPECT_EQ(box.ClosestPointTo({5000, 5000}), LogicVector2(1300, 2100));
    EXPECT_EQ(box.ClosestPointTo({0, 0}), LogicVector2(700, 1900));
    EXPECT_EQ(LoadOne<LogicOBB>(*SaveBuffer<OBBSaveData>(SaveToBytes(box))), box);
}

TEST(LogicOBB, ChecksumWeighsEachVectorDifferently) {
    const LogicOBB box{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    int32_t checksum = 0;
    box.CalculateChecksum(checksum);
    // Each x weighs 1 and each y has a weight of its own, so two swapped vectors show: 2 * 41 + 4
    // * 37 is 230, but 4 * 41 + 2 * 37 is 238.
    EXPECT_EQ(checksum, 1 + 2 * 41 + 3 + 4 * 37 + 5 + 6 * 23 + 7 + 8 * 31);
}

} // namespace
