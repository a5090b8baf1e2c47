#include <gmock/gmock.h>

#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"
#include "client/battle/hud/BattleClient.h"
#include "client/battle/hud/TutorialFingerIndicator.h"
#include "client/battle/hud/actions/ModuleButtonInGame.h"
#include "client/battle/hud/actions/MoveButton.h"
#include "client/battle/input/MapPointer.h"
#include "client/battle/results/CampaignMatchEndedScreen.h"
#include "client/home/rewards/RPBar.h"
#include "client/ui/Fader.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/popups/GenericUIHighlight.h"

namespace {

/// Does only what the screen shows: drags the highlighted button to where the hand points, until the prompt changes.
void FollowLesson(BattleClient& client, const std::string& prompt, int expectedDrags) {
    LevelUI& hud = client.Hud();
    client.WaitForKey(prompt, 40);
    const int32_t stage = client.Level().CustomBehavior->GetCurrentStage();
    client.Run(2.5);
    client.CheckBothWays("lesson-" + prompt);

    engine::Node& button = *hud.FingerIndicator->GetNode().Parent();
    const engine::Vec2 spot = hud.FingerIndicator->GetNode().WorldPosition();
    EXPECT_TRUE(button.GetInChildren<GenericUIHighlight>());
    EXPECT_TRUE(engine::Screen::SafeArea().Contains(spot));

    for (int drag = 0; drag < expectedDrags; ++drag) {
        ASSERT_EQ(client.Level().CustomBehavior->GetCurrentStage(), stage);
        client.WaitUntil([] { return engine::Time::Scale() == 0; });
        client.Press(client.PointOf(button));
        client.MoveTo(spot);
        client.Step(8);
        client.CheckScreen("drag-" + prompt);
        client.Release();
        ASSERT_GT(hud.PendingHydroAmt(), 0);
        client.WaitUntilOrdersAreCarriedOut();
    }
    EXPECT_GT(client.Level().CustomBehavior->GetCurrentStage(), stage);
}

} // namespace

TEST(CampaignHud, ANewcomerWinsTheFirstLevelByFollowingItsPrompts) {
    BattleClient client;
    client.StartAsNewAccount();
    client.WaitForBar();
    EXPECT_TRUE(client.Shows(Loc("TID_CAMPAIGN_FIRST_CONTACT_GOAL")));
    EXPECT_FALSE(client.Hud().QuitLevelButton->IsActive());
    EXPECT_FALSE(client.Hud().MoveButton->IsActive());
    EXPECT_FALSE(client.TryFind("CommanderButton"));

    client.Tap(*client.Hud().GetButtonAtSlot(0));
    EXPECT_EQ(client.Hud().SelectedModuleSlot(), LevelUI::kNoSlot) << "No button works before its lesson";

    FollowLesson(client, "TID_T1_WASP_PROMPT", 2);
    FollowLesson(client, "TID_T1_BULWARK_PROMPT", 1);
    FollowLesson(client, "TID_T1_DEPLOY_FIGHTERS", 5);
    client.PlayByHand();

    client.WaitForKey("TID_RESULT_VICTORY");
    client.Run(1);
    client.CheckScreen("campaign-victory-arriving");
    EXPECT_FALSE(client.TryFind("retry"));
    client.WaitFor("rewardsBar/ready", 20);
    client.CheckBothWays("campaign-victory");

    // Before combat is unlocked, the reward leads straight home.
    client.Tap(RPBar::Instance->RewardsArea);
    client.WaitForHome();
}

TEST(CampaignHud, TheSecondLevelTeachesMovingAndLeavingItReleasesItsPause) {
    BattleClient client;
    client.StartAtHome(Progress::Graduate);
    client.EnterCampaignLevel(1);
    FollowLesson(client, "TID_T2_MOVE_1", 1);
    client.WaitForKey("TID_T2_DEFEND_AGAINST_BULWARK", 40);
    client.WaitUntil([] { return engine::Time::Scale() == 0; });

    client.Hud().OnGoHomeClicked();
    client.WaitForHome();
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST(CampaignHud, QuittingLosesTheLevelAndRetryStartsItAgain) {
    BattleClient client;
    client.StartAtHome(Progress::Graduate);
    client.EnterCampaignLevel(2);
    const int64_t firstTry = client.Level().LevelID;
    client.CheckBothWays("campaign-collapse");

    client.Tap(client.Hud().QuitLevelButton);
    client.WaitForKey("TID_QUIT_MATCH_CONFIRM");
    client.Settle();
    client.Tap(client.Find<DialogFrame>().OKButton);
    client.WaitForKey("TID_RESULT_DEFEAT");
    client.Run(1.5);
    client.CheckBothWays("campaign-defeat");
    EXPECT_TRUE(CampaignMatchEndedScreen::Instance->ExitButton->IsActive());

    client.TapKey("TID_RESULT_RETRY");
    client.WaitUntil([&] { return LevelUI::Instance && client.Level().LevelID != firstTry; });
    client.WaitForBar();
    EXPECT_FALSE(CampaignMatchEndedScreen::Instance);
}
