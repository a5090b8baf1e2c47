/*
 * Tests where nodes end up, by showing XML and comparing world rectangles worked out by hand.
 * Rectangles are x, y, width and height from the bottom left. The first tests cover a node's own
 * placement and the scaling of the canvas; the rest cover rows, columns and grids, including
 * changes that must settle within one frame.
 */
#include "support/engine/Driver.h"
#include "support/engine/Near.h"

namespace engine {
namespace {

/// On a screen of the reference size, so that a unit is a pixel.
class LayoutTest : public testing::Test {
protected:
    Rect RectOf(const char* path) const { return driver.Find(path).WorldRect(); }

    Driver driver{{1080, 1920}};
};

TEST_F(LayoutTest, PlacementAttributes) {
    // Insets go left, top, right, bottom: "10 20 30 40" leaves 1080 - 10 - 30 = 1040 by 1920 - 20
    // - 40 = 1860. At the top right, inset and offset add up: 1920 - 100 - 36 - 4 = 1780.
    const std::pair<const char*, Rect> cases[] = {
        {R"()", {0, 0, 1080, 1920}},
        {R"(inset="10 20 30 40")", {10, 40, 1040, 1860}},
        {R"(size="100 200")", {490, 860, 100, 200}},
        {R"(height="200" inset="40")", {40, 860, 1000, 200}},
        {R"(anchor="top-right" size="100" inset="36" offset="0 -4")", {944, 1780, 100, 100}},
        {R"(anchor="fill-bottom" height="96" inset="36 10")", {36, 10, 1008, 96}},
        {R"(anchor="left" pivot="center" size="100")", {-50, 910, 100, 100}},
        {R"(anchor="0 0 0.5 0.25")", {0, 0, 540, 480}},
    };
    for (const auto& [attributes, rect] : cases) {
        EXPECT_EQ(driver.ShowXml(fmt::format("<Node {}/>", attributes)).WorldRect(), rect) << attributes;
    }
}

TEST_F(LayoutTest, TheCanvasHoldsTheReferenceSizeInBothOrientations) {
    Node& node =
        driver.ShowXml(R"(<Node anchor="fill-top" height="100" landscape.anchor="top" landscape.width="600"/>)");
    // The smaller ratio sets the scale: 540/1080 = 0.5 against 1200/1920 = 0.625. The canvas is
    // thus 1080 by 2400 units, and 100 units make 50 pixels.
    driver.Resize({540, 1200});
    EXPECT_THAT(node.Parent()->Size(), IsAt(1080, 2400));
    EXPECT_THAT(node.WorldRect(), IsRect(0, 1150, 540, 50));

    driver.Resize({1920, 960});
    EXPECT_THAT(node.Parent()->Size(), IsAt(3840, 1920));
    EXPECT_THAT(node.WorldRect(), IsRect(810, 910, 300, 50));
}

TEST_F(LayoutTest, ARowSharesOutItsRoom) {
    driver.ShowXml(R"(
        <Row anchor="bottom-left" size="1000 120" padding="10" spacing="20">
          <Node id="fixed" size="100 50"/>
          <Node size="100" active="false"/>
          <Node id="free" anchor="top-right" size="10" ignoreLayout="true"/>
          <Node id="one" grow="1"/>
          <Node id="three" grow="3"/>
        </Row>)");
    EXPECT_THAT(RectOf("fixed"), IsRect(10, 35, 100, 50));
    // Padding, two gaps and the fixed 100 leave 1000 - 20 - 40 - 100 = 840, shared 1 to 3 as 210
    // and 630. The inactive node takes neither room nor a gap.
    EXPECT_THAT(RectOf("one"), IsRect(130, 10, 210, 100));
    EXPECT_THAT(RectOf("three"), IsRect(360, 10, 630, 100));
    EXPECT_THAT(RectOf("free"), IsRect(990, 110, 10, 10));
}

TEST_F(LayoutTest, InANarrowRowOnlyWhatIsNotFixedGivesWay) {
    driver.ShowXml(R"(
        <Row anchor="bottom-left" size="400 100">
          <Node width="100"/><Node id="a" preferredWidth="400"/><Node id="b" preferredWidth="200"/>
        </Row>)");
    // The fixed 100 leaves 300 for a wished 600, so both others get half their wish.
    EXPECT_THAT(RectOf("a"), IsRect(100, 0, 200, 100));
    EXPECT_THAT(RectOf("b"), IsRect(300, 0, 100, 100));
}

TEST_F(LayoutTest, NestedContentSettlesWithinTheFrame) {
    Node& list = driver.ShowXml(R"(
        <Column anchor="top-left" width="400" padding="10" spacing="5">
          <Row spacing="10"><Node size="50"/><Text id="text" grow="1" fontSize="50" value="Short"/></Row>
          <Node id="button" size="auto"><Node size="70 30"/><Node inset="20"><Node size="40"/></Node></Node>
        </Column>)");
    // The inner 40 with insets of 20 makes the button 80 high, and the text line makes the row 60:
    // 20 + 60 + 5 + 80 = 165.
    EXPECT_THAT(list.Size(), IsAt(400, 165));
    EXPECT_THAT(RectOf("button"), IsRect(160, 1765, 80, 80));

    driver.Find<Text>().SetText("Long enough to wrap twice");
    driver.Step();
    const int lines = driver.Find<Text>().Arranged().LineCount();
    EXPECT_GT(lines, 1);
    EXPECT_THAT(list.Size(), IsAt(400, 105 + 60 * lines));
    EXPECT_THAT(driver.OverflowingTexts(), testing::IsEmpty());

    list.SetActive(false);
    list.Find("button")->SetActive(false);
    // Settles without a frame, even while the list is inactive. The hidden button gives up its 80
    // and the gap of 5.
    SettleLayout(list);
    EXPECT_THAT(list.Size(), IsAt(400, 20 + 60 * lines));
}

TEST_F(LayoutTest, AGridFitsAsManyColumnsAsItCan) {
    Node& grid = driver.ShowXml(R"(
        <Grid anchor="bottom-left" width="340" cellSize="100 50" spacing="10">
          <Node/><Node/><Node/><Node id="fourth"/>
        </Grid>)");
    // Three columns need 320 of 340 and a fourth would need 430, so there are two rows: 50 + 10 +
    // 50. The spare 20 is split, which starts the fourth cell at 10.
    EXPECT_EQ(grid.Height(), 110);
    EXPECT_THAT(RectOf("fourth"), IsRect(10, 0, 100, 50));

    grid.Get<Grid>()->Columns = 2;
    // A cell width of 0 shares out the room: (340 - 10) / 2 = 165, with the second column at 175.
    grid.Get<Grid>()->CellSize.x = 0;
    driver.Step();
    EXPECT_THAT(RectOf("fourth"), IsRect(175, 0, 165, 50));
}

} // namespace
} // namespace engine
