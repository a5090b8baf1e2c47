/*
 * Answers what players look up, each question with one message to the one who asked. Lists of
 * corporations are built from the summaries that Corporation::Save leaves on the board, so no full
 * record is loaded for them. Only a question about a single corporation unpacks its record.
 * Nothing here is saved.
 */
#include "local_server/social/Directory.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "Logic/Text.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/math/LogicTime.h"
#include "local_server/Services.h"
#include "local_server/player/Profile.h"
#include "local_server/social/Corporation.h"

namespace {

// Caps each list, whether it holds players, ships or corporations.
constexpr size_t kLongestList = 100;

/// From the board, in its order.
std::vector<LogicAllianceHeader> HeadersWhere(Services& services, const Store::Wanted& wanted) {
    std::vector<LogicAllianceHeader> headers;
    const int32_t season = Corporation::CurrentSeason();
    for (const Store::BoardEntry& entry : services.store.LeadingAlliances(season, wanted, int64_t{kLongestList})) {
        // These bytes are the header as Corporation::Summary packed it. The score and the season
        // are set after unpacking, so that the list shows the values it was ranked by.
        BinaryReader reader(entry.Header);
        LogicAllianceHeader& header = headers.emplace_back();
        header.Unpackage(reader);
        header.m_leaderboardScore = entry.Score;
        header.m_leaderboardSeason = season;
    }
    return headers;
}

/// A highest value of 0 is no limit.
int32_t Highest(int32_t highest) {
    // Without this, a request that leaves the field at 0 would match next to nothing. So 0 becomes
    // 2147483647, while 30 stays 30.
    return highest == 0 ? std::numeric_limits<int32_t>::max() : highest;
}

} // namespace

void Directory::SendPlayerCard(int64_t playerId, const LogicMessageAskForPlayerInfo& request) {
    LogicMessagePlayerInfoResponse answer;
    // The id is filled in first, so that the answer for an unknown player still says whom it is
    // about. A player who is found replaces the whole response.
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
        // A mode that is neither of the two above gets the players' board, so that an unknown
        // number is answered too.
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
        // The ship's influence is read from the player's own record, and one without that ship is
        // left out, so the pointer is not followed when null.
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
    // The empty condition sets no filter of its own, so this is the head of the whole board for
    // the current season.
    for (const LogicAllianceHeader& header : HeadersWhere(m_services, {})) {
        board.LeaderboardEntries.push_back({header});
    }
    return board;
}

void Directory::SendCorporation(int64_t playerId, const LogicMessageAskForAllianceInfo& request) {
    LogicMessageAllianceInfo answer;
    answer.AllianceId = request.AllianceId;
    if (const auto corporation = Corporation::Find(m_services, request.AllianceId)) {
        // The asker's id goes along because the description shows only the asker's own invitation.
        answer.AllianceData = corporation->Describe(playerId);
    } else {
        // Old cards still name a corporation that has dissolved. It reads as a closed one without members.
        LogicAllianceSaveDataT dissolved;
        // Invite-only and with an empty member list, and it keeps the id that was asked for, so
        // that the client can match the answer to its question.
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
    // A negative region stands for any region. The member limit is one below the maximum, which
    // leaves out full corporations: if 30 were allowed, those with up to 29 would be listed.
    answer.RecommendedAlliances =
        HeadersWhere(m_services, {.OpenTo = playerId,
                                  .Region = request.Region < 0 ? std::nullopt : std::optional(request.Region),
                                  .MaxMembers = LogicAllianceHeader::GetMaxAllowedMembers() - 1});
    m_services.sessions.Send(playerId, answer);
}

void Directory::Search(int64_t playerId, const LogicMessageSearchForAlliance& request) {
    const std::string term(TrimWhiteSpace(request.SearchTerm));
    LogicMessageAlliancesSearchResponse answer;
    // Broken text names nothing, though its bytes may be part of a name.
    if (Profile::IsUtf8(term)) {
        // A request without a region searches all of them. The two upper limits pass through
        // Highest because 0 means no limit there; the lower ones need no such step, as 0 already
        // lets everyone in.
        answer.SearchResults = HeadersWhere(
            m_services, {.Region = request.Region ? std::optional(request.Region->DataIndex()) : std::nullopt,
                         .NamePart = term,
                         .MinMembers = request.MinMembers,
                         .MaxMembers = Highest(request.MaxMembers),
                         .MinInfluence = request.MinInfluence,
                         .MaxInfluence = Highest(request.MaxInfluence)});
    }
    m_services.sessions.Send(playerId, answer);
}
