/*
 * Rebuilds the server's reward bookkeeping for a player from its save record. Plain numbers are
 * copied straight over, the lists of awarded items become sets through LoadSet, and LoadKicks
 * joins two parallel lists into the kick map.
 */
#include "Logic/player/LogicHumanPlayerServerFields.h"

#include <algorithm>

#include "Logic/save/FlatBufferHelper.h"

namespace {

std::set<int32_t> LoadSet(const flatbuffers::Vector<int32_t>* vector) {
    const std::vector<int32_t> numbers = LoadVector(vector);
    return {numbers.begin(), numbers.end()};
}

// Entry i of both lists describes one kick: timers {50, 90} with alliances {7, 8} give {50: 7, 90:
// 8}. Lists of unequal length cannot be paired, so they yield an empty map.
std::map<int32_t, int64_t> LoadKicks(const LogicHumanPlayerServerFieldsSaveData& sd) {
    const auto alliances = Items(sd.KickedAlliances());
    const auto timers = Items(sd.KickedTimers());
    std::map<int32_t, int64_t> kicks;
    if (alliances.size() == timers.size()) {
        for (size_t i = 0; i < timers.size(); ++i) {
            kicks[timers[i]] = alliances[i];
        }
    }
    return kicks;
}

} // namespace

void LogicHumanPlayerServerFields::LoadFromFB(const LogicHumanPlayerServerFieldsSaveData& sd) {
    AlliancesKickedFrom = LoadKicks(sd);
    TurretBoostCycleIdx = sd.TurretBoostCycleIdx();
    FreeDailyGiftCycleIdx = sd.FreeDailyGiftCycleIdx();
    CommonModulesAwarded = LoadSet(sd.CommonModulesAwarded());
    RareModulesAwarded = LoadSet(sd.RareModulesAwarded());
    CommonShipXPAwarded = LoadSet(sd.CommonShipBPsAwarded());
    RareShipXPAwarded = LoadSet(sd.RareShipBPsAwarded());
    FirebaseMessagingDeviceToken = LoadString(sd.FirebaseToken());
    RareModuleChanceCounter = sd.RareModuleChanceCounter();
    RareShipXPChanceCounter = sd.RareShipXPChanceCounter();
    OfferCommonCycleIdx = sd.OfferCommonCycleIdx();
    OfferRareCycleIdx = sd.OfferRareCycleIdx();
    ZoneRPRewardIndex = sd.NextZoneRPRewardIdx();
    TurretRngSeedIdx = sd.TurretRngSeedIdx();

    const auto chances = Items(sd.TurretChancesPerQuality());
    // The shorter length bounds the copy: three stored chances replace the first three of the five
    // and leave the rest as they were, and a sixth is ignored.
    for (size_t i = 0; i < std::min(chances.size(), TurretChancesPerQuality.size()); ++i) {
        TurretChancesPerQuality[i] = chances[i];
    }
}
