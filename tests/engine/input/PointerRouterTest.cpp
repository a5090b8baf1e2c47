/*
 * Plays presses, drags, hovers and keys into an engine through the Driver member and checks who
 * hears of them. Spy components on the nodes append words such as "button.down" to one shared
 * string, so a single comparison covers the receivers, the events and their order. Each
 * expectation takes the string and leaves it empty, so the next one sees only what came after.
 */
#include <gmock/gmock.h>

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/templates/TemplateLibrary.h"
#include "support/engine/Driver.h"

namespace engine {
namespace {

std::string g_events;

void Note(const Component& receiver, std::string_view event, const Pointer& pointer) {
    // The left button adds no suffix, while other pointers add their id: the right button gives
    // "map.down-2" and the first finger "map.down0".
    const std::string id = pointer.Id == kLeftMouseButton ? "" : std::to_string(pointer.Id);
    g_events += fmt::format("{}{}.{}{}", g_events.empty() ? "" : " ", receiver.GetNode().Name, event, id);
}

// It handles presses and clicks but no drags, so drag events that start on such a node go on to an
// ancestor.
class PressSpy : public Component, public PressHandler, public ClickHandler {
    void OnPointerDown(const Pointer& pointer) override { Note(*this, "down", pointer); }
    void OnPointerUp(const Pointer& pointer) override { Note(*this, "up", pointer); }
    void OnPointerClick(const Pointer& pointer) override { Note(*this, "click", pointer); }
};
ENGINE_COMPONENT(PressSpy);

class DragSpy : public Component, public DragHandler {
    void OnInitializePotentialDrag(const Pointer& pointer) override { Note(*this, "maybe", pointer); }
    void OnBeginDrag(const Pointer& pointer) override { Note(*this, "begin", pointer); }
    void OnDrag(const Pointer& pointer) override { Note(*this, "drag", pointer); }
    void OnEndDrag(const Pointer& pointer) override { Note(*this, "end", pointer); }
};
ENGINE_COMPONENT(DragSpy);

class HoverSpy : public Component, public HoverHandler {
    void OnPointerEnter(const Pointer& pointer) override { Note(*this, "enter", pointer); }
    void OnPointerExit(const Pointer& pointer) override { Note(*this, "exit", pointer); }
};
ENGINE_COMPONENT(HoverSpy);

class PointerRouterTest : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{270, 480};
    static constexpr Vec2 kCorner{20, 20};

    // The string is global and outlives the fixture, so words left over from an earlier test must
    // go first.
    void SetUp() override { g_events.clear(); }
    static std::string TakeEvents() { return std::exchange(g_events, {}); }

    void ShowButtonOnMap() {
        driver.ShowXml(R"(
            <Image name="map" with="PressSpy DragSpy">
              <Node id="button" with="PressSpy" size="200"><Image id="icon"/></Node>
            </Image>)");
    }

    Driver driver;
};

TEST_F(PointerRouterTest, EachEventBubblesToItsNearestHandler) {
    ShowButtonOnMap();
    // The icon has no handler, so the press goes up to the button and the potential drag further
    // up to the map. Five pixels are too few to begin a drag, which is why the click still comes.
    driver.Drag(kMiddle, kMiddle + Vec2(5, 0));
    EXPECT_EQ(TakeEvents(), "button.down map.maybe button.up button.click");

    // A disabled handler is passed over, and the map becomes the nearest one for the press as
    // well.
    driver.Find<PressSpy>("button").SetEnabled(false);
    driver.TapAt(kMiddle, kRightMouseButton);
    EXPECT_EQ(TakeEvents(), "map.down-2 map.maybe-2 map.up-2 map.click-2");
}

TEST_F(PointerRouterTest, ADragIsCapturedAndNeverClicks) {
    ShowButtonOnMap();
    driver.Drag(kCorner, kMiddle, 2 * Driver::kFrameSeconds);
    EXPECT_EQ(TakeEvents(), "map.down map.maybe map.begin map.drag map.drag map.up map.end");

    // Here the drag belongs to another node than the press, so the button gets its up as soon as
    // the map begins to drag. Above, the map had both, and its up came at the release.
    driver.Drag(kMiddle, kMiddle + Vec2(30, 0), 2 * Driver::kFrameSeconds);
    EXPECT_EQ(TakeEvents(), "button.down map.maybe map.begin button.up map.drag map.drag map.end");
}

TEST_F(PointerRouterTest, APressEndsWithoutAClickElsewhereOnADeadNodeAndOnLosingTheWindow) {
    driver.ShowXml(R"(<Image name="button" with="PressSpy" size="200"/>)");
    driver.Drag(kMiddle, kCorner);
    EXPECT_EQ(TakeEvents(), "button.down button.up");

    // The lost focus ends the press, and the later release must not report a second up.
    driver.Press(kMiddle);
    driver.GetEngine().Post(WindowEvent::FocusLost);
    driver.Release();
    EXPECT_EQ(TakeEvents(), "button.down button.up");

    driver.Press(kMiddle);
    // The pressed node is gone before the release, so no up may be sent to it.
    driver.Find("button").Destroy();
    driver.Step();
    driver.Release();
    EXPECT_EQ(TakeEvents(), "button.down");
}

TEST_F(PointerRouterTest, FingersAreFollowedApart) {
    ShowButtonOnMap();
    driver.Press(kCorner, 0);
    driver.TapAt(kMiddle, 1);
    EXPECT_EQ(TakeEvents(), "map.down0 map.maybe0 button.down1 map.maybe1 button.up1 button.click1");

    ASSERT_EQ(Input::Touches().size(), 1u);
    // The reference is kept across frames to show that Delta covers one frame only: 40 after the
    // move, 0 after a frame without one.
    const Pointer& finger = *Input::Touches()[0];
    driver.MoveTo(kCorner + Vec2(0, 40), 0);
    EXPECT_EQ(finger.Delta, Vec2(0, 40));
    driver.Step();
    EXPECT_EQ(finger.Delta, Vec2(0, 0));
}

TEST_F(PointerRouterTest, HoversReachAncestorsAndCollidersBehindInvisibleAreas) {
    Node::Create("camera").Add<Camera>();
    Scene::Current().Templates().Define("ship",
                                        R"(<HoverSpy scale="2"><Collider points="-1 -1; 1 -1; 0 1"/></HoverSpy>)");
    Instantiate("ship");
    // Scaled by 2, the triangle has its tip at (0, 2) and is only 0.1 wide at height 1.9. So (0,
    // 1.9) hits, while (1, 1.9) misses although it lies in the bounding box.
    EXPECT_TRUE(Collider::At({0, 1.9f}));
    EXPECT_FALSE(Collider::At({1, 1.9f}));
    driver.ShowXml(R"(
        <Image name="area" color="clear" with="HoverSpy"><Image id="panel" with="HoverSpy" size="100"/></Image>)");

    driver.MoveTo(kMiddle);
    EXPECT_EQ(TakeEvents(), "panel.enter area.enter");
    // This leaves the panel, which reaches 50 from the middle, but not the area. Being clear, the
    // area stays hovered and still lets the ship behind it be entered.
    driver.MoveTo(kMiddle - Vec2(0, 100));
    EXPECT_EQ(TakeEvents(), "panel.exit ship.enter");
    driver.GetEngine().Post(WindowEvent::PointerLeft);
    driver.Step();
    EXPECT_EQ(TakeEvents(), "area.exit ship.exit");
}

TEST_F(PointerRouterTest, AKeysEdgeLastsOneFrame) {
    driver.GetEngine().Post(KeyEvent{Key::F1, true, false});
    driver.Step();
    EXPECT_TRUE(Input::WasKeyPressed(Key::F1));
    // The second event differs only in its last flag. It must keep the key held without counting
    // as a new press.
    driver.GetEngine().Post(KeyEvent{Key::F1, true, true});
    driver.Step();
    EXPECT_FALSE(Input::WasKeyPressed(Key::F1));
    EXPECT_TRUE(Input::IsKeyHeld(Key::F1));
}

} // namespace
} // namespace engine
