/*
 * Carries the request for a leaderboard and the lists for players, ships and alliances. The
 * request chooses the board by Mode, while each list has its own type id, so the receiver knows
 * the kind of entry from the class before it reads any field.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Logic/messages/TypedMessage.h"
#include "Logic/player/activity/LeaderboardEntries.h"

class LogicMessageAskForLeaderboards : public TypedRequest<LogicMessageAskForLeaderboards, 10018> {
public:
    static constexpr int32_t kModePlayers = 0;
    static constexpr int32_t kModeShip = 1;
    static constexpr int32_t kModeAlliances = 2;

    /// The battleship row, for kModeShip.
    int32_t ShipId = -1;
    int32_t Mode = kModePlayers;

    // A request for the players' board goes out as -1, 0, and one for ship row 12 as 12, 1.
    void Fields(auto& stream) { stream(ShipId, Mode); }
};

class LogicMessagePlayerLeaderboardsList : public TypedMessage<LogicMessagePlayerLeaderboardsList, 20010> {
public:
    uint8_t LDBType = 0;
    std::vector<LogicPlayerLeaderboardEntry> LeaderboardEntries;
    int32_t Season = 0;
    int32_t SeasonEndTime = 0;
    std::vector<int32_t> SeasonRewardParams;

    void Fields(auto& stream) {
        stream(LDBType, LeaderboardEntries, Season, SeasonEndTime, wire::Lenient{SeasonRewardParams});
    }
};

class LogicMessageShipLeaderboardsList : public TypedMessage<LogicMessageShipLeaderboardsList, 20105> {
public:
    // Travels with the entries, so that the list for one ship can be told from that for another.
    int32_t ShipId = 0;
    std::vector<LogicShipLeaderboardEntry> LeaderboardEntries;

    void Fields(auto& stream) { stream(ShipId, LeaderboardEntries); }
};

class LogicMessageAllianceLeaderboardsList : public TypedMessage<LogicMessageAllianceLeaderboardsList, 20027> {
public:
    std::vector<LogicAllianceLeaderboardEntry> LeaderboardEntries;
    int32_t Mode = 0;
    int32_t TimeUntilEventEnd = 0;

    void Fields(auto& stream) { stream(LeaderboardEntries, Mode, TimeUntilEventEnd); }
};
