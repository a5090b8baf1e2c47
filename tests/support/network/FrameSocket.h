#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "Logic/messages/LogicMessage.h"
#include "Logic/messages/transport/Frames.h"
#include "Logic/messages/transport/NetworkSettings.h"

/// The shipped settings, with every host and port leading to that port of this machine.
NetworkSettings LoopbackSettings(uint16_t port);

/// Returns the descriptor once it can be read. Throws if that takes so long that the other end must be stuck.
int WhenReadable(int descriptor);

/// Either end of a connection, used from one thread with calls that block.
class FrameSocket {
public:
    /// Takes over a connected socket.
    FrameSocket(int socket, const NetworkSettings& settings);
    FrameSocket(const FrameSocket&) = delete;
    FrameSocket& operator=(const FrameSocket&) = delete;
    ~FrameSocket();

    /// Connects and shakes hands, as a client.
    static std::unique_ptr<FrameSocket> Connect(const NetworkSettings& settings);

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
    const std::optional<LogicEncryption> m_cipher;
    FrameBuffer m_incoming;
};
