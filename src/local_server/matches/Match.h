#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class LogicCommand;
class LogicLevel;
class LogicMessage;
class LogicMessageSendTeammatePing;
class LogicMessageValidateClientTurn;
class Sessions;
struct MatchSetup;

/// The server's side of one level in lockstep. Clients may run up to the next checkpoint after the server's own tick,
/// and every command is scheduled beyond it, so all peers execute the same commands on the same ticks.
///
/// That checkpoint is always above the tick on which a lesson pauses or the match ends, so no client ever waits at it.
class Match {
public:
    Match(const MatchSetup& setup, Sessions& sessions);
    /// Makes again, as it was, a match that `Save` wrote. Throws if the bytes are damaged.
    static Match Restore(std::span<const uint8_t> saved, Sessions& sessions);

    const LogicLevel& Level() const { return *m_level; }
    bool IsCampaign() const;

    /// The players who have not left, whether online or not.
    std::vector<int64_t> SeatedPlayers() const;
    bool IsSeated(int64_t playerId) const { return m_seats.contains(playerId); }
    /// Whether the player's result is still open.
    bool IsPlaying(int64_t playerId) const { return IsSeated(playerId) && !m_seats.at(playerId).IsSettled; }
    void Leave(int64_t playerId) { m_seats.erase(playerId); }

    /// Brings in a player at the start, or one who comes back.
    void SendLevelData(int64_t playerId);
    void AddCommand(int64_t playerId, const std::shared_ptr<LogicCommand>& command);
    void CheckTurn(int64_t playerId, const LogicMessageValidateClientTurn& turn);
    void RelayPing(int64_t playerId, const LogicMessageSendTeammatePing& ping);

    void Advance(std::chrono::milliseconds elapsed);
    /// Once no player can change the rest of a multiplayer match, its bots finish it at once, so that its results
    /// and its replay reach its end without keeping anybody waiting.
    void PlayOut();
    /// The players whose results have become final since the last call.
    std::vector<int64_t> TakeFinishers();
    /// Compressed, as it is stored and sent.
    std::vector<uint8_t> SaveReplay() const;
    /// The whole match, compressed, for a time in the store.
    std::vector<uint8_t> Save() const;

private:
    struct Seat {
        bool IsSettled = false;
        /// By tick: what the client computed for a turn that the server has yet to reach.
        std::map<int32_t, int32_t> EarlyChecksums;
        /// Where the client took up the level, and how many turns it has checked since: never more than it can
        /// have run.
        int32_t JoinedOnTick = 0;
        int32_t TurnsChecked = 0;
    };

    Match(Sessions& sessions, std::shared_ptr<LogicLevel> level) : m_sessions(sessions), m_level(std::move(level)) {}

    bool IsLeftToBots() const;
    /// False if the level holds still, as a lesson does while it waits for its player.
    bool RunTick();
    void FinishTurn();
    void CompareChecksum(int64_t playerId, int32_t tick, int32_t checksum);
    void Broadcast(const LogicMessage& message);

    Sessions& m_sessions;
    std::shared_ptr<LogicLevel> m_level;
    std::map<int64_t, Seat> m_seats;
    std::map<int32_t, int32_t> m_checksumsByTick;
    std::chrono::milliseconds m_timeOwed{};
};
