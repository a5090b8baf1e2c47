#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Logic/level/LogicLevelParticipant.h"

class LogicCampaignData;
class LogicLevel;
class LogicLevelData;
class LogicLevelListener;

/// Everything that decides how a new match begins. Equal setups give equal levels.
struct MatchSetup {
    const LogicLevelData* Level = nullptr;
    /// Set for a campaign map.
    const LogicCampaignData* Campaign = nullptr;
    int64_t LevelID = 0;
    int32_t Seed = 0;
    /// The players, each with a card and a loadout. One whose `TeamID` is 0 or 1 gets that team, which is how teammates
    /// stay together; the others are spread over the teams. An entry with a negative id is played by a bot.
    std::vector<LogicLevelParticipant> Participants{};
    /// One-based. Sets the strength of bots and bases.
    int32_t Zone = 1;
    bool Ranked = false;
};

/// Lays out a new level from its row, ready for its first tick. A row runs the modes whose columns it fills.
/// The level keeps its listener alive, and may be given none. A row that does not fit its own map throws.
class MatchBuilder {
public:
    MatchBuilder() = delete;

    /// How many players a match of this row can take. Bots fill the seats that are left.
    static int32_t MaxPlayers(const LogicLevelData& row);

    /// The whole match. Throws when the participants do not fit the row or name things that the tables do not have.
    static std::shared_ptr<LogicLevel> CreateLevel(const MatchSetup& setup,
                                                   std::shared_ptr<LogicLevelListener> listener = nullptr);

    /// The map with its nav points, hazards, bases and modes, but no participants or battleships.
    static std::shared_ptr<LogicLevel> CreateLevelLayout(const LogicLevelData& row, int64_t levelId,
                                                         std::shared_ptr<LogicLevelListener> listener, int32_t seed);
};
