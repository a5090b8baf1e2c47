#pragma once

#include <cstdint>
#include <memory>
#include <optional>

/// A stretch of network between a client and a server on this machine, which a test can break. It has no thread:
/// bytes move when Pump is called.
class Relay {
public:
    explicit Relay(uint16_t serverPort);
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;
    ~Relay();

    /// Where the client connects.
    uint16_t Port() const { return m_port; }
    void Pump();

    /// Lets the handshake and that many more of the server's messages through, and then holds everything back.
    void StallAfter(int messages) {
        m_messagesLeft = messages;
        m_passesRequests = false;
    }
    /// The same for the server's messages alone: the client's still reach the server, which answers them in the dark.
    /// Called again, it lets that many more of the held messages through.
    void HoldRepliesAfter(int messages) {
        m_messagesLeft = messages;
        m_passesRequests = true;
    }
    bool IsStalled() const;
    /// Also delivers what was held back.
    void Resume() { m_messagesLeft.reset(); }
    /// Closes the connection in good order.
    void Cut();
    /// Resets the connection, as a crashed machine or a router does.
    void Kill();

private:
    struct Link;

    void PassMessagesToClient();

    const uint16_t m_serverPort;
    const int m_listener;
    uint16_t m_port = 0;
    /// Only the newest connection is kept.
    std::unique_ptr<Link> m_link;
    std::optional<int> m_messagesLeft;
    bool m_passesRequests = false;
};
