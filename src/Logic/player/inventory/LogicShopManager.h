#pragma once

#include <cstdint>
#include <vector>

#include "Logic/player/LogicPlayerManager.h"
#include "Logic/player/PlayerEnums.h"
#include "Logic/save/SaveRecordsFwd.h"

/// One of the day's offers.
class LogicShopOffer {
public:
    using RewardType = ShopRewardType;

    void LoadFromFB(const LogicShopOfferSaveData& sd);
    bool operator==(const LogicShopOffer&) const = default;

    int32_t Price = 0;
    /// Otherwise the price is in credits.
    bool PriceIsPremiumCurrency = false;
    RewardType m_reward = RewardType::Credits;
    int32_t RewardAmount = 0;
    /// A row of the table that the kind of reward implies.
    int32_t ReferencedDataIndex = 0;
    bool OfferPurchased = false;
};

/// A player's daily offers. Requests name one by its place in the list.
class LogicShopManager : public LogicPlayerManager {
public:
    using LogicPlayerManager::LogicPlayerManager;

    void LoadFromFB(const LogicShopManagerSaveData& sd);

    const std::vector<LogicShopOffer>& Offers() const { return m_lstOffers; }

private:
    std::vector<LogicShopOffer> m_lstOffers;
};
