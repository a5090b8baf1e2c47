#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>

#include "Logic/messages/LogicMessage.h"
#include "Logic/messages/transport/NetworkSettings.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client_lib/account/AccountInfoProvider.h"

class FrameSocket;
class ServerProcess;

/// Another player on the local server, who speaks the protocol and nothing more: no threads, no statics and no level,
/// so any number of them can live beside a real client. In a match its ship idles.
/// It loads the shipped tables if none are loaded. A step that waits for the server throws if nothing comes.
class ProtocolPlayer {
public:
    /// Connects and shakes hands, without logging in.
    explicit ProtocolPlayer(const ServerProcess& server);
    /// Also logs in, and takes the full player update.
    ProtocolPlayer(const ServerProcess& server, const AccountInfo& account);
    ~ProtocolPlayer();

    /// The player as the updates read so far describe it.
    const LogicHumanPlayer& Player() const { return m_player; }
    int64_t Id() const { return m_player.Id(); }

    /// Does not wait for the server.
    void Send(const LogicMessage& message);
    void SendBytes(std::span<const uint8_t> bytes);
    /// What Send would send, so that several requests can go in one write.
    std::vector<uint8_t> Frame(const LogicMessage& message) const;
    /// Sends, and returns once the server has dealt with the request and all its answers have been read.
    void Request(const LogicMessage& message);
    /// Reads everything that the server has sent up to now.
    void Sync();

    /// Takes the oldest message of that type out of the inbox, and waits for one if there is none.
    template <class Message>
    Message Expect() {
        return static_cast<const Message&>(*Await(Message::kType));
    }
    /// The same without waiting, after a Sync.
    template <class Message>
    std::optional<Message> Take() {
        Sync();
        const auto message = TakeFromInbox(Message::kType);
        return message ? std::optional(static_cast<const Message&>(*message)) : std::nullopt;
    }
    /// Reads until the server closes the connection.
    void AwaitClose();
    /// Without reading. A close after unread messages does not count.
    bool IsConnected() const;

    /// What has been read and not taken, oldest first.
    std::deque<std::shared_ptr<LogicMessage>> Inbox;

private:
    bool ReadOne();
    std::shared_ptr<LogicMessage> Await(int32_t type);
    std::shared_ptr<LogicMessage> TakeFromInbox(int32_t type);

    std::unique_ptr<FrameSocket> m_socket;
    LogicHumanPlayer m_player;
};
