/*
 * Shows a copy of one daily offer with its price in the right currency, and claims it once the
 * player agrees and the spend is approved. The claim goes through the page's own card at the same
 * index. When the offers change, the copy is compared with what now stands at that index, and the
 * dialog closes if they differ.
 */
#include "client/home/resources/ConfirmDailyOfferDialog.h"

#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/resources/DailyDealItem.h"
#include "client/home/resources/PageResources.h"
#include "client/home/resources/SpendingDialogs.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ConfirmDailyOfferDialog, BuyWithCreditsButton, BuyWithCrystalsButton, CreditPrice, CrystalPrice,
                 DealItem, OnBuyClicked);

void ConfirmDailyOfferDialog::SetOffer(const LogicShopOffer& offer, int index) {
    m_offer = offer;
    m_index = index;
    DealItem->SetDeal(offer, index);
    // Has to follow SetDeal, which switches the card's price areas on again.
    DealItem->HidePrices();

    BuyWithCrystalsButton->SetActive(offer.PriceIsPremiumCurrency);
    BuyWithCreditsButton->SetActive(!offer.PriceIsPremiumCurrency);
    (offer.PriceIsPremiumCurrency ? CrystalPrice : CreditPrice)
        ->SetText(ShellUtils::FormatPriceForDisplay(offer.Price));
}

void ConfirmDailyOfferDialog::OnBuyClicked() {
    if (!m_offer.PriceIsPremiumCurrency) {
        // Credits are claimed through a callback, whereas the crystal check answers at once.
        GameUI::Instance->ConfirmCreditsSpend(m_offer.Price, Bind(&ConfirmDailyOfferDialog::Claim));
    } else if (GameUI::Instance->CheckForPremiumCurrencySpend(m_offer.Price)) {
        Claim();
    }
}

void ConfirmDailyOfferDialog::Claim() {
    // The page's card sends the request, so the reward animation starts from that card and it is
    // the one that dims.
    HomeUI::Instance->ResourcesPage->GetOfferByIndex(m_index)->DoClaimOfferNow();
    Frame->OnCancelled();
}

void ConfirmDailyOfferDialog::CloseIfOfferChanged() {
    // A dialog already on its way out is not cancelled a second time.
    if (!Frame->IsClosing() && !IsOfferCurrent()) {
        // It can only be open on behalf of this offer.
        CancelIfOpen(BuyMissingResourcesDialog::Instance);
        Frame->OnCancelled();
    }
}

bool ConfirmDailyOfferDialog::IsOfferCurrent() const {
    const std::vector<LogicShopOffer>& offers = LocalPlayer().ShopManager->Offers();
    // The range is tested first because the new list may be shorter: with index 2 and two offers,
    // 2 < 2 fails and nothing is read.
    return m_index < std::ssize(offers) && offers[static_cast<size_t>(m_index)] == m_offer;
}
