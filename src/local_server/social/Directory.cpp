#include "local_server/social/Directory.h"

#include <algorithm>

#include "Logic/Text.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "local_server/Services.h"
#include "local_server/player/Profile.h"
#include "local_server/social/Corporation.h"

namespace {

constexpr size_t kLongestList = 100;

template <class Entry>
void Shorten(std::vector<Entry>& list) {
    list.resize(std::min(list.size(), kLongestList));
}

template <class Filter>
std::vector<LogicAllianceHeader> HeadersWhere(Services& services, Filter isWanted) {
    std::vector<LogicAllianceHeader> headers;
    for (const Corporation& corporation : Corporation::Ranking(services)) {
        if (isWanted(corporation)) {
            headers.push_back(corporation.Header());
        }
    }
    Shorten(headers);
    return headers;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return part.empty() || !std::ranges::search(text, part, {}, lower, lower).empty();
}

/// A highest value of 0 is no limit.
bool IsWithin(int64_t value, int32_t lowest, int32_t highest) {
    return value >= lowest && (highest == 0 || value <= highest);
}

} // namespace

void Directory::SendPlayerCard(int64_t playerId, const LogicMessageAskForPlayerInfo& request) {
    LogicMessagePlayerInfoResponse answer;
    answer.PlayerInfoResponse.PlayerID = request.PlayerId;
    if (const Player* player = m_services.players.Find(request.PlayerId)) {
        answer.PlayerInfoResponse = player->Card();
    }
    m_services.sessions.Send(playerId, answer);
}

void Directory::SendLeaderboard(int64_t playerId, const LogicMessageAskForLeaderboards& request) {
    Sessions& sessions = m_services.sessions;
    switch (request.Mode) {
        case LogicMessageAskForLeaderboards::kModeShip: sessions.Send(playerId, RankShips(request.ShipId)); break;
        case LogicMessageAskForLeaderboards::kModeAlliances: sessions.Send(playerId, RankCorporations()); break;
        default: sessions.Send(playerId, RankPlayers()); break;
    }
}

LogicMessagePlayerLeaderboardsList Directory::RankPlayers() {
    LogicMessagePlayerLeaderboardsList board;
    for (const Player* player : m_services.players.Leading(int64_t{kLongestList})) {
        board.LeaderboardEntries.push_back({player->Card()});
    }
    return board;
}

LogicMessageShipLeaderboardsList Directory::RankShips(int32_t shipIdx) {
    LogicMessageShipLeaderboardsList board;
    board.ShipId = shipIdx;
    for (const Player* player : m_services.players.LeadingWithShip(shipIdx, int64_t{kLongestList})) {
        if (const ShipRecord* ship = player->FindShip(shipIdx)) {
            board.LeaderboardEntries.push_back({player->Card(), shipIdx, ship->ShipInfluence});
        }
    }
    return board;
}

LogicMessageAllianceLeaderboardsList Directory::RankCorporations() {
    LogicMessageAllianceLeaderboardsList board;
    board.Mode = LogicMessageAskForLeaderboards::kModeAlliances;
    board.TimeUntilEventEnd = LogicTime::GetSecondsUntilFutureTimestamp(Corporation::SeasonEnd());
    for (const LogicAllianceHeader& header : HeadersWhere(m_services, [](const Corporation&) { return true; })) {
        board.LeaderboardEntries.push_back({header});
    }
    return board;
}

void Directory::SendCorporation(int64_t playerId, const LogicMessageAskForAllianceInfo& request) {
    LogicMessageAllianceInfo answer;
    answer.AllianceId = request.AllianceId;
    if (const auto corporation = Corporation::Find(m_services, request.AllianceId)) {
        answer.AllianceData = corporation->Describe();
    } else {
        // Old cards still name a corporation that has dissolved. It reads as a closed one without members.
        LogicAllianceSaveDataT dissolved;
        dissolved.JoinType = static_cast<int8_t>(AllianceJoinType::InviteOnly);
        dissolved.Header = std::make_unique<LogicAllianceHeaderSaveDataT>();
        dissolved.Header->AllianceId = request.AllianceId;
        dissolved.Header->Badge = ToRecord<LogicBadgeSaveDataT>(LogicBadge::GetDefaultBadge());
        answer.AllianceData = PackToBytes(dissolved);
    }
    m_services.sessions.Send(playerId, answer);
}

void Directory::Recommend(int64_t playerId, const LogicMessageAskForRecommendedAlliances& request) {
    LogicMessageRecommendedAlliances answer;
    answer.RecommendedAlliances = HeadersWhere(m_services, [&](const Corporation& corporation) {
        const LogicAllianceSaveDataT& terms = *corporation.Record;
        const bool isInvited = std::ranges::count(terms.ServerPendingInvites, playerId) > 0;
        const bool isClosed = terms.JoinType == static_cast<int8_t>(AllianceJoinType::InviteOnly);
        return !corporation.IsFull() && (isInvited || !isClosed) &&
               (request.Region < 0 || terms.AllianceRegion == request.Region);
    });
    m_services.sessions.Send(playerId, answer);
}

void Directory::Search(int64_t playerId, const LogicMessageSearchForAlliance& request) {
    const std::string term(TrimWhiteSpace(request.SearchTerm));
    // Broken text names nothing, though its bytes may be part of a name.
    const bool isText = Profile::IsUtf8(term);
    LogicMessageAlliancesSearchResponse answer;
    answer.SearchResults = HeadersWhere(m_services, [&](const Corporation& corporation) {
        const LogicAllianceSaveDataT& terms = *corporation.Record;
        return isText && ContainsIgnoringCase(corporation.Name(), term) &&
               (!request.Region || terms.AllianceRegion == request.Region->DataIndex()) &&
               IsWithin(std::ssize(terms.Members), request.MinMembers, request.MaxMembers) &&
               IsWithin(terms.MinInfluenceToJoin, request.MinInfluence, request.MaxInfluence);
    });
    m_services.sessions.Send(playerId, answer);
}
