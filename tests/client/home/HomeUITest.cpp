/*
 * Drives a simulated client through the home screen and checks paging, the hangar behind it, the
 * header and the blueprint and credit animations. Each test builds its own TestClient, brings it
 * to the home screen, in some cases after editing the player's save, then sends input or logic
 * messages and lets time pass before it reads the result. The singletons such as HomeUI::Instance
 * are read after that start. Page positions count from the combat page: 0 there, minus one
 * PageWidth at research, minus two at resources. Logic state changes with the request while the
 * shown numbers may lag behind, so how long a test runs between two checks matters.
 */
#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/RewardMessages.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "client/battle/ships/BattleshipModel.h"
#include "client/home/HomeUI.h"
#include "client/home/HomeUINavFooter.h"
#include "client/home/hangar/HomeUI3DWorld.h"
#include "client/home/hangar/HomeUIBackgroundObject.h"
#include "client/home/header/HomeUIHeader.h"
#include "client/home/header/PlayerMenuPopup.h"
#include "client/home/research/BlueprintsBar.h"
#include "client/home/research/ModuleBlueprintsItem.h"
#include "client/home/research/PageResearch.h"
#include "client/home/rewards/UIAnimatedElement.h"
#include "client/home/rewards/UIAnimatedElementModuleBlueprints.h"
#include "client/shell/Main.h"
#include "client/shell/ShellUtils.h"
#include "client/ui/GameUI.h"
#include "client/ui/widgets/Fillbar.h"
#include "engine/render/world/Sprite.h"
#include "support/client/TestClient.h"

namespace {

/// Drags across the top of the pages by a share of the screen's width.
void DragPages(TestClient& client, float share, double seconds) {
    // The stroke is centred on the screen: a share of 0.3 goes from 35% to 65% of the width, and
    // -0.2 from 60% to 40%. A positive share moves right and so pulls in the page before the
    // current one.
    const engine::Vec2 from = engine::Screen::Size() * engine::Vec2(0.5f - share / 2, 0.85f);
    client.Drag(from, from + engine::Vec2(engine::Screen::Size().x * share, 0), seconds);
    // Gives the pages time to come to rest after the release, so callers can compare final
    // positions.
    client.Run(1);
}

TEST(HomeUI, PagesByTapsDragsAndFlingsWithTheHangarFollowing) {
    TestClient client;
    client.StartAtHome();
    const HomeUI& home = *HomeUI::Instance;
    const HomeUI3DWorld& hangar = *HomeUI3DWorld::Instance;
    EXPECT_EQ(home.SelectedIdx(), HomeUI::kCombatPage);
    EXPECT_EQ(home.GetXPosNorm(), 0);
    EXPECT_TRUE(hangar.GetModel()->IsActive());
    client.CheckScreen("home");

    DragPages(client, 0.3f, 2);
    EXPECT_EQ(home.SelectedIdx(), HomeUI::kCombatPage) << "a slow, short drag falls back";
    DragPages(client, 0.7f, 3);
    EXPECT_EQ(home.SelectedIdx(), HomeUI::kResearchPage) << "a slow, long one ends on the nearest page";
    EXPECT_EQ(home.GetXPosNorm(), -home.PageWidth);
    // The camera follows the pages at a thousandth of their movement, starting from 0.7 when the
    // combat page is centred.
    EXPECT_NEAR(hangar.CameraPos.x, 0.7f - home.PageWidth / 1000, 0.01f);
    EXPECT_FALSE(hangar.GetModel()->IsActive());
    // Shorter than the 0.3 drag that fell back, but done in 0.1 seconds instead of 2, so speed
    // rather than distance turns the page.
    DragPages(client, -0.2f, 0.1);
    EXPECT_EQ(home.SelectedIdx(), HomeUI::kCombatPage) << "a fling turns one page";

    client.Tap("resourcesTab");
    client.Run(1);
    // The same length and speed as the fling that turned a page above, in the other direction, so
    // only the end of the row can stop it.
    DragPages(client, 0.2f, 0.1);
    EXPECT_EQ(home.SelectedIdx(), HomeUI::kResourcesPage) << "there is nothing before the first page";
    EXPECT_NEAR(home.GetXPosNorm(), -2 * home.PageWidth, 1);

    // One finger pulls the pages through a list, on which a second then makes a stroke of its own.
    client.Press({400, 500}, 0);
    // The first finger moves sideways, which takes hold of the pages, while the second moves
    // straight down. Releasing the first must end the hold even though another stroke came in
    // between, otherwise the tab could not bring the pages to exactly 0.
    client.MoveTo({300, 500}, 0);
    client.Drag({200, 400}, {200, 500}, 0.1, 1);
    client.Release(0);
    client.Tap("combatTab");
    client.Run(1);
    EXPECT_EQ(home.GetXPosNorm(), 0) << "the pages are still held";
}

// Two modules of the research page, and what the first already has.
constexpr int32_t kStarted = 2;
constexpr int32_t kFresh = 5;
constexpr int32_t kHeld = 3;
constexpr int32_t kGift = 2;

TEST(HomeUI, FliesInBlueprintsOnlyForAModuleThatAlreadyHadSome) {
    TestClient client;
    // The lambda edits the save before the home screen shows it, so the cards start out with these
    // counts.
    client.StartAtHome(Progress::Graduate, [](LogicHumanPlayerSaveDataT& player) {
        auto& statuses = player.TechManager->ModuleStatuses;
        // Any existing entries go first, so that each of the two modules ends up with exactly one
        // status.
        std::erase_if(statuses, [](const auto& status) { return status->Key == kStarted || status->Key == kFresh; });
        for (const auto& [module, blueprints] : {std::pair{kStarted, kHeld}, std::pair{kFresh, 0}}) {
            auto& status = *statuses.emplace_back(std::make_unique<LogicModuleStatusSaveDataT>());
            status.Key = module;
            status.BlueprintsCollected = blueprints;
            status.UpgradeLevelUnlocked = 0;
        }
        // Turns the first two offers into free, unclaimed blueprint gifts, one for each module, so
        // claiming them depends on no currency.
        for (const int32_t offer : {0, 1}) {
            LogicShopOfferSaveDataT& gift = *player.ShopManager->Offers.at(static_cast<size_t>(offer));
            gift.RewardType = static_cast<int32_t>(ShopRewardType::Blueprints);
            gift.ReferencedDataIndex = offer == 0 ? kStarted : kFresh;
            gift.RewardAmount = kGift;
            gift.Price = 0;
            gift.PriceIsPC = false;
            gift.OfferPurchased = false;
        }
    });

    // A message left at its defaults claims offer 0, the one for kStarted; the second claim below
    // sets its index.
    client.Request(LogicMessageClaimDailyOffer());
    // The player's data already holds 3 + 2 = 5 here, while the card must go on showing 3 until
    // the animation lands.
    ASSERT_EQ(LocalPlayer().TechManager->GetBlueprintsForModule(kStarted), kHeld + kGift);
    EXPECT_EQ(client.CountOf<UIAnimatedElementModuleBlueprints>(), 1u);
    const ModuleBlueprintsItem& card = *HomeUI::Instance->ResearchPage->FindModuleItem(kStarted);
    EXPECT_EQ(client.TextOf(card.BPBar->CurrentBlueprints), std::to_string(kHeld)) << "the gain is still on its way";
    client.Run(5);
    EXPECT_EQ(client.CountOf<UIAnimatedElementModuleBlueprints>(), 0u);
    EXPECT_EQ(client.TextOf(card.BPBar->CurrentBlueprints), std::to_string(kHeld + kGift));

    LogicMessageClaimDailyOffer second;
    second.OfferIdx = 1;
    client.Request(second);
    ASSERT_EQ(LocalPlayer().TechManager->GetBlueprintsForModule(kFresh), kGift);
    EXPECT_EQ(client.CountOf<UIAnimatedElementModuleBlueprints>(), 0u) << "a first blueprint has no count to add to";
}

TEST(HomeUIBackgroundObject, FadesOutWithinAQuarterSecondOffItsPages) {
    TestClient client;
    client.StartAtHome();
    const auto scenery = HomeUI3DWorld::Instance->GetNode().GetAllInChildren<HomeUIBackgroundObject>();
    // Objects with an empty page list are passed over, since the test needs one that is tied to a
    // page.
    const auto dock = std::ranges::find_if(scenery, [](const auto& object) { return !object->FadeInPages.empty(); });
    ASSERT_NE(dock, scenery.end());
    ASSERT_THAT((*dock)->FadeInPages, testing::ElementsAre(HomeUI::kCombatPage));
    // A reference, so each check below reads the sprite's current alpha and not a copy taken here.
    const float& alpha = (*dock)->Get<engine::Sprite>()->Color.a;
    EXPECT_EQ(alpha, 1);

    client.Tap("researchTab");
    client.Run(0.1);
    // At four per second, 0.1 seconds takes alpha from 1 to about 0.6, which leaves room for frame
    // timing.
    EXPECT_GT(alpha, 0.4f) << "it fades, four times over a second";
    client.Run(0.2);
    // 0.3 seconds in all would take off 1.2, so an exact 0 also shows that the fade stops at its
    // limit. The way back checks the same at 1.
    EXPECT_EQ(alpha, 0);
    client.Tap("combatTab");
    client.Run(0.3);
    EXPECT_EQ(alpha, 1);
}

// The press that closes the menu under the player's name is used up: it turns no page and presses nothing on this one.
TEST(HomeUI, APressBesideThePlayerMenuClosesItAndPressesNothingElse) {
    TestClient client;
    client.StartAtHome();
    client.Resize(TestClient::kLandscape);
    client.Settle();
    const HomeUI& home = *HomeUI::Instance;
    for (const std::string beside : {"eventsTab", "resourcesTab", "previousPage"}) {
        SCOPED_TRACE(beside);
        client.Tap("Header/player");
        client.Settle();
        // Without this the count of 0 below would also pass if the menu had never opened.
        ASSERT_EQ(client.CountOf<PlayerMenuPopup>(), 1u);
        // Aims at a point and not at the element, because the open menu lies over it.
        client.TapAt(client.PointOf(beside));
        client.Settle();
        EXPECT_EQ(client.CountOf<PlayerMenuPopup>(), 0u);
        EXPECT_EQ(home.SelectedIdx(), HomeUI::kCombatPage);
    }
    // Repeats a press from the loop with no menu open, which shows that the point does reach the
    // tab and that the menu was what held it back.
    client.TapAt(client.PointOf("eventsTab"));
    client.Settle();
    EXPECT_EQ(home.SelectedIdx(), HomeUI::kEventsPage) << "Once the menu has gone, the tab takes a tap";
}

TEST(HomeUI, KeepsItsPageAndRearrangesTheHeaderWhenTheScreenTurns) {
    TestClient client;
    client.StartAtHome(Progress::Graduate);
    const HomeUI& home = *HomeUI::Instance;
    // Copied by value, so it keeps the portrait layout for the comparison after the screen has
    // turned twice.
    const engine::Rect creditsInPortrait = home.Header->CreditsArea->WorldRect();
    client.CheckScreen("home_graduate");

    client.Resize(TestClient::kLandscape);
    client.Run(1);
    EXPECT_EQ(home.GetXPosNorm(), 0);
    EXPECT_EQ(home.Footer->ButtonsStripArea->Width(), 1080);
    EXPECT_GT(home.Header->CreditsArea->WorldRect().x, 0.8f * TestClient::kLandscape.x);
    client.CheckScreen("home_landscape");
    client.Tap("previousPage");
    client.Run(1);
    EXPECT_EQ(home.SelectedIdx(), HomeUI::kResearchPage);
    client.CheckScreen("home_landscape_research");

    client.Resize(TestClient::kPortrait);
    client.Run(1);
    // PageWidth is read again after the turn, so the position must fit the current width and not
    // the one in landscape.
    EXPECT_EQ(home.GetXPosNorm(), -home.PageWidth);
    EXPECT_NEAR(home.Pages[HomeUI::kResearchPage]->WorldRect().x, 0, 1);
    EXPECT_EQ(home.Header->CreditsArea->WorldRect(), creditsInPortrait);
}

TEST(HomeUIHeader, ShowsProgressAndOpensItsPopups) {
    TestClient client;
    client.StartAtHome(Progress::Graduate, [](LogicHumanPlayerSaveDataT& player) {
        // Gives 2.75 levels. The two bars each cover half a level, so the remaining 0.75 fills the
        // first and half of the second. Multiplying before dividing keeps the fraction in integer
        // arithmetic.
        player.Xp = Tables().Globals.XPPerLevel * 11 / 4;
        player.InfluenceRewardClaimed = 0;
        const auto& track = Tables().m_lstZoneProgression;
        // A quarter of the way from the first zone's amount to the second's: with 100 and 200 this
        // gives 500 / 4 = 125, hence the fill of 0.25 below.
        player.ShipManager->OwnedShips[0]->ShipInfluence =
            (3 * track[0].InfluenceAmount + track[1].InfluenceAmount) / 4;
    });
    const HomeUIHeader& header = *HomeUI::Instance->Header;
    EXPECT_EQ(header.ProgressToNextLevel[0]->FillAmount, 1);
    EXPECT_NEAR(header.ProgressToNextLevel[1]->FillAmount, 0.5f, 0.03f);
    EXPECT_NEAR(header.ZoneProgressFillbar->GetFillAmount(), 0.25f, 0.05f);
    EXPECT_FALSE(header.ZoneRewardReadyIndicator->IsActive());

    client.Tap(header.PlayerMenuRoot);
    client.Settle();
    client.CheckScreen("home_player_menu");
    // The menu lies over the name now, as over everything beside it.
    client.TapAt(client.PointOf(header.PlayerMenuRoot));
    client.Settle();
    EXPECT_THAT(GameUI::Instance->Popups, testing::IsEmpty()) << "a second tap closes it";

    client.Tap(header.CreditsArea);
    client.Settle();
    client.CheckScreen("home_credits_popup");
    client.TapKey("TID_GET_CREDITS");
    client.Settle();
    EXPECT_EQ(HomeUI::Instance->SelectedIdx(), HomeUI::kResourcesPage);

    client.Tap("combatTab");
    // 90 seconds are shown as whole minutes, rounded down, so the label still reads "1m" after the
    // second that runs next.
    Main::RefreshMaintenance(true, 90);
    client.Run(1);
    client.Tap(client.WaitForText(Loc("TID_LABEL_SERVER_MAINTENANCE", "1m")));
    client.WaitForKey("TID_MAINTENANCE_POPUP");
    client.Settle();
    client.CheckScreen("home_maintenance");
}

TEST(HomeUIHeader, CountsSpendingDownAtOnceAndAGainUpAsItLands) {
    TestClient client;
    client.StartAtHome();
    const HomeUIHeader& header = *HomeUI::Instance->Header;
    const int32_t creditsBefore = LocalPlayer().StoredCredits();

    client.Request(LogicMessagePurchaseCredits());
    ASSERT_GT(LocalPlayer().StoredCredits(), creditsBefore);
    client.Run(0.5);
    // The price leaves the premium counter at once, while the credits counter keeps its old value
    // until the icons arrive.
    EXPECT_EQ(client.TextOf(header.NumCrystals), ShellUtils::FormatPriceForDisplay(LocalPlayer().PremiumCurrency()));
    EXPECT_EQ(client.TextOf(header.NumCredits), ShellUtils::FormatPriceForDisplay(creditsBefore));
    // The icons hang under GameUI's topmost root and not under the home screen, so they can
    // outlive it, which the last part of this test relies on.
    EXPECT_EQ(GameUI::Instance->TopmostUIRoot->GetAllInChildren<UIAnimatedElement>().size(), 12u);

    client.Run(3);
    EXPECT_EQ(client.TextOf(header.NumCredits), ShellUtils::FormatPriceForDisplay(LocalPlayer().StoredCredits()));

    // Icons that are still flying when the home screen goes must not reach for it.
    client.Request(LogicMessagePurchaseCredits());
    GameUI::Instance->UnloadHomeUI();
    // Longer than the 3 seconds that sufficed for landing above, so the flights end while there is
    // no home screen.
    client.Run(4);
    GameUI::Instance->LoadHomeUI();
    client.Settle();
    // Goes through HomeUI::Instance again, because the header reference taken at the start belongs
    // to the screen that was unloaded.
    EXPECT_EQ(client.TextOf(HomeUI::Instance->Header->NumCredits),
              ShellUtils::FormatPriceForDisplay(LocalPlayer().StoredCredits()));
}

} // namespace
