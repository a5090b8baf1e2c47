#pragma once

#include <cstdint>
#include <vector>

#include "Logic/level/LogicLevelParticipant.h"

class LogicBattleshipData;
class LogicCampaignData;
class LogicRandom;

/// Makes up the participants that bots play. Zones are one-based, and a bot owns what a player of its zone would.
class BotFactory {
public:
    /// Bots count down from here, because -1 owns the boss.
    static constexpr int64_t kFirstBotId = -2;

    BotFactory() = delete;

    static LogicLevelParticipant CreateBot(int64_t playerId, int32_t zone, LogicRandom& rng);
    static LogicLevelParticipant CreateBot(int64_t playerId, const LogicBattleshipData& ship, int32_t zone,
                                           LogicRandom& rng);
    /// The campaign row's ship and modules, without upgrades.
    static LogicLevelParticipant CreateCampaignBot(int64_t playerId, const LogicCampaignData& campaign,
                                                   LogicRandom& rng);

    /// Row indices of different modules that a bot can put to good use, at most `slots` of them.
    static std::vector<int32_t> ChooseModules(int32_t slots, int32_t zone, LogicRandom& rng);

    /// The upgrade level of what the game itself fields in a zone.
    static int32_t UpgradeLevelForZone(int32_t zone);
};
