/*
 * Checks the widgets by building them from small pieces of XML on a UIStage, touching them as a
 * player would, and reading their state or the values their callbacks report. The scroll tests
 * fill a list with rows of a known height, so the expected positions can be worked out. The model
 * tests go further and read back pixels, from the screen or from a render texture. Layout and
 * drawing follow in later frames, so the stage has to step or run before they are checked.
 */
#include <gmock/gmock.h>

#include "client/ui/UIAssets.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "client/ui/models/SimpleRTRenderer.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "client/ui/scroll/ScrollRangeIndicator.h"
#include "client/ui/widgets/Checkbox.h"
#include "client/ui/widgets/Fillbar.h"
#include "client/ui/widgets/GameButtonToggle.h"
#include "client/ui/widgets/LocalizedLabel.h"
#include "client/ui/widgets/NumberCounterUI.h"
#include "client/ui/widgets/TabContainer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/templates/TemplateLibrary.h"
#include "support/client/UIStage.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

// Each row is 100 units high, so with no spacing row n begins at n × 100.
void AddRows(GameScrollArea& list, int count) {
    for (int i = 0; i < count; ++i) {
        engine::Node& row = engine::Node::Create("row");
        row.SetSize({400, 100});
        list.AddItem(row);
    }
}

} // namespace

TEST(Widgets, AButtonIgnoresTapsForItsDelayEvenWhileTheGameIsPaused) {
    UIStage stage;
    engine::Node& button = stage.AddToHUD(R"(<Include template="widgets/GoldButton" RepeatClickDelay="1"/>)");
    int clicks = 0;
    button.Get<engine::Button>()->OnClick.Add(&button, [&] { ++clicks; });
    // The delay has to run in real time, or the button would stay dead for as long as the game is
    // paused.
    engine::Time::SetScale(0);
    for (int i = 0; i < 3; ++i) {
        stage.TapAt(stage.PointOf(button));
        stage.Run(0.6);
    }
    // The taps fall at about 0, 0.6 and 1.2 seconds. The second comes within the delay and is
    // ignored, and it doesn't start the delay again, so the third counts.
    EXPECT_EQ(clicks, 2);
    engine::Time::SetScale(1);
}

TEST(Widgets, TogglesSwitchesAndCountersReportWhatThePlayerMayChange) {
    UIStage stage;
    stage.AddToHUD(R"(<Column><Include id="toggle" template="widgets/Toggle"/>
                              <Include id="switch" template="widgets/Checkbox"/>
                              <Include template="widgets/NumberCounter"/></Column>)");
    auto& toggle = stage.Find<GameButtonToggle>();
    stage.Tap("toggle");
    // The callback may refuse the change by returning false, so the second tap leaves the toggle
    // checked.
    toggle.OnClickedCallback = [](bool) { return false; };
    stage.Tap("toggle");
    EXPECT_TRUE(toggle.Checked);

    std::vector<int> reports;
    auto& checkbox = stage.Find<Checkbox>();
    checkbox.OnToggleChanged = [&](bool checked) { reports.push_back(checked); };
    // Set by code and at once: the ball is at its end without any time passing, and nothing is
    // reported. Only the tap below adds the first entry, a 0 for unchecked.
    checkbox.SetChecked(true, true);
    EXPECT_EQ(checkbox.Ball->GetNode().X(), checkbox.x_max);
    stage.Tap("switch");
    // After a tap the ball glides, so it needs this time to arrive.
    stage.Run(0.25);
    EXPECT_EQ(checkbox.Ball->GetNode().X(), checkbox.x_min);

    // The counter starts at 9, between 6 and 10, and moves by 2. "more" would give 11 and is
    // refused, "less" gives 7, and a further "less" would give 5 and is refused. Only the 7 is
    // reported.
    stage.Find<NumberCounterUI>().Initialize(6, 10, 2, 9, [&](int value) { reports.push_back(value); });
    for (const char* button : {"more", "less", "less"}) {
        stage.Tap(button);
    }
    EXPECT_THAT(reports, ElementsAre(0, 7));
}

TEST(Widgets, ALabelShowsItsTextOrNothingAndABarStopsAtItsEnds) {
    UIStage stage;
    stage.AddToHUD(R"(<Column>
        <Text id="known" value="as made" with="LocalizedLabel" LocalizedLabel.TMField="."
              LocalizedLabel.LocStringId="TID_CANCEL"/>
        <Text id="unknown" value="as made" with="LocalizedLabel" LocalizedLabel.TMField="."
              LocalizedLabel.LocStringId="TID_NO_SUCH_TEXT"/>
        <Text id="keyless" value="as made" with="LocalizedLabel" LocalizedLabel.TMField="."/>
        <Node size="400 28"><Include template="widgets/Fillbar" anchor="fill"/></Node></Column>)");
    // The labels take their text when they start, not when the XML is read.
    stage.Step();
    EXPECT_EQ(stage.Find<engine::Text>("known").Value, "Cancel");
    EXPECT_EQ(stage.Find<engine::Text>("unknown").Value, "");
    // Without a key the label leaves alone what the template says, whereas an unknown key blanks
    // it.
    EXPECT_EQ(stage.Find<engine::Text>("keyless").Value, "as made");

    auto& bar = stage.Find<Fillbar>();
    // The amount is held between 0 and 1, and the indicator follows the held value: 0.25 of the
    // 400 units is 100.
    for (const auto& [asked, filled] : {std::pair{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}}) {
        bar.SetFillAmount(asked);
        EXPECT_EQ(bar.GetFillAmount(), filled);
        EXPECT_EQ(bar.PosIndicator->X(), 400 * filled);
    }
}

TEST(Widgets, ATabThatMayBeDeselectedHidesItsPageOnTheSecondTap) {
    UIStage stage;
    stage.AddToHUD(R"(<Column with="TabContainer" AllowNoSelection="true">
                        <Row><Include template="widgets/Tab"/><Include id="tab" template="widgets/Tab"/></Row>
                        <Node id="first" with="TabPage"/><Node id="second" with="TabPage"/></Column>)");
    std::vector<std::pair<int, bool>> reports;
    stage.Find<TabContainer>().PageClickedCallback = [&](int tab, bool changed) { reports.emplace_back(tab, changed); };
    // The first tap selects the second tab and shows its page. The next one on the same tab
    // deselects it, so neither page shows, and the callback gets -1 in place of an index.
    for (const bool isShown : {true, false}) {
        stage.Tap("tab");
        EXPECT_FALSE(stage.TryFind("first"));
        EXPECT_EQ(static_cast<bool>(stage.TryFind("second")), isShown);
    }
    EXPECT_THAT(reports, ElementsAre(Pair(1, true), Pair(-1, true)));
}

TEST(ScrollArea, GlidesToAnItemOrItsEndUntilItIsTouched) {
    UIStage stage;
    auto& list = *stage.AddToHUD(R"(<Include template="widgets/ScrollList" size="600 500" items.spacing="0"/>)")
                      .Get<GameScrollArea>();
    AddRows(list, 20);
    list.ScrollToItem(6, 0.25f, 0);
    stage.Settle();
    // The view now spans 600 to 1100. Row 4 ends at 500 and is out of sight, while row 8 at 800 to
    // 900 is inside.
    EXPECT_NEAR(list.GetScrollPosY(), 600, 1);
    EXPECT_FALSE(list.IsItemVisible(4));
    EXPECT_TRUE(list.IsItemVisible(8));
    // The rows add up to 2000, so 2000 - 600 - 500 = 900 remain below. The bar takes the visible
    // share of the track: 500 × 500 / 2000 = 125.
    EXPECT_NEAR(list.GetScrollbar()->GetPixelsScrolledOffBottom(), 900, 1);
    EXPECT_NEAR(list.GetScrollbar()->Bar->Height(), 125, 1);

    list.ScrollTo(9999, 0.25f);
    stage.Settle();
    // A target past the end stops where the last row meets the lower edge, at 2000 - 500 = 1500.
    EXPECT_NEAR(list.GetScrollPosY(), 1500, 1);

    // A glide of two seconds to the top, touched right at its start. The run of four seconds would
    // have finished it, so a position still near 1500 shows that the touch stopped it for good.
    list.ScrollToItem(0, 2, 0);
    stage.TapAt(stage.PointOf(list));
    stage.Run(4);
    EXPECT_GT(list.GetScrollPosY(), 1400);

    list.DeleteAllItems();
    AddRows(list, 1);
    // Counted before any step: the deleted rows must no longer be included, even in the same
    // frame.
    EXPECT_EQ(list.ItemCount(), 1);
    stage.Step(2);
    // One row of 100 fits into the 500, so there is nothing to scroll and the bar is hidden.
    EXPECT_FALSE(list.GetScrollbar()->VisualElements.front()->IsEnabled());
}

TEST(ScrollArea, ANestedListLeavesSidewaysDragsToThePager) {
    UIStage stage;
    stage.AddToHUD(R"(<ScrollView horizontal="true" vertical="false" inertia="false">
                        <Node id="pages" anchor="fill-left" width="3000">
                          <Include template="widgets/ScrollList" anchor="fill-left" width="1080" inertia="false"/>
                        </Node></ScrollView>)");
    auto& list = stage.Find<GameScrollArea>();
    AddRows(list, 40);
    stage.Step();
    // 200 pixels up against 20 sideways, so the list takes the whole drag, about 400 units less
    // what it takes to recognise it. Inertia is off so that nothing moves on after the release.
    stage.Drag({300, 300}, {280, 500});
    const float scrolled = list.GetScrollPosY();
    EXPECT_GT(scrolled, 300);
    EXPECT_EQ(stage.Find("pages").X(), 0);

    // Now mostly sideways. The pager moves and the list must stay exactly where it was, in spite
    // of the 20 pixels upwards.
    stage.Drag({400, 300}, {200, 320});
    EXPECT_LT(stage.Find("pages").X(), -300);
    EXPECT_EQ(list.GetScrollPosY(), scrolled);
}

TEST(Models, OneOverTheInterfaceReplacesTheLastAndCoversItsCanvas) {
    UIStage stage;
    engine::Node& screen =
        stage.AddToHUD(R"(<Node><Node id="spot" with="RenderObjectOverUI"/><Image color="#ff0000"/></Node>)");
    // Defined here, so that the test depends on no model from the assets.
    engine::Scene::Current().Templates().Define("test/Model",
                                                R"(<Sprite size="1" Color="#00ff00" SortingLayer="Effects"/>)");
    auto& render = *screen.GetInChildren<RenderObjectOverUI>();
    const auto first = render.Initialize("test/Model", render.GetNode(), 100);
    render.Initialize("test/Model", render.GetNode(), 100);
    stage.Step();
    EXPECT_FALSE(first);
    // The red image comes after the spot and fills the screen. Green in the middle means that the
    // model is drawn over the canvas and not within it.
    EXPECT_EQ(stage.Capture().At(270, 480), engine::Pixel(0, 255, 0, 255));
}

TEST(Models, ARenderTextureIsDrawnOnceOffScreenAndThenOnlyWhileAnyOfItShows) {
    UIStage stage;
    engine::Node& view = stage.AddToHUD(R"(<Image anchor="bottom" size="200" offset="0 -300"/>)");
    const auto renderer = engine::Instantiate<SimpleRTRenderer>(UIAssets::RTRenderScenePrefab);
    renderer->Output = view.Get<engine::Image>();
    renderer->ScreenBoundsCheck = view;
    renderer->RenderLayer = 8;
    auto& sprite = engine::Node::Create("Model").Add<engine::Sprite>();
    sprite.GetNode().SetSize({4, 4});
    renderer->SetObjectToRender(sprite.GetNode());
    // Gives the renderer time to draw, if it is going to, and then reads a pixel of the texture
    // itself, which works while the view is off the screen.
    const auto isWhite = [&] {
        stage.Run(0.2);
        return renderer->RenderTarget->ReadPixels().At(256, 256) == engine::Pixel(255);
    };

    // The view is still below the screen, yet the first drawing has taken place, so the texture is
    // never shown unfilled.
    EXPECT_TRUE(isWhite());
    sprite.Color = engine::Color::Black();
    // The sprite is black by now, but the texture keeps the old white because nothing of the view
    // shows.
    EXPECT_TRUE(isWhite());
    // The view is 200 high, so this brings its upper part onto the screen. That is enough for the
    // texture to be drawn again, now in black.
    view.SetY(-100);
    EXPECT_FALSE(isWhite());
}
