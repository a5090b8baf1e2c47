/*
 * Plays the shop page of the home screen, with its offers, its credits for crystals and its
 * artifacts. A test opens the page through the fixture with a plain or edited player, taps its way
 * through purchases, and compares the balances with totals kept by hand beside each step. Several
 * tests also watch what open dialogs do when the server changes the shop beneath them.
 */
#include <chrono>
#include <string>

#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/RewardMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "client/home/HomeUI.h"
#include "client/home/resources/ArtifactDisplayItem.h"
#include "client/home/resources/ArtifactRewardsPopup.h"
#include "client/home/resources/BuyArtifactItem.h"
#include "client/home/resources/ConfirmDailyOfferDialog.h"
#include "client/home/resources/CreditPurchaseItem.h"
#include "client/home/resources/DailyDealItem.h"
#include "client/home/resources/PageResources.h"
#include "client/home/resources/SpendingDialogs.h"
#include "client/ui/GameUI.h"
#include "client/ui/NotificationItem.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "support/client/TestClient.h"

namespace {

// The places of the local server's offers.
constexpr int kGift = 0;
constexpr int kCreditsForCrystals = 1;
constexpr int kBlueprintsForCredits = 3;

// Returns a copy, so an offer read before a purchase keeps its old price and state. An index past
// the last offer throws.
LogicShopOffer Offer(int index) {
    return LocalPlayer().ShopManager->Offers().at(static_cast<size_t>(index));
}

class Resources : public testing::Test {
protected:
    void OpenPage(Progress progress, const ServerProcess::PlayerEdit& edit = {}) {
        client.StartAtHome(progress, edit);
        client.TapAndSettle("resourcesTab");
    }
    PageResources& Page() { return client.Find<PageResources>(); }

    TestClient client;
};

TEST_F(Resources, SellsOffersAndCreditsForGood) {
    OpenPage(Progress::Veteran);
    client.CheckScreenBothWays("resources");
    int32_t credits = LocalPlayer().StoredCredits();
    int32_t crystals = LocalPlayer().PremiumCurrency();

    // The gift may be credits or crystals, so the conditional below picks which of the two totals
    // to raise.
    EXPECT_TRUE(Page().IsFreeItemAvailable);
    (Offer(kGift).m_reward == ShopRewardType::Credits ? credits : crystals) += Offer(kGift).RewardAmount;
    client.TapAndSettle(Page().GetOfferByIndex(kGift));
    EXPECT_FALSE(Page().IsFreeItemAvailable);
    client.TapAndSettle(Page().GetOfferByIndex(kGift));
    EXPECT_TRUE(client.Shows(Loc("TID_OFFER_ALREADY_PURCHASED")));
    EXPECT_EQ(client.CountOf<NotificationItem>(), 1u) << "The server would have added a refusal of its own";

    // Read before the shop changes, since the sums below need the price that the dialog asked.
    const LogicShopOffer blueprints = Offer(kBlueprintsForCredits);
    const int32_t owned = LocalPlayer().TechManager->GetBlueprintsForModule(blueprints.ReferencedDataIndex);
    client.TapAndSettle(Page().GetOfferByIndex(kBlueprintsForCredits));
    client.CheckScreenBothWays("offer_confirm");
    // Another offer changes, and with it every card beneath the dialog.
    LogicMessageClaimDailyOffer other;
    // Bought with crystals while the dialog for the blueprints is open. That dialog must still buy
    // its own offer and not the one that changed.
    other.OfferIdx = kCreditsForCrystals;
    client.Request(other);
    client.TapAndSettle("buyWithCredits");
    credits += Offer(kCreditsForCrystals).RewardAmount - blueprints.Price;
    crystals -= Offer(kCreditsForCrystals).Price;
    client.Run(7);
    client.CheckScreen("resources_taken");

    client.TapAndSettle(client.Find<CreditPurchaseItem>());
    const LogicGlobals& globals = Tables().Globals;
    // The first credit pack on the page belongs to the first entry of this list, and its crystal
    // price is worked out from the amount.
    credits += globals.CRPurchaseRewards[0];
    crystals -= globals.GetNumPremiumCurrencyForCredits(globals.CRPurchaseRewards[0]);

    client.Restart();
    EXPECT_EQ(LocalPlayer().StoredCredits(), credits);
    EXPECT_EQ(LocalPlayer().PremiumCurrency(), crystals);
    EXPECT_EQ(LocalPlayer().TechManager->GetBlueprintsForModule(blueprints.ReferencedDataIndex),
              owned + blueprints.RewardAmount);
    EXPECT_TRUE(Offer(kBlueprintsForCredits).OfferPurchased);
}

TEST_F(Resources, CoversMissingCreditsOnlyWhileCrystalsLast) {
    OpenPage(Progress::Veteran, [](LogicHumanPlayerSaveDataT& player) {
        // One credit short with one crystal in hand, so covering the gap and buying the offer must
        // leave both balances at 0.
        player.StoredCredits = player.ShopManager->Offers.at(kBlueprintsForCredits)->Price - 1;
        player.PremiumCurrency = 1;
    });
    int spends = 0;
    // Asks for the whole balance. The callback has to run within the call itself, as no frame
    // passes before the check, and it only counts, so nothing is spent.
    GameUI::Instance->ConfirmCreditsSpend(LocalPlayer().StoredCredits(), [&] { ++spends; });
    EXPECT_EQ(spends, 1) << "Exactly enough needs no dialog";

    client.TapAndSettle(Page().GetOfferByIndex(kBlueprintsForCredits));
    client.TapAndSettle("buyWithCredits");
    EXPECT_EQ(BuyMissingResourcesDialog::Instance->PCCostText->Value, "1");
    client.CheckScreenBothWays("missing_credits");
    client.TapAndSettle("BuyMissingResourcesDialog/confirm");
    EXPECT_TRUE(Offer(kBlueprintsForCredits).OfferPurchased);
    EXPECT_EQ(LocalPlayer().StoredCredits(), 0);
    EXPECT_EQ(LocalPlayer().PremiumCurrency(), 0);
    EXPECT_EQ(client.CountOf<DialogFrame>(), 0u);

    // Both balances are 0 now, so covering the price of the next offer fails on the client, and
    // another dialog takes the place of this one.
    client.TapAndSettle(Page().GetOfferByIndex(kBlueprintsForCredits + 1));
    client.TapAndSettle("buyWithCredits");
    client.TapAndSettle("BuyMissingResourcesDialog/confirm");
    EXPECT_FALSE(BuyMissingResourcesDialog::Instance);
    EXPECT_EQ(client.CountOf<NotificationItem>(), 0u) << "The server would have refused";
    client.CheckScreenBothWays("missing_crystals");
    client.TapAndSettle("NotEnoughCrystalsDialog/confirm");
    client.Run(0.7);
    EXPECT_EQ(client.CountOf<DialogFrame>(), 0u);
    EXPECT_TRUE(Page().ScrollArea->IsItemVisible(Page().AddCrystalsHeader->SiblingIndex()));
    client.CheckScreen("resources_crystals");
}

TEST_F(Resources, ClosesTheDialogOfAnOfferThatWasRenewed) {
    // To a minute before the end of the server's day.
    client.Server.Advance(std::chrono::hours(12) - std::chrono::minutes(1));
    OpenPage(Progress::Veteran, [](LogicHumanPlayerSaveDataT& player) {
        player.StoredCredits = 0;
        // With no credits and a price of 1, the confirmation leads on to the dialog for missing
        // credits, and both are open when the day ends. The price also marks the old offer, for
        // the renewed one must cost something else.
        player.ShopManager->Offers.at(kBlueprintsForCredits)->Price = 1;
    });
    client.TapAndSettle(Page().GetOfferByIndex(kBlueprintsForCredits));
    client.TapAndSettle("buyWithCredits");
    EXPECT_EQ(client.CountOf<DialogFrame>(), 2u);

    // One second more than is left of the period, so the renewal falls within the skip.
    client.SkipTime(LogicTime::GetSecondsUntilFutureTimestamp(LocalPlayer().DailyPeriodTs()) + 1);
    // Stops the test if the offer still costs 1, because the checks after it would then not show
    // that a renewal closed the dialogs.
    ASSERT_NE(Offer(kBlueprintsForCredits).Price, 1);
    EXPECT_EQ(client.CountOf<DialogFrame>(), 0u);
    EXPECT_FALSE(Offer(kBlueprintsForCredits).OfferPurchased);
}

TEST_F(Resources, OpensEveryArtifactOnSale) {
    OpenPage(Progress::Veteran);
    int32_t credits = LocalPlayer().StoredCredits();
    // Matched with the artifacts by position, so the cards have to follow the table's order with
    // the unpriced artifacts left out. The count at the end finds a card too many.
    const auto cards = Page().BuyArtifactsContainer->GetAllInChildren<BuyArtifactItem>();
    size_t next = 0;
    for (const LogicArtifactData& artifact : Tables().m_lstArtifacts) {
        if (artifact.PurchaseCost == 0) {
            continue;
        }
        client.TapAndSettle(cards.at(next++));
        client.CheckScreenBothWays("artifact_info_" + artifact.Prefab);
        client.Tap("ArtifactInfoDialog/buy");
        credits += artifact.CRReward;
        client.WaitUntil([] { return ArtifactRewardsPopup::Instance != nullptr; });
        for (const int step : {1, 2, 3, 4}) {
            client.Run(0.55);
            client.CheckScreen(fmt::format("artifact_opening_{}_{}", artifact.Prefab, step));
        }
        const engine::Node& loot = *ArtifactRewardsPopup::Instance->GridContainer;
        // The items appear one after another, so the opening is over once the last is fully
        // opaque.
        client.WaitUntil([&] { return loot.Children().back()->Get<engine::CanvasGroup>()->Alpha == 1; }, 30);
        client.Settle();
        EXPECT_EQ(client.TextOf(*loot.Find("amount")), std::to_string(artifact.CRReward));
        client.CheckScreenBothWays("artifact_open_" + artifact.Prefab);
        client.TapAndSettle(ArtifactRewardsPopup::Instance);
        EXPECT_FALSE(ArtifactRewardsPopup::Instance);
    }
    EXPECT_EQ(next, cards.size());
    client.Restart();
    EXPECT_EQ(LocalPlayer().StoredCredits(), credits);
}

TEST_F(Resources, ItsDialogsOutliveAnUpdateThatReplacesTheShop) {
    OpenPage(Progress::Veteran);
    client.TapAndSettle(Page().BuyArtifactsContainer->GetInChildren<BuyArtifactItem>());
    GameUI::Instance->ConfirmCreditsSpend(
        1, [] {}, "Really?");
    // One crystal more than the player has makes this return false and open the third dialog.
    EXPECT_FALSE(GameUI::Instance->CheckForPremiumCurrencySpend(LocalPlayer().PremiumCurrency() + 1));
    client.Settle();
    ASSERT_EQ(client.CountOf<DialogFrame>(), 3u);

    LogicMessageClaimDailyOffer claim;
    claim.OfferIdx = kGift;
    client.Request(claim);
    EXPECT_FALSE(Page().IsFreeItemAvailable);
    // Escape closes one dialog at a time, so the count drops by one a press.
    for (const size_t left : {2, 1, 0}) {
        client.PressKey(engine::Key::Escape);
        client.Settle();
        EXPECT_EQ(client.CountOf<DialogFrame>(), left);
    }
}

TEST_F(Resources, ShowsItsOffersAsSoonAsItIsUnlocked) {
    // Without experience the page stays locked, whatever else the player has reached. While it is,
    // the free gift must not be announced.
    OpenPage(Progress::Graduate, [](LogicHumanPlayerSaveDataT& player) { player.Xp = 0; });
    EXPECT_TRUE(client.Shows(Loc("TID_RESOURCES_LOCKED", Tables().Globals.ResourcePageUnlockLvl)));
    EXPECT_FALSE(Page().IsFreeItemAvailable);
    client.TapAndSettle(client.Find<ArtifactDisplayItem>());
    client.CheckScreenBothWays("resources_locked");

    // Set on the client alone, at the exact point where the level is reached. The refresh is
    // called by hand, as no server update brings this change.
    LocalPlayer().XP = Tables().Globals.ResourcePageUnlockLvl * Tables().Globals.XPPerLevel;
    HomeUI::Instance->OnLocalPlayerRefreshed(PlayerSaveFields::Misc_Frequent);
    EXPECT_FALSE(Page().PageLockedObject->IsActive());
    EXPECT_TRUE(Page().GetOfferByIndex(kGift));
}

} // namespace
