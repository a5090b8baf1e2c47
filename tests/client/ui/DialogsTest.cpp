/*
 * Drives the dialogs through a running interface and checks how they stack, close, replace one
 * another and fit the screen. Tests of single dialogs use a bare UIStage. Those that need a
 * player, a corporation or the home screen start a TestClient and reach the interface through
 * GameUI::Instance. The handles that the Show calls return turn false once their dialog is gone,
 * so most checks on closing read the handle itself. Opening and closing take several frames, which
 * is why a Settle stands between an action and the check of its lasting result.
 */
#include <gmock/gmock.h>

#include "Logic/messages/AllianceMessages.h"
#include "client/home/corporation/chat/ShareReplayDialog.h"
#include "client/home/events/ActivityLogDialog.h"
#include "client/home/profile/PlayerInfoDialog.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/ConfirmDialogWithToggle.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/dialogs/ModalBackground.h"
#include "client/ui/dialogs/SimpleDialog.h"
#include "client/ui/popups/GenericInfoPopup.h"
#include "support/client/TestClient.h"
#include "support/client/UIStage.h"

namespace {

// In pixels, near enough to the corner that the tap misses the dialogs and lands on what lies
// around them.
constexpr engine::Vec2 kOutsideDialogs{4, 4};

// The order the canvas really uses at this node. Of two components, the one with the higher number
// is drawn over the other.
int OrderOf(const engine::Component& component) {
    return engine::Canvas::SortOrderAt(component.GetNode());
}

} // namespace

TEST(Dialogs, TheDimmingLiesBeneathTheTopmostAndPopupsAboveIt) {
    UIStage stage;
    const auto first = stage.UI.ShowSimpleDialog("First", "text");
    const auto second = stage.UI.ShowSimpleDialog("Second", "text");
    const auto third = stage.UI.ShowSimpleDialog("Third", "text");
    stage.Settle();
    EXPECT_EQ(OrderOf(*first), 300);
    EXPECT_EQ(OrderOf(*second), 400);
    EXPECT_EQ(OrderOf(*third), 500);
    // Dialogs stand 100 apart from 300 up, and the dimming takes the topmost one's order less 10:
    // 500 - 10 = 490. That puts it over the second dialog at 400 and under the third.
    EXPECT_EQ(OrderOf(*ModalBackground::Instance), 490);
    EXPECT_GT(OrderOf(*stage.UI.AddGenericInfoPopup("hint", &third->GetNode())), 550);

    // Closing the lowest dialog may renumber the others, so the checks that follow compare orders
    // with each other and not with fixed numbers.
    DialogContent::CancelIfOpen(first);
    stage.Settle();
    EXPECT_LT(OrderOf(*second), OrderOf(*ModalBackground::Instance));
    EXPECT_LT(OrderOf(*ModalBackground::Instance), OrderOf(*third));

    // A tap beside the dialogs cancels just the topmost. The second is then alone and back on the
    // lowest place, so the dimming sits at 300 - 10 = 290.
    stage.TapAt(kOutsideDialogs);
    stage.Settle();
    EXPECT_FALSE(third);
    EXPECT_EQ(OrderOf(*ModalBackground::Instance), 290);
    // Handing the dimming from one dialog to the next must not leave it half faded.
    EXPECT_EQ(ModalBackground::Instance->Dimming->Color.a, ModalBackground::Instance->OriginalAlpha);

    stage.Tap("close");
    stage.Settle();
    EXPECT_FALSE(stage.UI.GetDialogLayer().HasOpenChildren());
    EXPECT_FALSE(ModalBackground::Instance->IsActive());
}

// The log of events shows both which callbacks ran and in what order. A second "confirm " or a
// "cancel " would change the string.
TEST(Dialogs, OneThatIsClosingIgnoresFurtherCloses) {
    UIStage stage;
    std::string events;
    const auto body = stage.UI.ShowConfirmDialog(
        "Spend?", [&] { events += "confirm "; }, false, [&] { events += "cancel "; }, [&] { events += "destroyed"; });
    stage.Settle();
    body->Frame->OnConfirm();
    // One step leaves the dialog alive but on its way out. After a Settle the body would be
    // destroyed, and the two calls below would have no frame to act on.
    stage.Step();
    body->Frame->OnConfirm();
    body->Frame->OnCancelled();
    stage.Settle();
    EXPECT_EQ(events, "confirm destroyed");

    // Cancelled before a single frame has run, so closing may not depend on the opening having
    // started or finished.
    const auto neverSeen = stage.UI.ShowSimpleDialog("Title", "text");
    DialogContent::CancelIfOpen(neverSeen);
    stage.Settle();
    EXPECT_FALSE(neverSeen);
}

TEST(Dialogs, OneThatPreventsCancellationShieldsThoseBeneathAndSurvivesALevelIfAsked) {
    UIStage stage;
    bool isCancelled = false;
    const auto beneath = stage.UI.ShowSimpleDialog("Title", "text");
    const auto firm = stage.UI.ShowConfirmDialog(
        "Switch?", {}, true, [&] { isCancelled = true; }, {}, true);
    stage.Settle();
    // The tap cancels neither dialog: the upper one refuses it and also keeps it from reaching the
    // one beneath.
    stage.TapAt(kOutsideDialogs);
    stage.Settle();
    EXPECT_TRUE(beneath && firm);

    // Both ways of clearing the layer run here. The ordinary dialog goes, while the firm one stays
    // and its cancel callback is not called, since being spared is not an answer from the player.
    stage.UI.GetDialogLayer().OnLevelTransition();
    stage.UI.CloseAllDialogs();
    stage.Settle();
    EXPECT_FALSE(beneath);
    EXPECT_FALSE(isCancelled);

    // The button still works after all that, which shows that the dialog survived and that only
    // outside cancellation was barred.
    stage.TapText("Cancel");
    EXPECT_TRUE(isCancelled);
}

TEST(Dialogs, FitTheirBodyAndStayOnAScreenThatTurns) {
    UIStage stage({540, 1200});
    auto& body = engine::Node::Create("Body").Add<DialogContent>();
    body.FillAllAvailableVerticalScreenSize = true;
    body.GetNode().FillParent();
    const engine::Node& frame = stage.UI.CreateDialog("Title", body)->GetNode();
    stage.Settle();
    // A screen of 540 by 1200 is 1080 by 2400 units. The frame leaves 140 of the height free, 2400
    // - 140 = 2260, and 260 of that goes to its own parts around the body.
    EXPECT_EQ(frame.Height(), 2260);
    EXPECT_EQ(body.GetNode().Size(), engine::Vec2(936, 2000));

    stage.Resize({960, 540});
    stage.Settle();
    // Turned on its side, the screen is 1920 units high, so the same margin gives 1920 - 140 =
    // 1780. World positions are in pixels, hence the centre at 960 / 2 = 480.
    EXPECT_EQ(frame.Height(), 1780);
    EXPECT_EQ(frame.WorldRect().Center().x, 480);

    stage.Resize({540, 960});
    stage.Settle();
    EXPECT_EQ(frame.WorldRect().Center(), engine::Vec2(270, 480));
}

TEST(Dialogs, TheToggleRevealsTheOKButton) {
    UIStage stage;
    int confirmations = 0;
    stage.UI.ShowConfirmDialogWithToggle("Delete it?", "I understand", [&] { ++confirmations; });
    stage.Settle();
    // TryFind doesn't find a hidden button, so the confirmation can't be reached before the toggle
    // is set.
    EXPECT_FALSE(stage.TryFind("ok"));
    stage.TapText("I understand");
    stage.Tap("ok");
    stage.Settle();
    EXPECT_EQ(confirmations, 1);
}

TEST(Dialogs, AMainDialogReplacesAnOpenOneOfItsKindOrStacksOnIt) {
    TestClient client;
    client.StartAtHome();
    GameUI& ui = *GameUI::Instance;
    const int64_t me = LocalPlayer().Id();
    const struct {
        const char* name;
        std::function<void()> open;
        bool replaces;
    } cases[] = {
        {"settings", [&] { ui.ShowSettingsDialog(); }, true},
        {"objectives", [&] { ui.ShowObjectivesDialog(); }, true},
        {"game modes", [&] { ui.ShowPickGameModeDialog(); }, true},
        {"leaderboards", [&] { ui.ShowLeaderboardsDialog(0); }, true},
        {"resolutions", [&] { ui.ShowResolutionsDialog(); }, true},
        {"device link", [&] { ui.ShowLinkAnotherDeviceDialog(); }, true},
        {"profile", [&] { ui.ShowPlayerInfoDialog(me); }, true},
        {"region", [&] { ui.ShowSelectRegionLanguageDialog({}, true); }, true},
        {"module", [&] { ui.ShowModuleInfo(0); }, false},
        {"ship picker", [&] { ui.ShowPickBattleshipDialog(false); }, false},
        {"ship", [&] { ui.ShowBattleshipInfo(0); }, false},
    };
    // Each row opens the same dialog twice. If it replaces, the first is cancelled and one
    // remains; if it stacks, the first lives on and there are two.
    for (const auto& [name, open, replaces] : cases) {
        SCOPED_TRACE(name);
        open();
        client.Settle();
        const auto first = ui.GetDialogLayer().GetBottomModalDialog();
        bool isCancelled = false;
        // Set on the first dialog only, so a cancel of the second can't be mistaken for it.
        first->OnDialogCancel = [&] { isCancelled = true; };
        open();
        client.Settle();
        EXPECT_EQ(isCancelled, replaces);
        EXPECT_EQ(static_cast<bool>(first), !replaces);
        EXPECT_EQ(ui.GetDialogLayer().GetNumModalChildren(), replaces ? 1 : 2);
        // The callback refers to a variable of this round, so the dialogs have to be gone before
        // the round ends. The next row also counts from an empty layer.
        ui.CloseAllDialogs();
        client.Settle();
    }
}

TEST(Dialogs, StandInTheMiddleOfEveryScreenAndOneAboveStepsRight) {
    TestClient client;
    client.StartAtHome();
    GameUI& ui = *GameUI::Instance;
    // Another player founds the corporation, so the local player looks at it from outside.
    const auto founder = client.AddOtherPlayer("Korrin");
    LogicAllianceHeader header;
    header.m_allianceName = "Void Runners";
    founder->Request(
        LogicMessageCreateAlliance(header, "", AllianceJoinType::OpenToAll, 1, 0, InactivityToleranceType::Tolerate7d));
    // Read after the request, because the founder has no corporation to name before it.
    const int64_t corporation = founder->Player().AllianceId;
    const auto frame = [&](auto& body, const char* title) { ui.CreateDialog(Loc(title), body); };
    const struct {
        const char* name;
        std::function<void()> open;
    } dialogs[] = {
        // The profile hides while its editor is open.
        {"name and portrait",
         [&] {
             ui.ShowPlayerInfoDialog(LocalPlayer().Id());
             client.Settle();
             PlayerInfoDialog::Instance->OnEditAppearanceClicked();
         }},
        {"corporation", [&] { ui.ShowAllianceInfoDialog(corporation); }},
        {"activity log",
         [&] { frame(*engine::Instantiate<ActivityLogDialog>("home/events/ActivityLogDialog"), "TID_COMBAT_LOG"); }},
        {"leaderboards", [&] { ui.ShowLeaderboardsDialog(0); }},
        {"confirmation", [&] { ui.ShowConfirmDialog("Sure?", {}); }},
        {"share",
         [&] {
             frame(*engine::Instantiate<ShareReplayDialog>(UIAssets::ShareReplayDialogPrefab),
                   "TID_SHARE_REPLAY_TITLE");
         }},
    };
    // The last frame among the children is the one opened last. It is looked up anew at each call,
    // since the dialogs change between calls.
    const auto top = [&] { return ui.GetDialogLayer().GetAllInChildren<DialogFrame>().back()->GetNode().WorldRect(); };
    for (const glm::ivec2 screen :
         {glm::ivec2(540, 960), glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(1805, 1015)}) {
        client.Resize(screen);
        for (const auto& [name, open] : dialogs) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", name, screen.x, screen.y));
            open();
            client.Settle();
            // The width of 1805 is odd, with its middle at 902.5. Hence the division by a float
            // and the tolerance of a pixel.
            EXPECT_NEAR(top().Center().x, screen.x / 2.0f, 1);
            // The profile comes back when its editor has gone.
            while (ui.GetDialogLayer().GetNumModalChildren() > 0) {
                ui.CloseAllDialogs();
                client.Settle();
            }
        }
    }

    // One reference unit is 1280 / 3413 pixels, and the dialog above stands 400 of them to the right.
    client.Resize(TestClient::kLandscape);
    ui.ShowAllianceInfoDialog(corporation);
    ui.ShowConfirmDialog("Sure?", {});
    client.Settle();
    // 400 × 1280 / 3413 is about 150, which puts the centre near 790.
    EXPECT_NEAR(top().Center().x, 640 + 400 * 1280 / 3413.0f, 1);
    EXPECT_LE(top().Max().x, 1280);

    // The one that replaces a dialog that is still leaving takes its place.
    ui.CloseAllDialogs();
    ui.ShowSettingsDialog();
    client.Settle();
    ui.ShowSettingsDialog();
    // A single step, so that the old dialog is still leaving. Were it counted as one beneath, the
    // new one would stand near 790 and not at 640.
    client.Step();
    EXPECT_NEAR(top().Center().x, 640, 1);
}
