/*
 * Runs the shop page: daily offers, artifacts and credit packs, or a lock with a teaser while the
 * player's level is too low. Each refresh of the player sets the lock first and, if the page is
 * open, brings the sections up to date. Daily cards are rebuilt when the offers change, while the
 * artifact and credit cards are made once. Update only renews the countdown, and the scroll
 * methods bring a section into view and play its highlight.
 */
#include "client/home/resources/PageResources.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/HomeUINavFooter.h"
#include "client/home/resources/ArtifactDisplayItem.h"
#include "client/home/resources/BuyArtifactItem.h"
#include "client/home/resources/ConfirmDailyOfferDialog.h"
#include "client/home/resources/CreditPurchaseItem.h"
#include "client/home/resources/DailyDealItem.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "client_lib/ClientUtils.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PageResources, ScrollArea, AddArtifactsHeader, AddCrystalsHeader, AddCreditsHeader, DailyDealPrefab,
                 DailyDealsContainer, BuyArtifactsContainer, HighlightCrystalsAreaAnimator,
                 HighlightArtifactsAreaAnimator, HighlightCreditsAreaAnimator, BuyArtifactPrefab, CRPurchaseItemPrefab,
                 BuyCreditsContainer, NextOfferRefreshTime, PageLockedObject, PageLockedText, TeaserPrefab,
                 TeaserContainer, ScrollToAddCredits, ScrollToAddCrystals, ScrollToAddArtifacts);

namespace {

constexpr float kSectionScrollSeconds = 0.25f;
constexpr float kSectionScrollMargin = -200;
/// The artifact that stands for a regular reward.
constexpr int32_t kTeaserArtifact = 1;

} // namespace

void PageResources::OnStarted() {
    // Passing all flags makes the first fill treat every field as changed, so the daily offers are
    // built if the page is open.
    OnLocalPlayerRefreshed(PlayerSaveFields::All);
    for (const auto& highlight :
         {HighlightCrystalsAreaAnimator, HighlightArtifactsAreaAnimator, HighlightCreditsAreaAnimator}) {
        highlight->Stop();
        // Highlights stay disabled until ScrollToSection plays one.
        highlight->SetEnabled(false);
    }
}

void PageResources::Update() {
    // The order matters: IsLocked reads the local player, so it is asked only once there is one.
    if (engine::Time::UnscaledNow() > m_refreshTimer && HasLocalPlayer() && !IsLocked()) {
        ShowTimeRemainingForNextOffer();
    }
}

bool PageResources::IsLocked() const {
    return LogicHumanPlayer::GetOneBasedXPLevel(LocalPlayer().XP) < Tables().Globals.ResourcePageUnlockLvl;
}

void PageResources::OnLocalPlayerRefreshed(PlayerSaveFields dirtyFlags) {
    // Has to be read before ShowLock, which overwrites the state of this object.
    const bool wasLocked = PageLockedObject->IsActive();
    ShowLock(IsLocked());
    if (IsLocked()) {
        IsFreeItemAvailable = false;
        return;
    }

    // The update that unlocks the page need not carry the offers, which arrived while it was locked.
    if (wasLocked || HasAny(dirtyFlags, PlayerSaveFields::ShopManager)) {
        RefreshDailyDealsArea();
    }
    ShowTimeRemainingForNextOffer();
    CreateBuyArtifactsArea();
    CreateBuyCreditsArea();

    const std::vector<LogicShopOffer>& offers = LocalPlayer().ShopManager->Offers();
    // Only the first offer counts, and only whether it was purchased; its price is not looked at.
    IsFreeItemAvailable = !offers.empty() && !offers.front().OfferPurchased;
}

void PageResources::ShowLock(bool locked) {
    PageLockedObject->SetActive(locked);
    ScrollArea->SetActive(!locked);
    HomeUI::Instance->Footer->SetPageLocked(HomeUI::kResourcesPage, locked);
    if (!locked) {
        TeaserContainer->DestroyChildren();
        return;
    }
    PageLockedText->SetText(Loc("TID_RESOURCES_LOCKED", Tables().Globals.ResourcePageUnlockLvl));
    // Refreshes that find the page still locked keep the teaser that is there instead of stacking
    // another.
    if (TeaserContainer->ChildCount() == 0) {
        const auto teaser = engine::Instantiate<ArtifactDisplayItem>(TeaserPrefab, TeaserContainer);
        teaser->SetArtifactToRender(Tables().m_lstArtifacts[kTeaserArtifact]);
    }
}

void PageResources::RefreshDailyDealsArea() {
    // Cards and list are emptied together, so that entry i of the list stays the card of offer i.
    m_lstDeals.clear();
    DailyDealsContainer->DestroyChildren();
    for (const LogicShopOffer& offer : LocalPlayer().ShopManager->Offers()) {
        const auto deal = engine::Instantiate<DailyDealItem>(DailyDealPrefab, DailyDealsContainer);
        // The size before the push is the card's index: the first card gets 0, the second 1.
        deal->SetDeal(offer, static_cast<int>(m_lstDeals.size()));
        m_lstDeals.push_back(deal);
    }
    // An open dialog claims by index into the list just rebuilt, so it must check that its offer
    // still stands there.
    if (const auto dialog = ConfirmDailyOfferDialog::Instance) {
        dialog->CloseIfOfferChanged();
    }
}

engine::Handle<DailyDealItem> PageResources::GetOfferByIndex(int index) const {
    // Gives null for an index out of range: with three cards, 0 to 2 are found, while -1 and 3 are
    // not.
    return index >= 0 && index < std::ssize(m_lstDeals) ? m_lstDeals[static_cast<size_t>(index)] : nullptr;
}

void PageResources::ShowTimeRemainingForNextOffer() {
    if (!HasLocalPlayer()) {
        return;
    }
    m_dayRefreshTs = LocalPlayer().DailyPeriodTs();
    // A refresh time that has already passed would give a negative count, so -3 becomes 0.
    const int32_t seconds = std::max(LogicTime::GetSecondsUntilFutureTimestamp(m_dayRefreshTs), 0);
    NextOfferRefreshTime->SetText(
        Loc("TID_DAILY_OFFERS_NEXT_REFRESH", ClientUtils::getFormattedTime(seconds, true, false, false)));
    // Moves the next update of the label ahead, so that Update does not format the text every
    // frame.
    m_refreshTimer = engine::Time::UnscaledNow() + kLabelRefreshSeconds;
}

void PageResources::CreateBuyArtifactsArea() {
    // The exchange returns the old value and leaves true behind: the first call gets false and
    // builds, later ones return here. Prices are therefore not renewed after the first fill.
    if (std::exchange(m_artifactAreaCreated, true)) {
        return;
    }
    for (const LogicArtifactData& artifact : Tables().m_lstArtifacts) {
        // An artifact without a positive price is not for sale and gets no card.
        if (artifact.PurchaseCost > 0) {
            engine::Instantiate<BuyArtifactItem>(BuyArtifactPrefab, BuyArtifactsContainer)->SetItem(artifact);
        }
    }
}

void PageResources::CreateBuyCreditsArea() {
    if (std::exchange(m_creditsItemAdded, true)) {
        return;
    }
    // The loop index is the offer index that the card later sends, so packs must not be skipped or
    // reordered here.
    for (int32_t i = 0; i < std::ssize(Tables().Globals.CRPurchaseRewards); ++i) {
        engine::Instantiate<CreditPurchaseItem>(CRPurchaseItemPrefab, BuyCreditsContainer)->SetOffer(i);
    }
}

void PageResources::ScrollToAddCredits() {
    // Dialogs are closed first, so that none is left in front of the section being shown.
    GameUI::Instance->CloseAllDialogs();
    ScrollToSection(*AddCreditsHeader, *HighlightCreditsAreaAnimator);
}

void PageResources::ScrollToAddCrystals() {
    GameUI::Instance->CloseAllDialogs();
    ScrollToSection(*AddCrystalsHeader, *HighlightCrystalsAreaAnimator);
}

void PageResources::ScrollToAddArtifacts() {
    ScrollToSection(*AddArtifactsHeader, *HighlightArtifactsAreaAnimator);
}

void PageResources::ScrollToSection(const engine::Node& header, engine::Animator& highlight) {
    // While locked the scroll area is inactive, so there is no section to go to.
    if (IsLocked()) {
        return;
    }
    ScrollArea->ScrollToItem(header, kSectionScrollSeconds, kSectionScrollMargin);
    // OnStarted disabled the animator, so it is enabled before the restart. Restarting lets the
    // highlight play from the beginning on repeated requests.
    highlight.SetEnabled(true);
    highlight.Restart();
}
