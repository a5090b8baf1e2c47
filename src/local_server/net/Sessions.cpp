/*
 * Keeps two maps in step, from player to session and from connection to player, and queues encoded
 * frames in an outbox. The calls that name a player look up his connection, and what they queue
 * goes out in the order it was queued. Nothing queued reaches the network before Flush, while
 * admitting a connection or keeping it open takes effect at once. Flush sends what waits, and
 * CallOff puts one notice for each waiting connection in its place.
 */
#include "local_server/net/Sessions.h"

#include <set>
#include <utility>

#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "local_server/KeysOf.h"
#include "local_server/Refusal.h"

namespace {

LogicMessageSimpleInfo TextNotice(const std::string& tid, const std::string& param, bool isError) {
    LogicMessageSimpleInfo info;
    info.SimpleInfoType = SimpleInfoType::CustomTID;
    info.TID = tid;
    info.Param = param;
    info.IsError = isError;
    return info;
}

} // namespace

void Sessions::Begin(ConnectionId connection, int64_t playerId, int64_t passwordId,
                     std::optional<std::chrono::milliseconds> probation) {
    // Without this the earlier connection would still lead to the player in m_players. It does not
    // close that connection, so Replace has to be called before Begin: afterwards it would find
    // the new connection and disconnect that one.
    End(playerId);
    m_sessions[playerId] = {connection, passwordId};
    m_players[connection] = playerId;
    m_network.Admit(connection, probation);
}

void Sessions::End(int64_t playerId) {
    if (const auto found = m_sessions.find(playerId); found != m_sessions.end()) {
        // The session holds the only link to its connection here, so the reverse entry goes first.
        m_players.erase(found->second.Connection);
        m_sessions.erase(found);
    }
}

std::optional<int64_t> Sessions::PlayerOn(ConnectionId connection) const {
    const auto found = m_players.find(connection);
    return found != m_players.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<int64_t> Sessions::OnlinePlayers() const {
    return KeysOf(m_sessions);
}

void Sessions::KeepOpen(ConnectionId connection, std::chrono::milliseconds longestSilence) {
    m_network.KeepOpen(connection, longestSilence);
}

void Sessions::Send(ConnectionId connection, const LogicMessage& message) {
    // Encoding happens now, so the caller may change or drop the message afterwards, and one that
    // does not fit a frame throws before anything is queued.
    m_outbox.push_back({connection, m_network.Encode(message)});
}

// The session itself stays: the player counts as online until End is called.
void Sessions::Disconnect(ConnectionId connection, DisconnectReason reason) {
    LogicMessageDisconnectForReason notice;
    notice.reason = static_cast<int32_t>(reason);
    Send(connection, notice);
    m_outbox.back().IsLast = true;
}

void Sessions::Send(int64_t playerId, const LogicMessage& message) {
    if (IsOnline(playerId)) {
        Send(m_sessions.at(playerId).Connection, message);
    }
}

void Sessions::Send(std::span<const int64_t> playerIds, const LogicMessage& message) {
    std::optional<std::vector<uint8_t>> frame;
    for (const int64_t playerId : playerIds) {
        if (const auto found = m_sessions.find(playerId); found != m_sessions.end()) {
            // The first player found online causes the encoding, so a list with nobody online
            // costs none.
            if (!frame) {
                frame = m_network.Encode(message);
            }
            m_outbox.push_back({found->second.Connection, *frame});
        }
    }
}

void Sessions::Disconnect(int64_t playerId, DisconnectReason reason) {
    if (IsOnline(playerId)) {
        Disconnect(m_sessions.at(playerId).Connection, reason);
    }
}

void Sessions::Replace(int64_t playerId) {
    if (IsOnline(playerId)) {
        Disconnect(m_sessions.at(playerId).Connection, DisconnectReason::LoggedInElsewhere);
        // The last letter is the notice just queued, which is certain only because the player was
        // found online.
        m_outbox.back().IsAtOnce = true;
    }
}

void Sessions::Tell(int64_t playerId, const std::string& tid, const std::string& param) {
    Send(playerId, TextNotice(tid, param, false));
}

void Sessions::Refuse(int64_t playerId, const Refusal& refusal, int32_t requestType) {
    LogicMessageSimpleInfo notice = TextNotice(refusal.TID, refusal.Param, true);
    notice.RefusedRequest = requestType;
    Send(playerId, notice);
}

void Sessions::Inform(int64_t playerId, SimpleInfoType type, const std::string& param) {
    LogicMessageSimpleInfo info;
    info.SimpleInfoType = type;
    info.Param = param;
    // These three types are plain news, and every other type is shown as an error.
    info.IsError = type != SimpleInfoType::AllianceJoined && type != SimpleInfoType::AllianceLeft &&
                   type != SimpleInfoType::AllianceJoinRequestSent;
    Send(playerId, info);
}

/// All that goes to one connection leaves in one write, in the order it was sent.
void Sessions::Flush() {
    std::vector<Letter> bundles;
    std::map<ConnectionId, size_t> bundleOf;
    // The outbox is empty from here on. Letters to A, B and A become two bundles: A at index 0
    // with both its frames, and B at index 1.
    for (Letter& letter : std::exchange(m_outbox, {})) {
        const auto [found, isNew] = bundleOf.try_emplace(letter.To, bundles.size());
        if (isNew) {
            bundles.push_back(std::move(letter));
            continue;
        }
        Letter& bundle = bundles[found->second];
        // A connection closes after its last letter, so whatever was queued behind that is
        // dropped, a second notice and its IsAtOnce included.
        if (!bundle.IsLast) {
            bundle.Frame.insert(bundle.Frame.end(), letter.Frame.begin(), letter.Frame.end());
            bundle.IsLast = letter.IsLast;
            bundle.IsAtOnce = letter.IsAtOnce;
        }
    }
    for (const Letter& bundle : bundles) {
        m_network.Send(bundle.To, bundle.Frame);
        if (bundle.IsLast) {
            m_network.Close(bundle.To, bundle.IsAtOnce);
        }
    }
}

void Sessions::CallOff() {
    // A set, so that a connection with several letters waiting gets a single notice.
    std::set<ConnectionId> waiting;
    // The outbox has to be emptied first, since Disconnect queues the new notices in it. They
    // leave with the next Flush.
    for (const Letter& letter : std::exchange(m_outbox, {})) {
        waiting.insert(letter.To);
    }
    for (const ConnectionId connection : waiting) {
        Disconnect(connection, DisconnectReason::ServerError);
    }
}
