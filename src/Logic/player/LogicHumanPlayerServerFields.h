#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "Logic/save/SaveRecordsFwd.h"

/// What only the server keeps about a player: mostly its place in the cycles that decide the next rewards.
class LogicHumanPlayerServerFields {
public:
    static constexpr int32_t MaxKickTimers = 3;

    void LoadFromFB(const LogicHumanPlayerServerFieldsSaveData& sd);

    /// Corporation ids by their kick timers.
    std::map<int32_t, int64_t> AlliancesKickedFrom;
    std::set<int32_t> CommonModulesAwarded;
    std::set<int32_t> RareModulesAwarded;
    std::set<int32_t> CommonShipXPAwarded;
    std::set<int32_t> RareShipXPAwarded;
    int32_t RareModuleChanceCounter = 0;
    int32_t RareShipXPChanceCounter = 0;
    int32_t ZoneRPRewardIndex = 0;
    std::array<int32_t, 5> TurretChancesPerQuality{};
    int32_t TurretBoostCycleIdx = 0;
    int32_t FreeDailyGiftCycleIdx = 0;
    int32_t OfferCommonCycleIdx = 0;
    int32_t OfferRareCycleIdx = 0;
    std::string FirebaseMessagingDeviceToken;
    int32_t TurretRngSeedIdx = 0;
};
