/*
 * Checks the frame that the rest of the interface stands in: the reference size of the canvas, the
 * safe area, the list of short messages and the Fader. The GameUI tests change the screen or the
 * override on a UIStage, step it so that the layout follows, and then compare reference units with
 * pixels. The Fader tests need no interface and run on a bare engine::Driver. The time scale is
 * shared by the whole process, so a test that stops it sets it back.
 */
#include <gmock/gmock.h>

#include "client/ui/Fader.h"
#include "client/ui/NotificationItem.h"
#include "support/client/UIStage.h"

using testing::ElementsAre;

namespace {

// Gives the texts in the order of the nodes, which is oldest first.
std::vector<std::string> ShownMessages(const GameUI& ui) {
    std::vector<std::string> texts;
    for (const auto& item : ui.TopmostUIRoot->GetAllInChildren<NotificationItem>()) {
        texts.push_back(item->NotificationText->Value);
    }
    return texts;
}

} // namespace

TEST(GameUI, ReferenceSizeGrowsAlongTheLongerSide) {
    UIStage stage;
    // The canvas is at least 1080 wide and 1920 high, and the larger of the two ratios sets the
    // scale. For 1536 by 2048 that is 1920 / 2048, giving 1440 by 1920. For 2400 by 1080 the width
    // comes to 4266.7 and is cut to 4266.
    const std::pair<glm::ivec2, glm::ivec2> cases[] = {
        {{1080, 2400}, {1080, 2400}}, {{1536, 2048}, {1440, 1920}}, {{2400, 1080}, {4266, 1920}}};
    for (const auto& [screen, reference] : cases) {
        stage.Resize(screen);
        stage.Step(2);
        EXPECT_EQ(GameUI::UIReferenceWidth, reference.x);
        EXPECT_EQ(GameUI::UIReferenceHeight, reference.y);
        EXPECT_NEAR(stage.UI.TopmostUIRoot->Width(), reference.x, 1);
    }
}

// The least text is 26 units high, and it reads from 9 pixels up: the canvas needs at least 9 / 26 of a pixel for a
// unit, that is 1080 × 9 / 26 = 373.8 pixels across and 1920 × 9 / 26 = 664.6 down.
TEST(GameUI, GrowsAScreenOnWhichTheLeastTextWouldNotRead) {
    // Both bounds are rounded up, since 373 or 664 pixels would fall just short.
    constexpr glm::ivec2 kLeast{374, 665};
    UIStage stage({236, 420});
    const engine::Node& caption = stage.AddToHUD(R"(<Text value="Hydrogen" fontSize="26" size="400 60"/>)");
    const glm::ivec2 screens[] = {{236, 420}, {746, 420}, {300, 1200}, {540, 960}, {1280, 720}};
    for (const glm::ivec2 screen : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        stage.Resize(screen);
        stage.Step(2);
        // Each side is raised by itself: 746 by 420 becomes 746 by 665, and 300 by 1200 becomes
        // 374 by 1200. Screens that are large enough keep their size.
        EXPECT_EQ(engine::Screen::Size(), engine::Vec2(glm::max(screen, kLeast)));
        const float pixelsPerUnit = caption.WorldRect().height / caption.Height();
        EXPECT_GE(pixelsPerUnit * GameUI::kLeastTextHeight, GameUI::kLeastReadableTextPixels - 0.01f);
    }
}

TEST(GameUI, LayersFollowOnlyTheVerticalInsetsOfTheSafeArea) {
    UIStage stage;
    const engine::Node& screen = stage.AddToHUD("<Node/>");

    stage.UI.SetDebugOverrideSafeArea({20, 0, 490, 960});
    stage.Step();
    // With insets at the sides alone no safe zone is made. They are only reported, in units of
    // half a pixel here: 20 pixels give 40 on the left, and 540 - 510 = 30 give 60 on the right.
    EXPECT_FALSE(stage.UI.SafeZoneRoot);
    EXPECT_EQ(stage.UI.SafeAreaOffsetLeft, 40);
    EXPECT_EQ(stage.UI.SafeAreaOffsetRight, 60);

    stage.UI.SetDebugOverrideSafeArea({20, 30, 490, 880});
    stage.Step();
    // The layer keeps the full width and gives way by 30 pixels below and 50 above, while the
    // topmost root keeps its whole height.
    EXPECT_EQ(screen.WorldRect(), (engine::Rect{0, 30, 540, 880}));
    EXPECT_EQ(stage.UI.GetUILayer(UILayerType::UILayer_HUD).GetSafeZoneBottomY(), 30);
    EXPECT_EQ(stage.UI.TopmostUIRoot->Height(), 1920);

    stage.UI.SetDebugOverrideSafeArea({});
    stage.Step();
    EXPECT_EQ(screen.WorldRect(), (engine::Rect{0, 0, 540, 960}));
}

TEST(GameUI, KeepsTheFiveNewestMessagesApartForSevenRealSeconds) {
    UIStage stage;
    // Game time stands still, so the messages can only expire by real time.
    engine::Time::SetScale(0);
    for (const char* text : {"a", "b", "c", "a", "d", "e"}) {
        stage.UI.AddHUDMessage(text);
    }
    stage.UI.AddHUDMessage("f", true, true);
    stage.Run(6.4);
    // Seven were added, so the oldest two, "a" and "b", are dropped. The later "a" stays, as equal
    // texts are not merged.
    EXPECT_THAT(ShownMessages(stage.UI), ElementsAre("c", "a", "d", "e", "f"));

    const auto items = stage.UI.TopmostUIRoot->GetAllInChildren<NotificationItem>();
    EXPECT_EQ(items.back()->NotificationText->Color, Main::Instance->RedPreset);
    EXPECT_LE(items.front()->GetNode().WorldRect().Max().y, 960);
    for (size_t i = 1; i < items.size(); ++i) {
        EXPECT_FALSE(items[i]->GetNode().WorldRect().Overlaps(items[i - 1]->GetNode().WorldRect()));
    }
    // 6.4 + 0.7 = 7.1 seconds, just past the limit.
    stage.Run(0.7);
    EXPECT_THAT(ShownMessages(stage.UI), ElementsAre());
    engine::Time::SetScale(1);
}

TEST(Fader, RunsOnlyTheCallbackOfAFadeOutThatEnds) {
    engine::Driver driver;
    Fader& fader = *driver.ShowXml(R"(<Fader DisableObjectOnFade="true"/>)").Get<Fader>();
    driver.Run(0.1);
    EXPECT_NEAR(fader.GetSceneAlpha(), 0.4, 0.1);

    int calls = 0;
    fader.StartFadeOut([&] { ++calls; });
    driver.Step();
    // The fade in cuts the fade out short, and its callback is dropped, not run late.
    fader.StartFadeIn();
    driver.Run(0.3);
    EXPECT_EQ(fader.GetSceneAlpha(), 1);
    EXPECT_EQ(calls, 0);

    fader.StartFadeOut([&] { ++calls; });
    driver.Run(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fader.IsActive());
    EXPECT_TRUE(fader.IsDoneFading());
}

TEST(Fader, ASecondFadeInCancelsTheDelayedFadeOutOfTheFirst) {
    engine::Driver driver;
    Fader& cover =
        *driver.ShowXml(R"(<Fader AutomaticallyFadeOnStart="false" FadeGroupIsBlockingView="true"/>)").Get<Fader>();
    // This group covers the view, so its alpha runs the other way: fading the scene in takes it
    // from 1 to 0.
    cover.SetSceneAlpha(1);
    cover.StartFadeIn(0.5f);
    EXPECT_FALSE(cover.IsDoneFading());
    // Without a delay this call asks for no fade out. If the one pending from the first call
    // survived, the alpha would be back at 1 after a second.
    cover.StartFadeIn();
    driver.Run(1);
    EXPECT_EQ(cover.FadeGroup->Alpha, 0);

    // The same delayed call left alone does cover the view again, which shows that the run above
    // was long enough.
    cover.StartFadeIn(0.5f);
    driver.Run(1);
    EXPECT_EQ(cover.FadeGroup->Alpha, 1);
}
