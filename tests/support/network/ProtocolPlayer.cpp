#include "support/network/ProtocolPlayer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "Logic/messages/PlayerMessages.h"
#include "support/logic/ShippedTables.h"
#include "support/network/FrameSocket.h"
#include "support/network/Requests.h"
#include "support/network/ServerProcess.h"

namespace {

/// The server answers in order, so once it has answered for this id, it has answered all that came before.
constexpr int64_t kNobody = std::numeric_limits<int64_t>::min();

bool IsSyncMark(const LogicMessage& message) {
    const auto* card = dynamic_cast<const LogicMessagePlayerInfoResponse*>(&message);
    return card && card->PlayerInfoResponse.PlayerID == kNobody;
}

} // namespace

ProtocolPlayer::ProtocolPlayer(const ServerProcess& server) : m_socket(FrameSocket::Connect(server.Settings())) {
    EnsureTablesAreLoaded();
}

ProtocolPlayer::ProtocolPlayer(const ServerProcess& server, const AccountInfo& account) : ProtocolPlayer(server) {
    Send(LoginRequest(account));
    if (const uint8_t code = Expect<LogicMessageLoginResult>().m_resultCode;
        code != LogicMessageLoginResult::kSuccess) {
        throw std::runtime_error("The login failed with code " + std::to_string(code));
    }
    Expect<LogicMessageFullPlayerUpdate>();
}

ProtocolPlayer::~ProtocolPlayer() = default;

void ProtocolPlayer::Send(const LogicMessage& message) {
    m_socket->Send(message);
}

void ProtocolPlayer::SendBytes(std::span<const uint8_t> bytes) {
    m_socket->SendBytes(bytes);
}

std::vector<uint8_t> ProtocolPlayer::Frame(const LogicMessage& message) const {
    return m_socket->Frame(message);
}

void ProtocolPlayer::Request(const LogicMessage& message) {
    Send(message);
    Sync();
}

void ProtocolPlayer::Sync() {
    LogicMessageAskForPlayerInfo question;
    question.PlayerId = kNobody;
    Send(question);
    do {
        if (!ReadOne()) {
            throw std::runtime_error("The server closed the connection");
        }
    } while (!IsSyncMark(*Inbox.back()));
    Inbox.pop_back();
}

void ProtocolPlayer::AwaitClose() {
    while (ReadOne()) {
    }
}

bool ProtocolPlayer::IsConnected() const {
    return m_socket->IsOpen();
}

bool ProtocolPlayer::ReadOne() {
    const std::shared_ptr<LogicMessage> message = m_socket->Receive();
    if (!message) {
        return false;
    }
    if (const auto* whole = dynamic_cast<LogicMessageFullPlayerUpdate*>(message.get())) {
        m_player.SetId(whole->m_playerId);
        m_player.LoadFromFB(whole->m_playerBinary, ~PlayerSaveFields::ServerOnly);
    } else if (const auto* part = dynamic_cast<LogicMessagePartialPlayerUpdate*>(message.get())) {
        m_player.LoadFromFB(part->m_playerBinary, part->UpdateFlags);
    }
    Inbox.push_back(message);
    return true;
}

std::shared_ptr<LogicMessage> ProtocolPlayer::Await(int32_t type) {
    std::shared_ptr<LogicMessage> message = TakeFromInbox(type);
    for (; !message; message = TakeFromInbox(type)) {
        if (!ReadOne()) {
            throw std::runtime_error("The server closed the connection before message " + std::to_string(type));
        }
    }
    return message;
}

std::shared_ptr<LogicMessage> ProtocolPlayer::TakeFromInbox(int32_t type) {
    const auto found = std::ranges::find(Inbox, type, &LogicMessage::MessageType);
    if (found == Inbox.end()) {
        return nullptr;
    }
    std::shared_ptr<LogicMessage> message = *found;
    Inbox.erase(found);
    return message;
}
