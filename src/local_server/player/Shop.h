#pragma once

#include <cstdint>

class LogicMessageBuyArtifact;
class LogicMessageClaimDailyOffer;
class LogicMessagePurchaseCredits;
class Player;

/// What credits and crystals buy. Both are earned in play.
namespace Shop {

/// Lays out new offers if the day is over. The first one is free.
void RenewOffers(Player& player, int32_t now);

void ClaimOffer(Player& player, const LogicMessageClaimDailyOffer& request);
void BuyCredits(Player& player, const LogicMessagePurchaseCredits& request);
void BuyArtifact(Player& player, const LogicMessageBuyArtifact& request);

} // namespace Shop
