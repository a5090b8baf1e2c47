#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/data/LogicReward.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "client/battle/hud/LevelUI.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/MatchmakingPanel.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/modules/ModuleUnlockedOverlay.h"
#include "client/home/research/ModuleBlueprintsItem.h"
#include "client/home/research/PageResearch.h"
#include "client/home/resources/ArtifactRewardsPopup.h"
#include "client/home/resources/BuyArtifactItem.h"
#include "client/home/resources/DailyDealItem.h"
#include "client/home/resources/PageResources.h"
#include "client/home/rewards/RPBar.h"
#include "client/home/ships/ShipOverlays.h"
#include "client/ui/aids/TapShield.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/widgets/GameButton.h"
#include "engine/Prelude.h"
#include "engine/ui/HitTest.h"
#include "support/client/BattleClient.h"
#include "support/client/TestClient.h"
#include "support/logic/ShippedTables.h"

// A screen that closes on a tap anywhere keeps the taps meant for it from the buttons beneath it: the one that closes
// it, one that comes just after it has ended by itself, and a second one while it fades.
namespace {

constexpr int32_t kWaspWing = 0;
constexpr int32_t kSentry = 2;
constexpr int32_t kDartVolley = 4;
constexpr int32_t kFlakBurst = 13;
/// As the home screen and the research-points bar show a discovery.
constexpr double kRevealSeconds = 5;
/// Well within the time in which a finger already on its way lands.
constexpr double kLateTap = 0.15;

bool IsMatchmaking(const TestClient& client) {
    return client.CountOf<MatchmakingPanel>() > 0;
}

/// Counts the clicks of the button that a tap at the point reaches now.
std::function<int()> CountClicksAt(engine::Vec2 point) {
    const auto clicks = std::make_shared<int>(0);
    const auto node = engine::FindHandler<engine::ClickHandler>(engine::HitTest(point).target);
    if (const auto button = node ? node->Get<engine::Button>() : nullptr) {
        button->OnClick.Add(button.Get(), [clicks] { ++*clicks; });
    }
    return [clicks] { return *clicks; };
}

/// Whatever a press on the pages beneath a reveal does: a question, matchmaking, or a card's Info and Install.
std::string WhatWasPressed(const TestClient& client, const std::function<int()>& clicks) {
    if (clicks() > 0) {
        return "the button beneath";
    }
    if (client.CountOf<DialogFrame>() > 0) {
        return "a dialog";
    }
    if (IsMatchmaking(client)) {
        return "BATTLE";
    }
    if (client.Shows(Loc("TID_MODULE_EQUIP"))) {
        return "a module card";
    }
    return "";
}

/// Lets what a tap closed go, with the shield that it left.
void WaitUntilGone(TestClient& client) {
    client.WaitUntil([&] { return client.CountOf<ModuleUnlockedOverlay>() + client.CountOf<ShipOverlay>() == 0; });
    client.Run(TapShield::Seconds + 0.1);
}

/// A full-screen notice that closes on a tap anywhere and also ends by itself, and the node in its middle.
struct Reveal {
    const char* name;
    std::function<void()> show;
    const char* middle;
};

const Reveal kModuleReveal{
    "module", [] { ModuleUnlockedOverlay::CreateForModule(Tables().m_lstModuleData[kSentry], kRevealSeconds); },
    "ModuleUnlockedOverlay/module"};
const Reveal kShipReveal{"ship",
                         [] { BattleshipUnlockedOverlay::CreateForShip(Tables().GetShipByIndex(1), kRevealSeconds); },
                         "BattleshipUnlockedOverlay/ship"};

/// Shows a reveal at every moment of its life that a player may tap it, and taps it there at each point where a
/// player may: its middle, over the button below, and over "Tap to continue". None of those taps reaches the page.
void TapRevealsEverywhere(TestClient& client, const std::string& page, engine::Vec2 buttonBelow,
                          const Reveal& reveal = kModuleReveal) {
    const struct {
        const char* name;
        double seconds;
    } moments[] = {
        {"early", 0.3},
        {"just before its end", kRevealSeconds - 0.1},
        {"just after its end", kRevealSeconds + 0.2},
        {"once it has faded away", kRevealSeconds + TapShield::FadeSeconds + 0.15},
    };
    reveal.show();
    client.Step();
    const std::pair<const char*, engine::Vec2> points[] = {
        {"middle", client.PointOf(reveal.middle)},
        {"button below", buttonBelow},
        {"Tap to continue", client.PointOf(client.WaitForKey("TID_TAP_TO_CONTINUE"))},
    };
    client.TapAt(points[0].second);
    WaitUntilGone(client);

    for (const auto& moment : moments) {
        for (const auto& [place, point] : points) {
            const auto clicks = CountClicksAt(point);
            reveal.show();
            client.Run(moment.seconds);
            client.TapAt(point);
            client.Settle();
            EXPECT_EQ(WhatWasPressed(client, clicks), "") << "A tap " << moment.name << " on the " << place << " of a "
                                                          << reveal.name << " reveal over the " << page << " page";
            WaitUntilGone(client);
        }
    }
}

void OfferTheFirstBlueprint(LogicHumanPlayerSaveDataT& player, size_t offer, int32_t module) {
    std::erase_if(player.TechManager->ModuleStatuses, [&](const auto& status) { return status->Key == module; });
    LogicShopOfferSaveDataT& deal = *player.ShopManager->Offers.at(offer);
    deal.RewardType = static_cast<int32_t>(ShopRewardType::Blueprints);
    deal.ReferencedDataIndex = module;
    deal.RewardAmount = 1;
    deal.Price = 1;
    deal.PriceIsPC = false;
    deal.OfferPurchased = false;
}

TEST(TapToContinue, AModuleRevealKeepsItsTapsFromTheBattleButton) {
    TestClient client;
    client.StartAtHome(Progress::Graduate);
    const engine::Vec2 battle = client.PointOf(HomeUI::Instance->CombatPage->StartBattleButton);

    ModuleUnlockedOverlay::CreateForModule(Tables().m_lstModuleData[kSentry], 5);
    client.Run(1);
    client.TapAt(battle);
    EXPECT_EQ(client.CountOf<ModuleUnlockedOverlay>(), 0u);
    client.Run(kLateTap);
    client.TapAt(battle);
    client.Settle();
    EXPECT_FALSE(IsMatchmaking(client)) << "A second tap on the closing reveal pressed BATTLE";

    ModuleUnlockedOverlay::CreateForModule(Tables().m_lstModuleData[kSentry], 1);
    client.WaitUntil([&] { return client.CountOf<ModuleUnlockedOverlay>() == 0; });
    client.Run(kLateTap);
    client.TapAt(battle);
    client.Settle();
    EXPECT_FALSE(IsMatchmaking(client)) << "A tap that came as the reveal ended by itself pressed BATTLE";

    client.Run(TapShield::Seconds);
    client.TapAt(battle);
    client.Settle();
    EXPECT_TRUE(IsMatchmaking(client)) << "BATTLE stays shut once the reveal is long gone";
}

TEST(TapToContinue, AnOpenedArtifactKeepsItsTapsFromTheShopBeneathIt) {
    TestClient client;
    client.StartAtHome(Progress::Veteran);
    client.TapAndSettle("resourcesTab");
    const auto& vault = *client.Find<PageResources>().BuyArtifactsContainer->GetInChildren<BuyArtifactItem>();
    client.TapAndSettle(vault);
    client.Tap("ArtifactInfoDialog/buy");
    client.WaitUntil([] { return ArtifactRewardsPopup::Instance != nullptr; });
    client.Run(4);
    ASSERT_EQ(client.CountOf<DialogFrame>(), 0u);

    const engine::Vec2 underneath = client.PointOf(vault);
    client.TapAt(underneath);
    client.Run(kLateTap);
    client.TapAt(underneath);
    client.Settle();
    EXPECT_FALSE(ArtifactRewardsPopup::Instance);
    EXPECT_EQ(client.CountOf<DialogFrame>(), 0u) << "A second tap on the fading rewards opened the artifact beneath";
}

TEST(TapToContinue, NoTapOnAModuleRevealReachesThePageBeneathIt) {
    const struct {
        const char* page;
        const char* tab;
        std::function<engine::Vec2(TestClient&)> buttonBelow;
    } pages[] = {
        {"combat", nullptr,
         [](TestClient& client) { return client.PointOf(HomeUI::Instance->CombatPage->StartBattleButton); }},
        {"resources", "resourcesTab",
         [](TestClient& client) { return client.PointOf(client.Find<PageResources>().GetOfferByIndex(5)); }},
        {"research", "researchTab",
         [](TestClient& client) { return client.PointOf(*client.Find<PageResearch>().FindModuleItem(kWaspWing)); }},
    };
    for (const auto& each : pages) {
        TestClient client;
        client.StartAtHome(Progress::Graduate);
        if (each.tab) {
            client.TapAndSettle(each.tab);
        } else {
            TapRevealsEverywhere(client, each.page, each.buttonBelow(client), kShipReveal);
        }
        TapRevealsEverywhere(client, each.page, each.buttonBelow(client));

        // The same tap reaches the button once no reveal is there.
        const auto clicks = CountClicksAt(each.buttonBelow(client));
        client.TapAt(each.buttonBelow(client));
        EXPECT_EQ(clicks(), 1) << each.page;
    }
}

// The two ways by which players met a reveal: a daily offer, and the research points' reward. They tapped it as
// they had read it, when it had just ended by itself.
TEST(TapToContinue, ARevealThatEndsByItselfStillTakesTheTapThatWasMeantForIt) {
    TestClient client;
    client.StartAtHome(Progress::Graduate, [](LogicHumanPlayerSaveDataT& player) {
        OfferTheFirstBlueprint(player, 4, kDartVolley);
        player.TechManager->Rp = Tables().Globals.RPCapacity;
        LogicRewardSaveDataT& reward = *player.TechManager->NextRPRewards.at(0);
        reward.RewardType = static_cast<int32_t>(LogicReward::_RewardType::Module);
        reward.RewardAmt = 1;
        reward.RewardDataRef = kFlakBurst;
        std::erase_if(player.TechManager->ModuleStatuses, [](const auto& status) { return status->Key == kFlakBurst; });
    });
    const auto tapLate = [&](engine::Vec2 point) {
        const auto clicks = CountClicksAt(point);
        client.WaitUntil([&] { return client.CountOf<ModuleUnlockedOverlay>() > 0; });
        client.Run(kRevealSeconds + TapShield::FadeSeconds);
        client.TapAt(point);
        client.Settle();
        return WhatWasPressed(client, clicks);
    };

    client.TapAndSettle("resourcesTab");
    const auto& offers = client.Find<PageResources>();
    client.TapAndSettle(offers.GetOfferByIndex(4));
    client.Tap("buyWithCredits");
    EXPECT_EQ(tapLate(client.PointOf(offers.GetOfferByIndex(5))), "") << "Buying Dart Volley";
    WaitUntilGone(client);

    client.TapAndSettle("researchTab");
    client.WaitForKey("TID_RESEARCH_COLLECT");
    client.Settle();
    client.Tap(RPBar::Instance->RewardsArea);
    EXPECT_EQ(tapLate(client.PointOf(*client.Find<PageResearch>().FindModuleItem(kWaspWing))), "")
        << "Collecting the research points' reward";
}

TEST(TapToContinue, APressOnARevealThatIsLetGoAfterItHasGonePressesNothing) {
    TestClient client;
    client.StartAtHome(Progress::Graduate);
    const engine::Vec2 battle = client.PointOf(HomeUI::Instance->CombatPage->StartBattleButton);
    for (const double held : {0.3, 1.5}) {
        ModuleUnlockedOverlay::CreateForModule(Tables().m_lstModuleData[kSentry], kRevealSeconds);
        client.Run(kRevealSeconds - 0.1);
        client.Press(battle);
        client.Run(held);
        client.Release();
        client.Settle();
        EXPECT_FALSE(IsMatchmaking(client)) << "Let go " << held << " s after it";
        WaitUntilGone(client);
    }
}

// After the first campaign level, the reveal of its module comes over the end screen and stays while the home screen
// comes up beneath it, with the button of the next level where the reveal's middle is.
TEST(TapToContinue, TheRevealAfterTheFirstLevelKeepsALateTapFromTheNextLevel) {
    BattleClient client;
    client.StartAsNewAccount();
    client.FollowLesson("TID_T1_WASP_PROMPT", 2);
    client.FollowLesson("TID_T1_BULWARK_PROMPT", 1);
    client.FollowLesson("TID_T1_DEPLOY_FIGHTERS", 5);
    client.PlayByHand();
    client.WaitFor("rewardsBar/ready", 20);
    client.Tap(RPBar::Instance->RewardsArea);
    client.WaitUntil([&] { return client.CountOf<ModuleUnlockedOverlay>() > 0; });
    const double shown = engine::Time::UnscaledNow();
    client.WaitForHome();
    ASSERT_EQ(client.CountOf<ModuleUnlockedOverlay>(), 1u) << "The home screen came up after the reveal had gone";

    const engine::Vec2 nextLevel = client.PointOf(HomeUI::Instance->CombatPage->StartBattleButton);
    client.Run(shown + kRevealSeconds + TapShield::FadeSeconds + 0.15 - engine::Time::UnscaledNow());
    client.TapAt(nextLevel);
    client.Run(3);
    EXPECT_TRUE(HomeUI::Instance) << "The tap started the next level";
    EXPECT_FALSE(LevelUI::Instance);
}

} // namespace
