#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "support/network/FrameSocket.h"

/// The server's end of a real loopback connection, played step by step by a test.
/// A step that waits for the client throws if the client never comes.
class ScriptedPeer {
public:
    /// Listens on a free port.
    ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;
    ~ScriptedPeer();

    /// The shipped settings, with every host and port leading here.
    const NetworkSettings& Settings() const { return m_settings; }

    /// Takes the next connection and its handshake request, without answering.
    void AcceptSilently();
    void Accept();

    std::shared_ptr<LogicMessage> Receive();
    template <class Message>
    Message Expect() {
        const auto message = Receive();
        if (message->MessageType() != Message::kType) {
            throw std::runtime_error("Unexpected message " + std::to_string(message->MessageType()));
        }
        return static_cast<const Message&>(*message);
    }

    void Send(const LogicMessage& message) { m_socket->Send(message); }
    /// Frames and enciphers a type id and payload made by hand.
    void SendPlainBody(std::span<const uint8_t> body) { m_socket->SendPlainBody(body); }
    void SendBytes(std::span<const uint8_t> bytes) { m_socket->SendBytes(bytes); }

    void Close() { m_socket.reset(); }
    /// Closes the way a crashed machine does.
    void Reset();
    void StopListening();

private:
    NetworkSettings m_settings;
    int m_listener = -1;
    std::unique_ptr<FrameSocket> m_socket;
};
