#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/ChatMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "client_lib/account/AccountInfoProvider.h"
#include "support/network/FrameSocket.h"
#include "support/network/Requests.h"

/// A store made straight, in one go: corporations of ten members each, whose scores differ from one to the next, each
/// with a full stream of chat lines, and a player in none. New players begin the first level when they log in, and
/// those who are past it do not.
struct CorporationStore {
    static constexpr int kMembers = 10;
    static constexpr int kLines = 100;

    CorporationStore(const std::filesystem::path& folder, int corporations, bool isPastFirstLevel = false);

    /// Each corporation's members, the leader first.
    std::vector<std::vector<AccountInfo>> Members;
    AccountInfo Outsider;
};

template <class Answer>
std::shared_ptr<Answer> AwaitAnswer(FrameSocket& socket) {
    for (auto message = socket.Receive(); message; message = socket.Receive()) {
        if (message->MessageType() == Answer::kType) {
            return std::static_pointer_cast<Answer>(message);
        }
    }
    throw std::runtime_error("The server closed the connection");
}

/// A member's login ends with the news of who is online.
template <class Last = LogicMessageAllianceMembersOnline>
std::unique_ptr<FrameSocket> LogIn(const NetworkSettings& settings, const AccountInfo& player) {
    auto socket = FrameSocket::Connect(settings);
    socket->Send(LoginRequest(player));
    AwaitAnswer<Last>(*socket);
    return socket;
}

/// What a member has heard of the lines that he sent: those that were posted, and those that were refused.
struct Tally {
    int Posted = 0;
    int Refused = 0;

    int Answered() const { return Posted + Refused; }

    void ReadUntil(FrameSocket& socket, int64_t memberId, int answers) {
        while (Answered() < answers) {
            const auto message = socket.Receive();
            if (!message) {
                throw std::runtime_error("The server closed the connection");
            }
            if (const auto* news = dynamic_cast<const LogicMessageAllianceChatEntries*>(message.get())) {
                for (const LogicStreamEntry& entry : news->m_lstChatEntries) {
                    Posted += entry.EntryType == StreamEntryType::ChatLine && entry.sender->PlayerID == memberId;
                }
            } else if (const auto* info = dynamic_cast<const LogicMessageSimpleInfo*>(message.get());
                       info && info->IsError) {
                ++Refused;
            }
        }
    }
};
