#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Logic/player/PlayerEnums.h"
#include "local_server/net/Network.h"

struct Refusal;

enum class DisconnectReason : int32_t { ServerError = 1, LoggedInElsewhere = 3, OutOfSync = 4, Maintenance = 7 };

/// Who is logged in on which connection, and what is about to be sent to them. Messages wait here until the store has
/// committed, so that nobody is told of a change that a crash could still undo.
class Sessions {
public:
    explicit Sessions(Network& network) : m_network(network) {}

    /// Takes the place of the player's earlier connection, if there is one, and keeps this one open: on probation for
    /// a player who has just made his account (see `Network::Admit`). The password is the one the device logged in
    /// with, by its id in the store.
    void Begin(ConnectionId connection, int64_t playerId, int64_t passwordId,
               std::optional<std::chrono::milliseconds> probation = std::nullopt);
    void End(int64_t playerId);
    std::optional<int64_t> PlayerOn(ConnectionId connection) const;
    bool IsOnline(int64_t playerId) const { return m_sessions.contains(playerId); }
    /// The player must be online.
    int64_t PasswordOf(int64_t playerId) const { return m_sessions.at(playerId).PasswordId; }
    std::vector<int64_t> OnlinePlayers() const;
    /// Keeps a connection that has not logged in open for as long as its frames come at most that far apart.
    void KeepOpen(ConnectionId connection, std::chrono::milliseconds longestSilence);

    void Send(ConnectionId connection, const LogicMessage& message);
    void Disconnect(ConnectionId connection, DisconnectReason reason);

    // These do nothing for a player who is offline.
    void Send(int64_t playerId, const LogicMessage& message);
    /// To those of them who are online, encoded once for all.
    void Send(std::span<const int64_t> playerIds, const LogicMessage& message);
    void Disconnect(int64_t playerId, DisconnectReason reason);
    /// Tells the player that he has logged in elsewhere, and lets that socket go at once, so that logging in again and
    /// again holds no more of them.
    void Replace(int64_t playerId);
    /// Shows the text of that key, with the parameter for its "{0}".
    void Tell(int64_t playerId, const std::string& tid, const std::string& param = {});
    /// Names the type of the request refused, so that the client stops waiting for that one alone.
    void Refuse(int64_t playerId, const Refusal& refusal, int32_t requestType);
    void Inform(int64_t playerId, SimpleInfoType type, const std::string& param = {});

    void Flush();
    /// Drops what waits, and tells each connection that it was for that the server failed, so that nobody waits for an
    /// answer that is gone.
    void CallOff();
    /// How much waits, so that what is sent after it can be discarded alone.
    size_t Mark() const { return m_outbox.size(); }
    void DiscardSince(size_t mark) {
        m_outbox.erase(m_outbox.begin() + static_cast<std::ptrdiff_t>(mark), m_outbox.end());
    }

private:
    struct Letter {
        ConnectionId To;
        std::vector<uint8_t> Frame;
        bool IsLast = false;
        bool IsAtOnce = false;
    };

    struct Session {
        ConnectionId Connection;
        int64_t PasswordId = 0;
    };

    Network& m_network;
    std::map<int64_t, Session> m_sessions;
    std::map<ConnectionId, int64_t> m_players;
    std::vector<Letter> m_outbox;
};
