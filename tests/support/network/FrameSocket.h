#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "Logic/messages/LogicMessage.h"
#include "Logic/messages/transport/Frames.h"
#include "Logic/messages/transport/NetworkSettings.h"

/// The shipped settings, with every host and port leading to that port of this machine.
NetworkSettings LoopbackSettings(uint16_t port);

/// Long enough that the other end must be stuck.
constexpr std::chrono::milliseconds kPatience{180'000};

/// Returns the descriptor once it can be read. Throws if that takes longer than the patience.
int WhenReadable(int descriptor, std::chrono::milliseconds patience = kPatience);

/// Either end of a connection, used from one thread with calls that block.
class FrameSocket {
public:
    /// Takes over a connected socket. Every step that waits throws once it has waited for the patience.
    FrameSocket(int socket, const NetworkSettings& settings, std::chrono::milliseconds patience = kPatience);
    FrameSocket(const FrameSocket&) = delete;
    FrameSocket& operator=(const FrameSocket&) = delete;
    ~FrameSocket();

    /// Connects and shakes hands, as a client.
    static std::unique_ptr<FrameSocket> Connect(const NetworkSettings& settings,
                                                std::chrono::milliseconds patience = kPatience);
    /// The same, but null if the other end closes the connection in place of the handshake.
    static std::unique_ptr<FrameSocket> TryConnect(const NetworkSettings& settings,
                                                   std::chrono::milliseconds patience = kPatience);

    /// Whether the other end has yet to close. Waits for nothing and reads nothing, so it does not see a close that
    /// comes after unread input.
    bool IsOpen() const;
    /// Drops what has come so far, and then says whether the other end has closed. Waits for nothing.
    bool HasClosed();

    /// Null once the other end has closed.
    std::shared_ptr<LogicMessage> Receive();

    void Send(const LogicMessage& message);
    /// Frames and enciphers a type id and payload made by hand.
    void SendPlainBody(std::span<const uint8_t> body);
    void SendBytes(std::span<const uint8_t> bytes);

    /// The bytes that those two would send, so that several frames can be sent in one go.
    std::vector<uint8_t> Frame(const LogicMessage& message) const;
    std::vector<uint8_t> FrameOfPlainBody(std::span<const uint8_t> body) const;
    /// Makes the closing look like that of a crashed machine.
    void ResetOnClose();

private:
    const int m_socket;
    const std::chrono::milliseconds m_patience;
    const std::optional<LogicEncryption> m_cipher;
    FrameBuffer m_incoming;
};
