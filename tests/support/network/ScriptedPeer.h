#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "Logic/messages/LogicMessage.h"
#include "Logic/messages/transport/Frames.h"
#include "Logic/messages/transport/NetworkSettings.h"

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

    void Send(const LogicMessage& message);
    /// Frames and enciphers a type id and payload made by hand.
    void SendPlainBody(std::span<const uint8_t> body);
    void SendBytes(std::span<const uint8_t> bytes);

    void Close();
    /// Closes the way a crashed machine does.
    void Reset();
    void StopListening();

private:
    NetworkSettings m_settings;
    std::optional<LogicEncryption> m_cipher;
    int m_listener = -1;
    int m_socket = -1;
    FrameBuffer m_incoming;
};
