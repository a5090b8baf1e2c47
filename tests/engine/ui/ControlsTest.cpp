/*
 * Tests buttons, sliders, scroll views and text inputs by feeding taps, drags, wheel turns and
 * keys through the driver, then reading the control's state and how often its signals fired. Count
 * ties a signal to a local counter. A control acts on input as frames run, so events posted
 * directly to the engine need a Step or a driver action after them before their effect is checked.
 */
#include <gmock/gmock.h>

#include "engine/platform/System.h"
#include "support/engine/Driver.h"

namespace engine {
namespace {

/// On a screen of the reference size, so that a unit is a pixel.
class ControlsTest : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{540, 960};

    /// A list of 3000 in a view of 1000, inside a pager that is two screens wide.
    void ShowListInPager() {
        // The list can scroll from 0 to 3000 - 1000 = 2000. With wheelStep 0 the wheel does not
        // move the pager.
        driver.ShowXml(R"(
            <ScrollView name="pager" horizontal="true" vertical="false" wheelStep="0">
              <Node id="pages" anchor="fill-left" width="2160">
                <ScrollView id="view" anchor="left" size="1080 1000">
                  <Column id="list" anchor="fill-top"><Node height="2900"/><Button id="last" height="100"/></Column>
                </ScrollView>
              </Node>
            </ScrollView>)");
    }

    void Count(Signal<>& signal, int& count) {
        signal.Add(&Scene::Current().Root(), [&count] { ++count; });
    }

    Driver driver{{1080, 1920}};
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenInteractableUncoveredAndWithThePrimaryButton) {
    Button& button = *driver.ShowXml(R"(<Button size="200"><Text value="Go"/></Button>)").Get<Button>();
    int clicks = 0;
    Count(button.OnClick, clicks);
    driver.TapText("Go");
    driver.TapAt(kMiddle, kRightMouseButton);
    button.Interactable = false;
    driver.TapText("Go");
    EXPECT_EQ(clicks, 1);

    driver.ShowXml("<Image/>");
    EXPECT_THROW(driver.TapText("Go"), std::runtime_error);
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsLimits) {
    driver.ShowXml(R"(
        <Slider height="96" maxValue="10" wholeNumbers="true" fill="#fill" knob="#knob">
          <Image height="16" inset="40 0"><Image id="fill"/><Image id="knob" size="64"/></Image>
        </Slider>)");
    std::vector<float> values;
    Slider& slider = driver.Find<Slider>();
    slider.OnValueChanged.Add(&slider, [&](float value) { values.push_back(value); });

    // The track runs from 40 to 1040, so 360 gives 0.32 * 10 = 3.2, rounded to 3. The fill is then
    // 300 wide and the knob stands at 40 + 300 = 340.
    driver.TapAt({360, 960});
    EXPECT_NEAR(driver.Find("fill").Width(), 300, 0.01f);
    EXPECT_NEAR(driver.PointOf("knob").x, 340, 0.01f);
    // Over two frames even the half-way point, 2670, is past the track's end, so the value goes
    // straight from 3 to 10 with no signal between.
    driver.Drag({340, 960}, {5000, 0}, 2 * Driver::kFrameSeconds);
    EXPECT_THAT(values, testing::ElementsAre(3, 10));
}

TEST_F(ControlsTest, AListGlidesOnAndSpringsBackFromItsEnds) {
    ShowListInPager();
    Node& list = driver.Find("list");
    driver.Drag(kMiddle, kMiddle + Vec2(0, 200), 0.3);
    const float released = list.Y();
    driver.Run(4);
    EXPECT_GT(list.Y(), released + 200);
    EXPECT_EQ(driver.Find<ScrollView>("view").Velocity, Vec2(0));

    // A throw this fast would pass the end, and the list must settle at its limit of 2000.
    driver.Drag(kMiddle, kMiddle + Vec2(0, 800), 0.1);
    driver.Run(3);
    EXPECT_NEAR(list.Y(), 2000, 0.11f);

    // Pulled beyond its start, the list follows by less than the pointer's 400, and returns to 0
    // once released.
    list.SetY(0);
    driver.Drag(kMiddle, kMiddle - Vec2(0, 400), 2);
    EXPECT_THAT(list.Y(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
    driver.Run(1);
    EXPECT_NEAR(list.Y(), 0, 0.11f);
}

TEST_F(ControlsTest, ADragAcrossAListMovesThePagerAndTheWheelStopsAtTheEnds) {
    ShowListInPager();
    int pagerDrags = 0;
    Count(driver.Find<ScrollView>("pager").OnDragEnded, pagerDrags);

    // The list is at its start, so a turn this way moves nothing. Two the other way move it 280,
    // and the mostly sideways drag leaves that height alone and goes to the pager.
    driver.Wheel(kMiddle, 1);
    EXPECT_EQ(driver.Find("list").Y(), 0);
    driver.Wheel(kMiddle, -2);
    driver.Drag(kMiddle, kMiddle + Vec2(-300, 100));
    EXPECT_EQ(driver.Find("list").Y(), 280);
    EXPECT_LT(driver.Find("pages").X(), -250);
    EXPECT_EQ(pagerDrags, 1);
}

TEST_F(ControlsTest, AListFilledAndScrolledInOneFrameStaysThere) {
    ShowListInPager();
    Node& list = driver.Find("list");
    Node::Create("more", &list).SetHeight(1000);
    // The list is now 4000 high, so 3000 is its new limit, but the layout has not yet caught up.
    // The position must not be cut back to the old limit of 2000.
    list.SetY(3000);
    driver.Step(5);
    EXPECT_EQ(list.Y(), 3000);

    int clicks = 0;
    Count(driver.Find<Button>().OnClick, clicks);
    // The view shows 3000 to 4000 of the list while this button lies at 2900 to 3000, so Tap has
    // to bring it into view first.
    driver.Tap("last");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ATextInputEditsWholeCharactersUpToItsLimit) {
    driver.ShowXml(R"(
        <TextInput size="600 96" label="#label" placeholder="#hint" characterLimit="6">
          <Text id="hint" value="Name"/><Text id="label" align="left"/>
        </TextInput>)");
    TextInput& input = driver.Find<TextInput>();
    // No field is being edited yet, so this text goes nowhere.
    driver.Type("lost");
    driver.TapText("Name");
    // The letters take 1, 2, 3 and 1 bytes in UTF-8, yet each erasing key must remove a whole one:
    // Backspace takes the euro sign and Delete the ñ, leaving "ab" with the caret between.
    driver.Type("añ€b");
    driver.PressKey(Key::Left);
    driver.PressKey(Key::Backspace);
    driver.PressKey(Key::Home);
    driver.PressKey(Key::Right);
    driver.PressKey(Key::Delete);
    EXPECT_EQ(input.GetText(), "ab");
    EXPECT_FALSE(driver.Shows("Name"));

    // Two of six characters are used, so four fit: the line break becomes a space and the last two
    // é are dropped.
    System::SetClipboardText("é\néééé");
    driver.GetEngine().Post(KeyEvent{Key::Control, true, false});
    driver.PressKey(Key::V);
    EXPECT_EQ(driver.TextOf("label"), "aé ééb");
}

TEST_F(ControlsTest, ControlAndASelectsTheWholeTextForTypingCopyingOrCutting) {
    driver.ShowXml(R"(<TextInput size="600 96" label="#label"><Text id="label" align="left"/></TextInput>)");
    TextInput& input = driver.Find<TextInput>();
    int changes = 0;
    Count(input.OnChanged, changes);
    const auto holdControl = [&](bool held) {
        driver.GetEngine().Post(KeyEvent{Key::Control, held, false});
        driver.Step();
    };
    const auto withControl = [&](Key key) {
        holdControl(true);
        driver.PressKey(key);
        holdControl(false);
    };

    driver.Tap(input);
    driver.Type("Vesper");
    withControl(Key::A);
    EXPECT_TRUE(driver.TryFind("selection"));
    withControl(Key::C);
    EXPECT_EQ(System::ClipboardText(), "Vesper");
    driver.Type("Nova");
    EXPECT_EQ(input.GetText(), "Nova");
    EXPECT_FALSE(driver.TryFind("selection"));

    withControl(Key::A);
    // The arrow puts the caret before the N, so the next letter lands in front.
    driver.PressKey(Key::Left);
    driver.Type("a");
    EXPECT_EQ(input.GetText(), "aNova") << "An arrow ends the selection at its side";
    withControl(Key::A);
    driver.PressKey(Key::Backspace);
    EXPECT_EQ(input.GetText(), "");
    driver.Type("Halcyon");
    withControl(Key::A);
    withControl(Key::X);
    EXPECT_EQ(input.GetText(), "");
    EXPECT_EQ(System::ClipboardText(), "Halcyon");
    withControl(Key::V);
    withControl(Key::V);
    EXPECT_EQ(input.GetText(), "HalcyonHalcyon");
    // The eight are Vesper, Nova, a, Backspace, Halcyon, the cut and two pastes. Typing over a
    // selection counts once, and copying not at all.
    EXPECT_EQ(changes, 8) << "Each typing, erasing, cutting and pasting is one change";
}

TEST_F(ControlsTest, EditingEndsOnReturnEscapeAndAPressElsewhere) {
    driver.ShowXml(R"(<TextInput size="200 96" label="#label"><Text id="label" align="left"/></TextInput>)");
    TextInput& input = driver.Find<TextInput>();
    int ends = 0;
    int submits = 0;
    Count(input.OnEndEdit, ends);
    Count(input.OnSubmit, submits);

    driver.Tap(input);
    driver.Type("Much more than the field can show");
    // The text is wider than the field, so it must shift to keep the caret at the right edge.
    EXPECT_NEAR(driver.PointOf("caret").x, input.GetNode().WorldRect().Max().x, 1);
    driver.PressKey(Key::Return);
    driver.Tap(input);
    driver.TapAt({10, 10});
    driver.Tap(input);
    // A single Step puts the check in the frame of the key press, where the field must have kept
    // Escape from the rest of the game.
    driver.GetEngine().Post(KeyEvent{Key::Escape, true, false});
    driver.Step();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));

    driver.Tap(input);
    // Hiding the field stops the editing without OnEndEdit, so ends stays at 3: Return, the tap
    // elsewhere and Escape.
    input.SetActive(false);
    EXPECT_FALSE(input.IsEditing());
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(submits, 1);
}

} // namespace
} // namespace engine
