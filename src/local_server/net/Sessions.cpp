#include "local_server/net/Sessions.h"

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

void Sessions::Begin(ConnectionId connection, int64_t playerId, std::optional<std::chrono::milliseconds> probation) {
    m_connections[playerId] = connection;
    m_network.Admit(connection, probation);
}

std::optional<int64_t> Sessions::PlayerOn(ConnectionId connection) const {
    for (const auto& [playerId, theirs] : m_connections) {
        if (theirs == connection) {
            return playerId;
        }
    }
    return std::nullopt;
}

std::vector<int64_t> Sessions::OnlinePlayers() const {
    return KeysOf(m_connections);
}

void Sessions::KeepOpen(ConnectionId connection, std::chrono::milliseconds longestSilence) {
    m_network.KeepOpen(connection, longestSilence);
}

void Sessions::Send(ConnectionId connection, const LogicMessage& message) {
    m_outbox.push_back({connection, m_network.Encode(message)});
}

void Sessions::Disconnect(ConnectionId connection, DisconnectReason reason) {
    LogicMessageDisconnectForReason notice;
    notice.reason = static_cast<int32_t>(reason);
    Send(connection, notice);
    m_outbox.back().IsLast = true;
}

void Sessions::Send(int64_t playerId, const LogicMessage& message) {
    if (IsOnline(playerId)) {
        Send(m_connections.at(playerId), message);
    }
}

void Sessions::Disconnect(int64_t playerId, DisconnectReason reason) {
    if (IsOnline(playerId)) {
        Disconnect(m_connections.at(playerId), reason);
    }
}

void Sessions::Replace(int64_t playerId) {
    if (IsOnline(playerId)) {
        Disconnect(m_connections.at(playerId), DisconnectReason::LoggedInElsewhere);
        m_outbox.back().IsAtOnce = true;
    }
}

void Sessions::Tell(int64_t playerId, const std::string& tid, const std::string& param) {
    Send(playerId, TextNotice(tid, param, false));
}

void Sessions::Refuse(int64_t playerId, const Refusal& refusal) {
    Send(playerId, TextNotice(refusal.TID, refusal.Param, true));
}

void Sessions::Inform(int64_t playerId, SimpleInfoType type, const std::string& param) {
    LogicMessageSimpleInfo info;
    info.SimpleInfoType = type;
    info.Param = param;
    info.IsError = type != SimpleInfoType::AllianceJoined && type != SimpleInfoType::AllianceLeft &&
                   type != SimpleInfoType::AllianceJoinRequestSent;
    Send(playerId, info);
}

void Sessions::Flush() {
    for (const Letter& letter : std::exchange(m_outbox, {})) {
        m_network.Send(letter.To, letter.Frame);
        if (letter.IsLast) {
            m_network.Close(letter.To, letter.IsAtOnce);
        }
    }
}
