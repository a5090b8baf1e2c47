#include <chrono>
#include <csignal>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "Logic/messages/ConnectionMessages.h"
#include "local_server/net/Network.h"
#include "support/network/FrameSocket.h"

using namespace std::chrono_literals;

namespace {

/// Each of its turns takes longer than a pass of the loop may, by the clock that the loop is given. In its first turn
/// a stranger knocks; once the stranger is greeted, it asks the loop to stop. A loop that has stopped serving its
/// sockets and signals would go on for ever, so it gives up after many more turns than that should take.
class SlowHost : public Network::Host {
public:
    SlowHost(std::chrono::steady_clock::time_point& now, const NetworkSettings& settings, uint16_t port)
        : m_now(now), m_settings(settings), m_port(port) {}

    void BeginPass() override {}
    void OnRequest(ConnectionId, const LogicMessage&, LogicTime::DateTime) override {}
    void EndPass() override {}
    void OnClosed(ConnectionId) override {}
    bool IsInMatch(ConnectionId) override { return false; }
    void OnStopping() override { HasStopped = true; }

    void Advance(std::chrono::milliseconds) override {
        constexpr int kMostTurns = 100;
        m_now += kTurn;
        if (++m_turns > kMostTurns) {
            throw std::runtime_error("The loop serves nothing");
        }
        if (!m_stranger) {
            Knock();
        } else if (pollfd answer{.fd = m_socket, .events = POLLIN}; !IsGreeted && poll(&answer, 1, 0) == 1) {
            uint8_t byte = 0;
            IsGreeted = recv(m_socket, &byte, 1, 0) == 1 && byte == m_settings.Handshake;
            std::raise(SIGTERM);
        }
    }

    bool IsGreeted = false;
    bool HasStopped = false;

private:
    static constexpr std::chrono::milliseconds kTurn{25};

    /// Connecting needs no help from the loop, so it does not wait.
    void Knock() {
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address{AF_INET, htons(m_port), {htonl(INADDR_LOOPBACK)}};
        if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("Cannot connect");
        }
        m_stranger = std::make_unique<FrameSocket>(m_socket, m_settings);
        m_stranger->Send(LogicMessageRequestHandshake());
    }

    std::chrono::steady_clock::time_point& m_now;
    const NetworkSettings& m_settings;
    const uint16_t m_port;
    int m_turns = 0;
    int m_socket = -1;
    std::unique_ptr<FrameSocket> m_stranger;
};

TEST(ServerLoop, ServesAWaitingSocketAndASignalAfterEveryPassThatTookTooLong) {
    const NetworkSettings settings = LoopbackSettings(0);
    std::chrono::steady_clock::time_point now;
    Network network(settings, 0, [&now] { return now; });
    SlowHost host(now, settings, network.Port());
    EXPECT_NO_THROW(network.Run(host));
    EXPECT_TRUE(host.IsGreeted);
    EXPECT_TRUE(host.HasStopped);
}

} // namespace
