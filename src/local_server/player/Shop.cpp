/*
 * Fills a player's shop for the day and settles what is bought there. RenewOffers rebuilds the
 * offer list in the player's record, and ClaimOffer later finds an offer in it by position, so a
 * renewal changes what a position means. Credits pass through one check of storage room, whether
 * they come from an offer or from a direct purchase. BuyCredits and BuyArtifact work from the data
 * tables and leave the offer list alone.
 */
#include "local_server/player/Shop.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/RewardMessages.h"
#include "local_server/Refusal.h"
#include "local_server/player/Chance.h"
#include "local_server/player/Player.h"
#include "local_server/player/Renewal.h"
#include "local_server/player/Rewards.h"

namespace {

constexpr int32_t kOffersPerDay = 6;

// Amounts are for the first zone, and grow with it.
constexpr int32_t kFreeCredits = 200;
constexpr int32_t kFreeCrystals = 10;
constexpr int32_t kBargainCredits = 600;
constexpr int32_t kFewestBlueprints = 3;
constexpr int32_t kMostBlueprints = 8;

constexpr int32_t kCommonBlueprintCredits = 20;
constexpr int32_t kRareBlueprintCrystals = 5;

LogicShopOfferSaveDataT& AddOffer(Player& player, ShopRewardType type, int32_t amount) {
    LogicShopOfferSaveDataT& offer = AppendRecord(player.Record.ShopManager->Offers);
    offer.RewardType = static_cast<int32_t>(type);
    offer.RewardAmount = amount;
    return offer;
}

// The counter in the record alternates the gift across renewals: in zone 3 an even count gives 600
// credits, and the next one 30 crystals.
void AddGift(Player& player) {
    if (player.Record.ServerFields->FreeDailyGiftCycleIdx++ % 2 == 0) {
        AddOffer(player, ShopRewardType::Credits, kFreeCredits * player.Zone());
    } else {
        AddOffer(player, ShopRewardType::Crystals, kFreeCrystals * player.Zone());
    }
}

/// Credits at half their usual price.
void AddBargain(Player& player) {
    LogicShopOfferSaveDataT& offer = AddOffer(player, ShopRewardType::Credits, kBargainCredits * player.Zone());
    // In zone 2 the offer holds 1200 credits and costs the crystals that 600 would.
    offer.Price = LogicDataTables::Instance->Globals.GetNumPremiumCurrencyForCredits(offer.RewardAmount / 2);
    offer.PriceIsPC = true;
}

void AddBlueprintOffers(Player& player, Rewards::Rarity rarity, int32_t count) {
    const bool isRare = rarity == Rewards::Rarity::Rare;
    LogicRandom rng = player.NewRandom();
    for (const int32_t module : Chance::SomeOf(Rewards::ModulesOnOffer(player, rarity), count, rng)) {
        // Only common amounts grow with the zone. A roll of 5 in zone 3 gives 15 common blueprints
        // for 300 credits, but 5 rare ones for 25 crystals.
        const int32_t amount = rng.Next(kFewestBlueprints, kMostBlueprints + 1) * (isRare ? 1 : player.Zone());
        LogicShopOfferSaveDataT& offer = AddOffer(player, ShopRewardType::Blueprints, amount);
        offer.ReferencedDataIndex = module;
        offer.Price = amount * (isRare ? kRareBlueprintCrystals : kCommonBlueprintCredits);
        offer.PriceIsPC = isRare;
    }
}

/// The storage would swallow what does not fit, and an offer cannot be claimed again.
void DeliverCredits(Player& player, int32_t credits) {
    // It is all or nothing: with room for 100, a delivery of 200 is refused, while one that fills
    // the storage exactly passes.
    RefuseUnless(player.Record.StoredCredits + credits <= LogicDataTables::Instance->Globals.MaxCreditsStorage,
                 "TID_SERVER_CREDITS_FULL");
    player.AddCredits(credits);
}

} // namespace

void Shop::RenewOffers(Player& player, int32_t now) {
    // The record holds the moment when the next renewal is due, and a call at that very moment
    // already renews.
    if (now < player.Record.DailyPeriodTs) {
        return;
    }
    auto& offers = player.Record.ShopManager->Offers;
    offers.clear();
    AddGift(player);
    AddBargain(player);
    AddBlueprintOffers(player, Rewards::Rarity::Rare, 1);
    // The common offers fill what is left: three after a gift, a bargain and a rare offer, or four
    // if no rare module was on offer.
    AddBlueprintOffers(player, Rewards::Rarity::Common, kOffersPerDay - static_cast<int32_t>(offers.size()));
    player.Record.DailyPeriodTs = Renewal::NextAfter(now, Renewal::kDay);
    player.Changed |= PlayerSaveFields::ShopManager | PlayerSaveFields::Misc_Infrequent;
}

void Shop::ClaimOffer(Player& player, const LogicMessageClaimDailyOffer& request) {
    LogicShopOfferSaveDataT& offer = *ElementOrRefuse(player.Record.ShopManager->Offers, request.OfferIdx);
    RefuseUnless(!offer.OfferPurchased);
    offer.OfferPurchased = true;
    player.Changed |= PlayerSaveFields::ShopManager;
    if (offer.PriceIsPC) {
        player.PayCrystals(offer.Price);
    } else {
        player.PayCredits(offer.Price);
    }

    switch (static_cast<ShopRewardType>(offer.RewardType)) {
        case ShopRewardType::Credits: DeliverCredits(player, offer.RewardAmount); break;
        case ShopRewardType::Crystals: player.AddCrystals(offer.RewardAmount); break;
        case ShopRewardType::Blueprints:
            // The module had a use for blueprints when the offer was laid out, but may have been
            // completed since.
            RefuseUnless(player.AddBlueprints(offer.ReferencedDataIndex, offer.RewardAmount) > 0,
                         "TID_SERVER_BLUEPRINTS_COMPLETE");
            break;
        default: throw Refusal();
    }
}

void Shop::BuyCredits(Player& player, const LogicMessagePurchaseCredits& request) {
    const LogicGlobals& globals = LogicDataTables::Instance->Globals;
    const int32_t credits = ElementOrRefuse(globals.CRPurchaseRewards, request.OfferIndex);
    // The room is checked before the crystals are taken.
    DeliverCredits(player, credits);
    player.PayCrystals(globals.GetNumPremiumCurrencyForCredits(credits));
}

void Shop::BuyArtifact(Player& player, const LogicMessageBuyArtifact& request) {
    const LogicArtifactData& artifact =
        OrRefuse(LogicDataTables::Instance->m_lstArtifacts.Find(request.ArtifactDataIdx));
    // An artifact without a positive cost is not for sale.
    RefuseUnless(artifact.PurchaseCost > 0);
    player.PayCrystals(artifact.PurchaseCost);
    Rewards::OpenArtifact(player, artifact);
}
