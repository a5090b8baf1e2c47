/*
 * Exercises the hexagonal map: which cells it generates, how positions turn into cells and back,
 * and what its sectors do to the ships, fighters and nav points inside them. Cells are named by q
 * and r, with (0, 0) around the origin. The geometry tests ask the map directly, while pushing and
 * capturing show up only after the level has ticked. Pushing also depends on the tick number, as a
 * sector does not search for overlaps on each tick.
 */
#include <set>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "Logic/level/LevelContents.h"
#include "Logic/level/map/LogicHexGridMap.h"
#include "support/logic/LevelFixture.h"

using testing::ElementsAre;

namespace {

using Cell = std::pair<int32_t, int32_t>;
using HexMapTest = LevelFixture;

// The sector must not be null, so places off the map are compared with nullptr instead.
Cell CellOf(const LogicSector* sector) {
    return {sector->q, sector->r};
}

TEST_F(HexMapTest, GeneratesRowsTrimmedByRadiusAndAllowedSet) {
    Start();
    LogicHexGridMap map;
    map.GenerateSectors(1000, 6, 6, 6, nullptr);
    // An extent of 6 gives rows and columns of 7 cells, hence 49. Radius 2 then leaves 1 + 6 + 12
    // = 19, and the new cells replace the old ones.
    EXPECT_EQ(map.Sectors.size(), 49u);
    map.GenerateSectors(1000, 2, 6, 6, nullptr);
    EXPECT_EQ(map.Sectors.size(), 19u);
    EXPECT_EQ(map.GetSector(2, 1), nullptr);

    map.GenerateSectors(1000, 9, 5, 0, nullptr);
    // An odd extent puts the spare cell on the positive side: 5 runs from -2 to 3.
    EXPECT_EQ(CellOf(&map.Sectors.front()), Cell(-2, 0));
    EXPECT_EQ(CellOf(&map.Sectors.back()), Cell(3, 0));

    const std::set<int32_t> allowed{255, -255};
    map.GenerateSectors(1000, 9, 6, 6, &allowed);
    // Two keys admit two cells, and the row with the lower r comes first.
    ASSERT_EQ(map.Sectors.size(), 2u);
    EXPECT_EQ(map.GetSector(1, -1), &map.Sectors[0]);
    EXPECT_EQ(map.GetSector(-1, 1), &map.Sectors[1]);
}

TEST_F(HexMapTest, RingsHoldTheCellsAtTheirDistanceButTheSecondRepeatsOne) {
    Start();
    std::vector<size_t> distinctCells;
    int32_t distance = 0;
    for (const auto& ring : LogicHexGridMap::AdjacentCellIndicesByRing) {
        ++distance;
        std::set<Cell> cells;
        for (const LogicVector2 offset : ring) {
            EXPECT_EQ(LogicSector(0, 0).DistanceFrom(offset.x, offset.y), distance);
            // The set drops repeated offsets, so its size counts distinct cells, not entries of
            // the ring.
            cells.emplace(offset.x, offset.y);
        }
        distinctCells.push_back(cells.size());
    }
    EXPECT_THAT(distinctCells, ElementsAre(6, 11, 18));
    EXPECT_EQ(LogicHexGridMap::AdjacentCellIndicesByRing[1].back(), LogicVector2(1, -2));
}

TEST_F(HexMapTest, ConvertsBetweenPositionsAndCells) {
    Start();
    LogicHexGridMap& map = Level->HexGrid;
    // With a cell radius of 3000, x is 1.5 * 3000 * q = 4500. A row is 5196 high and q shifts it
    // by half, so y is 5196 * (-2 + 0.5) = -7794.
    EXPECT_EQ(CenterOf(1, -2), LogicVector2(4500, -7794));
    LogicRandom rng(1);
    for (LogicSector& sector : map.Sectors) {
        const LogicVector2 center = sector.GetCenterPosition(map);
        EXPECT_EQ(map.GetSectorAtPosition(center), &sector);
        for (int32_t i = 0; i < 20; ++i) {
            EXPECT_EQ(map.GetSectorAtPosition(sector.GetRandomPositionInSector(center, map, rng, 50)), &sector);
        }
    }

    // With 577 for a third of the root of three, the border above the origin lies at 2600, not at 2598.
    EXPECT_EQ(CellOf(map.GetSectorAtPosition({0, 2599})), Cell(0, 0));
    EXPECT_EQ(CellOf(map.GetSectorAtPosition({0, 2600})), Cell(0, 1));
    EXPECT_EQ(CellOf(map.GetSectorAtPosition({0, -2600})), Cell(0, -1));
    EXPECT_EQ(map.GetSectorAtPosition({0, 19000}), nullptr);
    // 2598 is exactly halfway between two centres. On such a tie the cell with the lower r wins,
    // on either side of the origin.
    EXPECT_EQ(CellOf(map.GetClosestCell({0, 2598})), Cell(0, 0));
    EXPECT_EQ(CellOf(map.GetClosestCell({0, -2598})), Cell(0, -1));
}

TEST_F(HexMapTest, OverlappingFightersArePushedApartUntilTheNextSearch) {
    Tables.Rows("fighters", {"Drifter MaxHealth=100 MoveScript=1 Radius=100",
                             "Ghost MaxHealth=100 MoveScript=1 Radius=100 PushLayer=1"});
    Start();
    // The sector (0, 1) first looks for overlaps on tick 2, and then every fifth tick.
    const LogicVector2 center = CenterOf(0, 1);
    const LogicFighter& a = AddFighter("Drifter", 0, center);
    const LogicFighter& b = AddFighter("Drifter", 0, center + LogicVector2(190, 0));
    const LogicFighter& otherLayer = AddFighter("Ghost", 0, center);
    const LogicFighter& structure = AddFighter("Buoy", 0, center);
    const LogicFighter& twinA = AddFighter("Drifter", 0, {0, 0});
    const LogicFighter& twinB = AddFighter("Drifter", 0, {0, 0});

    Tick();
    EXPECT_EQ(a.GetPosition(), center);
    // Two fighters on the same spot have no direction to part in, so they are pushed along y, the
    // first one down and the second one up.
    EXPECT_EQ(twinA.GetPosition(), LogicVector2(0, -20));
    EXPECT_EQ(twinB.GetPosition(), LogicVector2(0, 20));

    Tick(2);
    ExpectSameAfterReload(10);
    // A push of 20 a tick goes on from tick 2 to tick 6, although one step already opens the gap
    // from 190 to 230, beyond the 200 of both radii. The search on tick 7 ends it. The reload
    // after tick 3 falls into the middle of the push.
    EXPECT_EQ(a.GetPosition(), center - LogicVector2(5 * 20, 0));
    EXPECT_EQ(b.GetPosition(), center + LogicVector2(190 + 5 * 20, 0));
    EXPECT_EQ(otherLayer.GetPosition(), center);
    EXPECT_EQ(structure.GetPosition(), center);
}

TEST_F(HexMapTest, AFighterFarOffTheMapIsPushedLikeAnyOther) {
    Tables.Row("fighters", "Drifter MaxHealth=100 MoveScript=1 Radius=100");
    Start();
    const LogicFighter& atHome = AddFighter("Drifter", 0, {0, 0});
    AddFighter("Drifter", 0, {0, 0}).SetPosition({50000, 0});
    Tick();
    EXPECT_EQ(atHome.GetPosition(), LogicVector2(-20, 0));
}

TEST_F(HexMapTest, EachTeamPresentCapturesUpToTheLimit) {
    Start();
    LogicSectorCapture& capture = Level->HexGrid.GetSector(0, 0)->Capture.emplace(LogicSectorCapture{99990, 0, 50});
    AddShip(1, {0, 0}, 0);
    AddShip(2, {0, 0}, 2);
    Tick();
    // 99990 + 50 stops at 100000. The ship of team 2 adds nothing to the count of team 1.
    EXPECT_EQ(capture.percentCaptureTeam0, 100000);
    EXPECT_EQ(capture.percentCaptureTeam1, 0);

    AddShip(3, {0, 0}, 1);
    AddShip(4, {0, 0}, 1);
    Tick(2);
    // Two ships of one team capture no faster than one: 50 a tick for two ticks.
    EXPECT_EQ(capture.percentCaptureTeam1, 100);
    EXPECT_TRUE(capture.IsFullyCapturedByTeam(0));
    EXPECT_FALSE(capture.IsFullyCapturedByTeam(1));
    EXPECT_FALSE(capture.IsFullyCapturedByTeam(2));
}

TEST_F(HexMapTest, ARelicGoesToAFreeNavPointOrNowhere) {
    Start();
    const LogicNavPoint& claimed = AddNavPoint({0, 0});
    const LogicNavPoint& free = AddNavPoint({500, 0});
    // The claim alone blocks this nav point; the ship need not have arrived by a move.
    AddShip(1, {0, 0}).ClaimedNavPointID = claimed.ObjectID;
    LogicRandom rng(3);

    for (int32_t i = 0; i < 3; ++i) {
        Level->HexGrid.GetSector(0, 0)->SpawnRelic(rng);
        Level->HexGrid.GetSector(1, 0)->SpawnRelic(rng);
        EXPECT_FALSE(claimed.HasRelic);
        EXPECT_TRUE(free.HasRelic);
    }

    LogicRandom sixDrawsOn(3);
    for (int32_t i = 0; i < 6; ++i) {
        sixDrawsOn.Next(2);
    }
    // The next value agrees only if the loop took exactly as many draws as expected. One more or
    // fewer would shift the random results that follow.
    EXPECT_EQ(rng.Next(1000000), sixDrawsOn.Next(1000000));
}

} // namespace
