/*
 * Tests sorting, masks, fading and partial fills by sampling single pixels and asking which node
 * lies under the same point. ColorAt and HitAt give strings that are joined, so one comparison
 * covers both: "#ff0000lifted" is a red pixel that hits lifted, and a bare "#000000" is black with
 * nothing hit. Points count in pixels from the bottom left.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/HitTest.h"
#include "support/engine/Driver.h"

namespace engine {
namespace {

/// Checks what is drawn and what is hit side by side, since the two must agree. A unit is a tenth of a pixel.
class CanvasTest : public testing::Test {
protected:
    std::string ColorAt(int x, int y) {
        const Pixel pixel = driver.Capture().At(x, y);
        return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
    }

    static std::string HitAt(int x, int y) {
        const Node* hit = HitTest(Vec2(x, y)).target;
        return hit ? hit->Name : "";
    }

    Driver driver{{108, 192}};
};

TEST_F(CanvasTest, LaterNodesAndHigherOrdersLieOnTop) {
    // The camera stands off centre, and the expected interface pixels do not shift with it.
    Node::Create("camera").Add<Camera>().GetNode().SetLocalPosition(Vec2(300, 7));
    driver.ShowXml(R"(
        <Node>
          <Image id="lifted" color="#ff0000" Canvas.sortOrder="5"><Image id="inner" size="200" color="#ffff00"/></Image>
          <Image id="first" color="#00ff00"/>
          <Image id="second" color="#0000ff"/>
          <Sprite size="200" anchor="top" color="#ff00ff" sortingLayer="UI" sortingOrder="50"/>
        </Node>)");
    EXPECT_EQ(ColorAt(5, 5) + HitAt(5, 5), "#ff0000lifted");
    EXPECT_EQ(ColorAt(54, 96) + HitAt(54, 96), "#ffff00inner");
    EXPECT_EQ(ColorAt(54, 190), "#ff00ff");

    // Without its own sorting, lifted falls back to its place in the tree, beneath its later
    // siblings.
    driver.Find<Canvas>("lifted").OverrideSorting = false;
    EXPECT_EQ(ColorAt(54, 96) + HitAt(54, 96), "#0000ffsecond");
    driver.Find<Image>("second").BlocksPointer = false;
    EXPECT_EQ(HitAt(54, 96), "first");
}

TEST_F(CanvasTest, MasksNestAndAlsoHoldLiftedNodesAndSprites) {
    driver.ShowXml(R"(
        <Node with="Mask" anchor="bottom-left" size="600">
          <Node with="Mask" anchor="bottom-left" size="600" offset="300 0">
            <Image id="wide" inset="-1000" color="#ff0000" Canvas.sortOrder="5"/>
            <Sprite anchor="bottom" size="2000 100" color="#00ff00" sortingOrder="9" masked="true"/>
          </Node>
        </Node>)");
    EXPECT_EQ(ColorAt(45, 30) + HitAt(45, 30), "#ff0000wide");
    EXPECT_EQ(ColorAt(45, 5), "#00ff00");
    // The outer mask spans 0 to 60 pixels and the inner one 30 to 90, so only x from 30 to 60
    // shows. 25 fails the inner mask, 65 the outer, and a height of 65 both; the last point tests
    // the sprite's strip.
    for (const glm::ivec2 outside : {glm::ivec2(25, 30), glm::ivec2(65, 30), glm::ivec2(45, 65), glm::ivec2(65, 5)}) {
        EXPECT_EQ(ColorAt(outside.x, outside.y) + HitAt(outside.x, outside.y), "#000000");
    }
}

TEST_F(CanvasTest, GroupsMultiplyAndWhatIsFadedOutIsNotHit) {
    driver.ShowXml(R"(<Node CanvasGroup.alpha="0.5"><Image id="image" CanvasGroup.alpha="0.4"/></Node>)");
    // 0.5 * 0.4 = 0.2, and 0.2 of white's 255 is 51, or 33 in hex, over black.
    EXPECT_EQ(ColorAt(5, 5) + HitAt(5, 5), "#333333image");
    driver.Find<CanvasGroup>().Alpha = 0;
    EXPECT_EQ(ColorAt(5, 5) + HitAt(5, 5), "#000000");
}

TEST_F(CanvasTest, ImagesFillInEveryDirection) {
    driver.ShowXml(R"(<Image anchor="bottom-left" size="1000" fillAmount="0.3"/>)");
    // The image is 100 pixels wide, so 0.3 reaches 30: 25 is filled and 35 is not. For the round
    // fills 0.3 is 108 degrees from the top, which takes in the upper corner on one side and not
    // the other.
    const std::tuple<FillDirection, glm::ivec2, glm::ivec2> cases[] = {
        {FillDirection::Right, {25, 50}, {35, 50}},     {FillDirection::Left, {75, 50}, {65, 50}},
        {FillDirection::Up, {50, 25}, {50, 35}},        {FillDirection::Down, {50, 75}, {50, 65}},
        {FillDirection::Clockwise, {75, 75}, {25, 75}}, {FillDirection::CounterClockwise, {25, 75}, {75, 75}},
    };
    for (const auto& [direction, filled, empty] : cases) {
        driver.Find<Image>().Fill = direction;
        EXPECT_EQ(ColorAt(filled.x, filled.y) + ColorAt(empty.x, empty.y), "#ffffff#000000");
    }
}

} // namespace
} // namespace engine
