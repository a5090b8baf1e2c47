#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Logic/level/commands/LogicCommandQuitSinglePlayerCampaign.h"
#include "client/battle/results/CampaignMatchEndedScreen.h"
#include "client/ui/GameUI.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client_lib/ClientApplication.h"
#include "engine/ui/Text.h"
#include "support/client/BattleClient.h"

namespace {

/// The campaign's third level has a quit button and a closing ring; the fourth has a goal, and no ring.
constexpr int32_t kRingLevel = 2;
constexpr int32_t kSwarmLevel = 3;

std::string NameOf(glm::ivec2 size) {
    return std::to_string(size.x) + " x " + std::to_string(size.y);
}

bool IsAskingToGiveUp(const BattleClient& client) {
    return client.CountOf<DialogFrame>() > 0 && client.Shows(Loc("TID_QUIT_MATCH_CONFIRM"));
}

/// Once the end screen has come: it is alone, and its buttons can be tapped.
void ExpectTheDefeatInTheClear(BattleClient& client, const std::string& moment) {
    client.WaitForKey("TID_RESULT_DEFEAT");
    client.Settle();
    EXPECT_EQ(client.CountOf<DialogFrame>(), 0u) << moment;
    EXPECT_FALSE(GameUI::Instance->GetDialogLayer().HasOpenChildren()) << moment;
    const CampaignMatchEndedScreen& screen = *CampaignMatchEndedScreen::Instance;
    EXPECT_TRUE(client.CanTap(screen.ExitButton)) << moment;
    EXPECT_TRUE(client.CanTap(screen.SPRetryButton)) << moment;
}

/// Whether the defeat's texts speak of a ring, in any language.
bool TheAdviceSpeaksOfARing() {
    const std::string ring = Loc("TID_RESULT_DEFEAT_ADVICE_RING");
    for (const auto& text : CampaignMatchEndedScreen::Instance->SPDefeatLabel->GetAllInChildren<engine::Text>()) {
        if (text->Value == ring) {
            return true;
        }
    }
    return false;
}

} // namespace

// The question may be open as the mission ends for another reason, or be asked for again as it ends, or while the
// level says that the battle is over.
TEST(CampaignEnd, NoQuestionToGiveUpOutlivesTheMission) {
    struct Moment {
        std::string Name;
        /// Ends the mission, from the level as it has just come up with its quit button.
        std::function<void(BattleClient&, engine::Vec2 quit)> EndAndAsk;
    };
    const auto endTheMission = [] {
        ClientApplication::Instance->SendClientCommand(std::make_shared<LogicCommandQuitSinglePlayerCampaign>());
    };
    const auto giveUp = [](BattleClient& client) {
        client.Tap(client.Hud().QuitLevelButton);
        client.WaitForKey("TID_QUIT_MATCH_CONFIRM");
        client.Settle();
        client.Tap(client.Find<DialogFrame>().OKButton);
    };
    const std::vector<Moment> moments = {
        {"asked just before the end",
         [&](BattleClient& client, engine::Vec2) {
             client.Tap(client.Hud().QuitLevelButton);
             client.WaitForKey("TID_QUIT_MATCH_CONFIRM");
             endTheMission();
             client.WaitUntil([] { return BattleClient::Level().MatchEnded(); });
         }},
        {"asked again at the end",
         [&](BattleClient& client, engine::Vec2 quit) {
             giveUp(client);
             client.WaitUntil([] { return BattleClient::Level().MatchEnded(); });
             client.TapAt(quit);
         }},
        {"asked again while the battle is over",
         [&](BattleClient& client, engine::Vec2 quit) {
             giveUp(client);
             client.WaitUntil([] { return BattleClient::Level().MatchEnded(); });
             client.Run(1.5);
             ASSERT_FALSE(CampaignMatchEndedScreen::Instance) << "Too late: the end screen has come";
             client.TapAt(quit);
         }},
    };
    for (const glm::ivec2 size : {BattleClient::kPortrait, BattleClient::kLandscape}) {
        for (const Moment& moment : moments) {
            SCOPED_TRACE(NameOf(size) + ", " + moment.Name);
            BattleClient client(size);
            client.StartAtHome(Progress::Graduate);
            client.EnterCampaignLevel(kRingLevel);
            ASSERT_TRUE(client.CanTap(client.Hud().QuitLevelButton));
            const engine::Vec2 quit = client.PointOf(client.Hud().QuitLevelButton);

            moment.EndAndAsk(client, quit);
            client.Settle();
            EXPECT_FALSE(client.Hud().QuitLevelButton->IsActiveInHierarchy()) << "The mission is over";
            EXPECT_FALSE(IsAskingToGiveUp(client));
            ExpectTheDefeatInTheClear(client, moment.Name);
            EXPECT_TRUE(TheAdviceSpeaksOfARing()) << "The level has a ring";
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

// The goal's tick says that it was met, so a lost level shows none; its advice speaks of no ring that it did not have.
TEST(CampaignEnd, ALostLevelShowsItsGoalUnmet) {
    for (const glm::ivec2 size : {BattleClient::kPortrait, BattleClient::kLandscape}) {
        SCOPED_TRACE(NameOf(size));
        BattleClient client(size);
        client.StartAtHome(Progress::Graduate);
        client.EnterCampaignLevel(kSwarmLevel);
        LevelUI& hud = client.Hud();
        ASSERT_TRUE(hud.CustomGoalDisplay->IsActive());
        ASSERT_FALSE(hud.CustomGoalDone->IsActive());

        // Left alone, the ship falls to the swarm.
        client.WaitUntil([] { return BattleClient::Level().MatchEnded(); }, 300);
        ASSERT_FALSE(client.Level().client_SPSuccess);
        client.Run(1);
        EXPECT_TRUE(hud.CustomGoalDisplay->IsActiveInHierarchy());
        EXPECT_FALSE(hud.CustomGoalDone->IsActive()) << "A tick on a goal that was not met";

        client.WaitForKey("TID_RESULT_DEFEAT");
        EXPECT_FALSE(TheAdviceSpeaksOfARing());
        client.CheckScreen("campaign-defeat-swarm");
    }
}
