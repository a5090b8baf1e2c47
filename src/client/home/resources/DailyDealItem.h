/*
 * Declares a card that holds its own copy of an offer and the offer's place in the list. It serves
 * both on the page, where it can claim the offer, and inside the confirmation dialog, where its
 * prices are hidden.
 */
#pragma once

#include <vector>

#include "Logic/player/inventory/LogicShopManager.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

class BlueprintsBar;
class ModuleButton;

/// The card of one daily offer: what it gives and what it costs.
class DailyDealItem : public engine::Component {
public:
    engine::Handle<engine::Node> CrystalRewardArea;
    engine::Handle<engine::Text> CrystalRewardAmt;
    engine::Handle<engine::Node> CreditRewardArea;
    engine::Handle<engine::Text> CreditRewardAmt;
    engine::Handle<engine::Node> ModuleRewardArea;
    engine::Handle<engine::Text> ModuleName;
    engine::Handle<ModuleButton> ModuleIndicator;
    engine::Handle<engine::Text> ModuleAmount;
    engine::Handle<BlueprintsBar> ModuleBar;

    engine::Handle<engine::Node> FreeArea;
    engine::Handle<engine::Node> CrystalCostArea;
    engine::Handle<engine::Node> CreditCostArea;
    engine::Handle<engine::Text> CreditCostAmt;
    engine::Handle<engine::Text> CrystalCostAmt;
    // The nodes that HidePrices switches off together.
    std::vector<engine::Handle<engine::Node>> Prices;
    engine::Handle<engine::Animator> FreeAnimator;
    engine::Handle<engine::Node> FreeBar;
    engine::Handle<engine::Node> PurchasedMark;

    void SetDeal(const LogicShopOffer& offer, int index);
    void HidePrices();
    void OnButtonClicked();
    // Sends the claim without asking or checking the price; the confirmation dialog also calls it,
    // after the spend is approved.
    void DoClaimOfferNow();

private:
    void ShowReward();
    void ShowPrice();
    void AskToConfirm();
    void Dim();

    // Position among the shop manager's offers, which is what the claim request carries.
    int m_index = 0;
    LogicShopOffer m_offer;
};
