#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "local_server/matches/Match.h"

class LogicMessageAddCommand;
class LogicMessageAskForReplayData;
class LogicMessageRequestEarlyExitFromLevel;
class Player;
struct Services;

/// The levels that are running. Those in play live in memory only: a restart of the server calls them off, at no loss
/// of influence. A player is seated in at most one.
///
/// Nobody else waits in a campaign level, so while its player is offline it is set aside in the store, where it stands
/// still and costs no memory, until they come back. One that the store cannot take, as on a full disk, waits in
/// memory instead. A restart calls those off as well.
class Matches {
public:
    /// Calls off the levels that an earlier run set aside.
    explicit Matches(Services& services);

    /// Told of the influence that a player has won or lost.
    std::function<void(Player&, int32_t)> OnSettled;

    /// Null if the player is seated nowhere, or in a level set aside.
    Match* Find(int64_t playerId);
    bool IsPlaying(int64_t playerId);
    /// Those that are not set aside.
    std::vector<int64_t> LevelIds() const;

    /// Chooses the level's id and seed, and seats its players. They are sent nothing yet.
    Match& Open(MatchSetup setup);
    Match& OpenCampaign(Player& player, int32_t campaignIdx);
    /// Only a player whose result is final can leave; the others keep their seat even while offline.
    void LeaveIfFinished(int64_t playerId);
    /// For a player who has gone offline.
    void SetAside(int64_t playerId);
    /// For a player who is back. Returns the level that they are seated in, if any.
    Match* TakeBack(int64_t playerId);

    /// Does nothing for a level that has been called off meanwhile.
    void Advance(int64_t levelId, std::chrono::milliseconds elapsed);
    /// Drops a level that has failed, and disconnects its players.
    void Abort(int64_t levelId);
    /// Also those set aside.
    void AbortAll();

    void AddCommand(int64_t playerId, const LogicMessageAddCommand& request);
    void CheckTurn(int64_t playerId, const LogicMessageValidateClientTurn& request);
    void RelayPing(int64_t playerId, const LogicMessageSendTeammatePing& request);
    void ExitEarly(int64_t playerId, const LogicMessageRequestEarlyExitFromLevel& request);
    void SendReplay(int64_t playerId, const LogicMessageAskForReplayData& request);

private:
    void Leave(int64_t playerId);
    void Close(const Match& match);

    Services& m_services;
    std::map<int64_t, Match> m_byLevelId;
    /// The players whose level waits in the store. One that was left there by a run that has ended is not among them.
    std::set<int64_t> m_setAside;
    /// The levels of those whose level the store could not take, as on a full disk, as `Match::Save` wrote them.
    std::map<int64_t, std::vector<uint8_t>> m_unwritten;
};
