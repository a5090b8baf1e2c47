#pragma once

#include "Logic/player/inventory/LogicShopManager.h"
#include "client/ui/dialogs/DialogContent.h"

namespace engine {
class Text;
}

class DailyDealItem;

/// Asks whether to buy a daily offer.
class ConfirmDailyOfferDialog : public DialogContent {
public:
    static inline engine::Handle<ConfirmDailyOfferDialog> Instance;

    engine::Handle<engine::Node> BuyWithCreditsButton;
    engine::Handle<engine::Node> BuyWithCrystalsButton;
    engine::Handle<engine::Text> CreditPrice;
    engine::Handle<engine::Text> CrystalPrice;
    engine::Handle<DailyDealItem> DealItem;

    void SetOffer(const LogicShopOffer& offer, int index);
    void OnBuyClicked();
    /// A request names an offer only by its place, so once another has taken that place it must not be sent.
    void CloseIfOfferChanged();

protected:
    void OnCreated() override { Instance = this; }

private:
    bool IsOfferCurrent() const;
    void Claim();

    int m_index = 0;
    LogicShopOffer m_offer;
};
