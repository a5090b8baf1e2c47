/*
 * Presents one daily offer and handles taps on it. SetDeal copies the offer and its index, then
 * switches the reward, price, free and purchased parts on or off to match. A tap on a free offer
 * claims it at once, while one with a price goes to a confirmation dialog, which comes back to
 * DoClaimOfferNow through the page. The claim sends the index, sets the start of the matching
 * reward animation and dims the card.
 */
#include "client/home/resources/DailyDealItem.h"

#include <string>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/RewardMessages.h"
#include "client/home/HomeUI.h"
#include "client/home/modules/ModuleButton.h"
#include "client/home/research/BlueprintsBar.h"
#include "client/home/resources/ConfirmDailyOfferDialog.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(DailyDealItem, CrystalRewardArea, CrystalRewardAmt, CreditRewardArea, CreditRewardAmt,
                 ModuleRewardArea, ModuleName, ModuleIndicator, ModuleAmount, ModuleBar, FreeArea, CrystalCostArea,
                 CreditCostArea, CreditCostAmt, CrystalCostAmt, Prices, FreeAnimator, FreeBar, PurchasedMark,
                 OnButtonClicked);

namespace {

constexpr float kClaimedOfferAlpha = 0.75f;

} // namespace

void DailyDealItem::SetDeal(const LogicShopOffer& offer, int index) {
    m_offer = offer;
    m_index = index;
    ShowReward();
    ShowPrice();

    // Price 0 alone is not enough: a free offer that was already taken keeps its price of 0 but
    // loses the free highlight.
    const bool isFreeToTake = offer.Price == 0 && !offer.OfferPurchased;
    FreeAnimator->SetActive(isFreeToTake);
    FreeBar->SetActive(isFreeToTake);
    PurchasedMark->SetActive(offer.OfferPurchased);
    // Nothing here undoes the dimming or the grey, so a card is not meant to go from a purchased
    // offer back to an open one; the page makes new cards instead.
    if (offer.OfferPurchased) {
        Dim();
        GameUI::SetGrayscaleUI(GetNode(), true);
    }
}

void DailyDealItem::ShowReward() {
    const std::string amount = ShellUtils::FormatPriceForDisplay(m_offer.RewardAmount);
    CrystalRewardArea->SetActive(m_offer.m_reward == ShopRewardType::Crystals);
    // The amount is written to the crystal and the credit text alike, since only the area that
    // matches the reward is active.
    CrystalRewardAmt->SetText(amount);
    CreditRewardArea->SetActive(m_offer.m_reward == ShopRewardType::Credits);
    CreditRewardAmt->SetText(amount);

    ModuleRewardArea->SetActive(m_offer.m_reward == ShopRewardType::Blueprints);
    // The data index is looked up as a module only for blueprint rewards.
    if (ModuleRewardArea->IsActive()) {
        const LogicModuleData& md = Tables().m_lstModuleData[m_offer.ReferencedDataIndex];
        ModuleName->SetKey(md.TID);
        ModuleIndicator->InitializeModuleButton(md);
        ModuleAmount->SetText("+" + std::to_string(m_offer.RewardAmount));
        ModuleBar->SetBarInfo(md);
    }
}

void DailyDealItem::ShowPrice() {
    const std::string price = ShellUtils::FormatPriceForDisplay(m_offer.Price);
    // One area at most is active. A price of 50 in premium currency shows the crystal cost, 50
    // otherwise shows the credit cost, and 0 shows the free area.
    FreeArea->SetActive(m_offer.Price == 0);
    CrystalCostArea->SetActive(m_offer.Price > 0 && m_offer.PriceIsPremiumCurrency);
    CrystalCostAmt->SetText(price);
    CreditCostArea->SetActive(m_offer.Price > 0 && !m_offer.PriceIsPremiumCurrency);
    CreditCostAmt->SetText(price);
}

void DailyDealItem::HidePrices() {
    // SetDeal turns price areas on through ShowPrice, so a caller who wants them hidden calls this
    // afterwards.
    for (const auto& price : Prices) {
        price->SetActive(false);
    }
}

void DailyDealItem::OnButtonClicked() {
    // Has to be tested before the price, or a free offer already taken would be claimed again.
    if (m_offer.OfferPurchased) {
        GameUI::Instance->AddHUDMessage(Loc("TID_OFFER_ALREADY_PURCHASED"), true);
    } else if (m_offer.Price <= 0) {
        DoClaimOfferNow();
    } else if (!ConfirmDailyOfferDialog::Instance) {
        AskToConfirm();
    }
}

void DailyDealItem::AskToConfirm() {
    const auto dialog = engine::Instantiate<ConfirmDailyOfferDialog>(UIAssets::ConfirmDailyOfferDialogPrefab);
    dialog->SetOffer(m_offer, m_index);
    GameUI::Instance->CreateDialog(Loc("TID_CONFIRM_POPUP"), *dialog);
}

void DailyDealItem::DoClaimOfferNow() {
    LogicMessageClaimDailyOffer request;
    request.OfferIdx = m_index;
    SendToServer(request);

    // The start position is this card's centre, stored under the reward's own kind so that the
    // other animations keep theirs.
    const engine::Vec2 center = GetNode().WorldRect().Center();
    if (m_offer.m_reward == ShopRewardType::Credits) {
        HomeUI::CreditsAnimationStartPos = center;
    } else if (m_offer.m_reward == ShopRewardType::Crystals) {
        HomeUI::CrystalAnimationStartPos = center;
    } else if (m_offer.m_reward == ShopRewardType::Blueprints) {
        HomeUI::ModuleAnimationStartPos = center;
    }
    // Dims right away without waiting for the server. The purchased mark and the grey come only
    // when SetDeal gets an offer marked as purchased.
    Dim();
}

void DailyDealItem::Dim() {
    // Reuses a canvas group that is already on the node, so repeated calls set the same alpha and
    // do not add up.
    GetNode().GetOrAdd<engine::CanvasGroup>().Alpha = kClaimedOfferAlpha;
}
