#pragma once

#include <cstdint>

#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/LeaderboardMessages.h"
#include "Logic/messages/PlayerMessages.h"

struct Services;

/// What anybody may look up: players' cards, corporations and leaderboards. No screen gives up waiting, so every
/// question is answered, if only with nothing.
class Directory {
public:
    explicit Directory(Services& services) : m_services(services) {}

    void SendPlayerCard(int64_t playerId, const LogicMessageAskForPlayerInfo& request);
    void SendLeaderboard(int64_t playerId, const LogicMessageAskForLeaderboards& request);
    void SendCorporation(int64_t playerId, const LogicMessageAskForAllianceInfo& request);
    void Recommend(int64_t playerId, const LogicMessageAskForRecommendedAlliances& request);
    void Search(int64_t playerId, const LogicMessageSearchForAlliance& request);

private:
    LogicMessagePlayerLeaderboardsList RankPlayers();
    LogicMessageShipLeaderboardsList RankShips(int32_t shipIdx);
    LogicMessageAllianceLeaderboardsList RankCorporations();

    Services& m_services;
};
