#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "client/battle/results/CampaignMatchEndedScreen.h"
#include "client/home/HomeUI.h"
#include "client/home/HomeUINavFooter.h"
#include "client/home/combat/CombatCampaignNode.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/influence/ZoneProgressionScreen.h"
#include "client/home/rewards/RPAwardedIndicator.h"
#include "client/home/rewards/RPBar.h"
#include "client/home/rewards/UIAnimatedElement.h"
#include "client/shell/Game.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/widgets/GameButton.h"
#include "engine/ui/Text.h"
#include "support/client/BattleClient.h"

namespace {

/// The campaign's fourth and fifth levels, each of which pays a full bar of research points on its first win.
constexpr int32_t kFourth = 3;
/// The third, which has a quit button.
constexpr int32_t kRingLevel = 2;
constexpr int32_t kFifth = 4;

const std::string& CollectFirst() {
    static const std::string text = Loc("TID_COMBAT_FAIL_MUST_COLLECT_RP_REWARD");
    return text;
}

/// A newcomer who has beaten the levels before `node`, with or without a full bar of research points. Research pays
/// him crystals next, which open nothing that covers the screen.
ServerProcess::PlayerEdit BeforeLevel(int32_t node, bool isBarFull) {
    return [=](LogicHumanPlayerSaveDataT& player) {
        player.NameSet = false;
        player.Campaign->UnlockedLevel = node;
        player.TechManager->Rp = isBarFull ? Tables().Globals.RPCapacity : 0;
        LogicRewardSaveDataT& next = *player.TechManager->NextRPRewards.at(0);
        next.RewardType = static_cast<int32_t>(LogicReward::_RewardType::Crystals);
        next.RewardAmt = 15;
        next.RewardDataRef = -1;
    };
}

PageCombat& CombatPage() {
    return *HomeUI::Instance->CombatPage;
}

CampaignMatchEndedScreen& EndScreen() {
    return *CampaignMatchEndedScreen::Instance;
}

/// None before the bar has first been shown.
int ShownResearchPoints() {
    const std::string& shown = EndScreen().RewardsBar->RPProgress->Value;
    return shown.empty() ? 0 : std::stoi(shown);
}

bool OffersCollect() {
    return CampaignMatchEndedScreen::Instance && EndScreen().RewardsBar->CollectRewardGlow->IsActiveInHierarchy();
}

bool IsCounting() {
    const auto indicator = engine::Scene::Current().Root().GetInChildren<RPAwardedIndicator>();
    return indicator && indicator->Amount->Value != "+ " + std::to_string(indicator->RPToAward);
}

bool IconsFly() {
    return engine::Scene::Current().Root().GetInChildren<UIAnimatedElement>() != nullptr;
}

/// From the home screen, by the battle button, through a won level to its end screen.
void WinTheNextLevel(BattleClient& client) {
    client.Tap(CombatPage().StartBattleButton);
    client.WaitForBar();
    client.PlayByHand();
    ASSERT_TRUE(client.Level().client_SPSuccess) << "the level was lost";
    client.WaitUntil([] { return CampaignMatchEndedScreen::Instance != nullptr; }, 30);
}

class ACampaignReward : public testing::TestWithParam<glm::ivec2> {};

struct Moment {
    std::string Name;
    std::function<bool()> IsNow;
    bool OffersCollect;
};

// Continue leaves only once the reward that the level has earned can be collected on the screen.
TEST_P(ACampaignReward, ContinueDuringTheCountUpShowsTheCollectFirst) {
    const std::vector<Moment> moments = {
        {"as the screen comes", [] { return true; }, false},
        {"while the award counts", IsCounting, false},
        {"while the points fly", IconsFly, false},
        {"while the bar counts", [] { return !IconsFly() && ShownResearchPoints() > 0 && !OffersCollect(); }, false},
        {"once Collect shows", OffersCollect, true},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.Name);
        BattleClient client(GetParam());
        client.StartAtHome(Progress::Graduate, BeforeLevel(kFourth, false));
        ASSERT_NO_FATAL_FAILURE(WinTheNextLevel(client));
        client.WaitUntil(moment.IsNow, 15);
        ASSERT_EQ(OffersCollect(), moment.OffersCollect);

        client.Tap(EndScreen().ExitButton);
        if (!moment.OffersCollect) {
            client.Run(0.5);
            ASSERT_TRUE(OffersCollect()) << "the reward is not offered at once";
            EXPECT_EQ(ShownResearchPoints(), Tables().Globals.RPCapacity);
            client.CheckScreen("campaign_reward_offered");
            client.Tap(EndScreen().ExitButton);
        }
        client.WaitForHome();
        EXPECT_TRUE(HomeUI::Instance->Footer->ResearchNotification->IsActive());
    }
}

// A second tap that follows the first as closely as a player's double tap still finds the Collect.
TEST_P(ACampaignReward, ADoubleTapOnContinueStillShowsTheCollect) {
    BattleClient client(GetParam());
    client.StartAtHome(Progress::Graduate, BeforeLevel(kFourth, false));
    ASSERT_NO_FATAL_FAILURE(WinTheNextLevel(client));
    client.WaitUntil(IconsFly, 15);
    client.Tap(EndScreen().ExitButton);
    client.Run(0.15);
    client.Tap(EndScreen().ExitButton);
    client.Run(1.5);
    EXPECT_TRUE(OffersCollect()) << "The second tap went home";
    EXPECT_FALSE(HomeUI::Instance);
}

// Only a win pays research points: a defeat, whatever the bar holds, offers no reward and Continue leaves at once.
TEST_P(ACampaignReward, ALostLevelLeavesAtOnceOnAFullBar) {
    BattleClient client(GetParam());
    client.StartAtHome(Progress::Graduate, BeforeLevel(kRingLevel, true));
    client.EnterCampaignLevel(kRingLevel);
    client.Tap(client.Hud().QuitLevelButton);
    client.WaitForKey("TID_QUIT_MATCH_CONFIRM");
    client.Settle();
    client.Tap(client.Find<DialogFrame>().OKButton);
    client.WaitForKey("TID_RESULT_DEFEAT");
    client.Settle();
    client.Tap(EndScreen().ExitButton);
    EXPECT_FALSE(EndScreen().RewardsBar->IsActive()) << "A bar over the advice of a defeat";
    client.WaitForHome();
}

// The next level is not started on a full bar, by either of the buttons that start it; once the reward is collected,
// its win brings its own.
TEST_P(ACampaignReward, AFullBarIsCollectedBeforeTheNextLevel) {
    BattleClient client(GetParam());
    client.StartAtHome(Progress::Graduate, BeforeLevel(kFifth, true));
    const auto expectAskedToCollect = [&](const std::string& button) {
        SCOPED_TRACE(button);
        client.WaitForText(CollectFirst());
        client.Settle();
        EXPECT_EQ(Game::CurrentLevel(), nullptr);
        EXPECT_EQ(HomeUI::Instance->SelectedIdx(), HomeUI::kResearchPage);
        EXPECT_FALSE(ZoneProgressionScreen::Instance);
        client.CheckScreen("campaign_collect_first");
        client.Run(5);
        client.Tap("combatTab");
        client.Settle();
    };

    client.Tap(CombatPage().StartBattleButton);
    expectAskedToCollect("the battle button");

    client.Tap("zoneProgress");
    client.Run(2);
    const auto nodes = engine::Scene::Current().Root().GetAllInChildren<CombatCampaignNode>();
    client.Tap(*std::ranges::find(nodes, kFifth, [](const auto& node) { return node->NodeIdx; }));
    expectAskedToCollect("the track's node");

    client.Tap("researchTab");
    client.Run(1);
    client.Tap(RPBar::Instance->RewardsArea);
    client.Settle();
    ASSERT_EQ(LocalPlayer().TechManager->RP, 0);
    client.Tap("combatTab");
    client.Run(1);
    ASSERT_NO_FATAL_FAILURE(WinTheNextLevel(client));
    client.WaitUntil(OffersCollect, 15);
    EXPECT_EQ(LocalPlayer().TechManager->RP, Tables().Globals.RPCapacity);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ACampaignReward, testing::Values(TestClient::kPortrait, TestClient::kLandscape),
                         [](const auto& size) { return size.param.x < size.param.y ? "Portrait" : "Landscape"; });

} // namespace
