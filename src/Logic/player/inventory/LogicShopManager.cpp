/*
 * Copies the daily offers out of the save record, in the record's order, which fixes the place by
 * which a request names each one.
 */
#include "Logic/player/inventory/LogicShopManager.h"

#include "Logic/save/FlatBufferHelper.h"

void LogicShopOffer::LoadFromFB(const LogicShopOfferSaveData& sd) {
    Price = sd.Price();
    PriceIsPremiumCurrency = sd.PriceIsPC();
    m_reward = static_cast<RewardType>(sd.RewardType());
    RewardAmount = sd.RewardAmount();
    ReferencedDataIndex = sd.ReferencedDataIndex();
    OfferPurchased = sd.OfferPurchased();
}

void LogicShopManager::LoadFromFB(const LogicShopManagerSaveData& sd) {
    // The old list is replaced as a whole.
    m_lstOffers = LoadAll<LogicShopOffer>(sd.Offers());
}
