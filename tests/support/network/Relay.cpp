#include "support/network/Relay.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <vector>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Logic/io/BinaryReader.h"

namespace {

sockaddr_in LoopbackAddress(uint16_t port) {
    return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
}

/// One socket of a relayed connection, and what it has received that has not been passed on.
struct RelayEnd {
    const int Socket;
    std::vector<uint8_t> Held;

    explicit RelayEnd(int socket) : Socket(socket) {
        const int on = 1;
        setsockopt(Socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    RelayEnd(const RelayEnd&) = delete;
    RelayEnd& operator=(const RelayEnd&) = delete;
    ~RelayEnd() { close(Socket); }

    /// False once the peer has gone.
    bool Receive() {
        std::array<uint8_t, 4096> chunk;
        ssize_t count = 0;
        while ((count = recv(Socket, chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0) {
            Held.insert(Held.end(), chunk.begin(), chunk.begin() + count);
        }
        return count < 0 && errno == EAGAIN;
    }

    void PassTo(const RelayEnd& other, size_t count) {
        send(other.Socket, Held.data(), count, MSG_NOSIGNAL);
        Held.erase(Held.begin(), Held.begin() + static_cast<ptrdiff_t>(count));
    }
};

} // namespace

struct Relay::Link {
    RelayEnd Client;
    RelayEnd Server{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    bool HasShakenHands = false;

    Link(int client, uint16_t serverPort) : Client(client) {
        const sockaddr_in address = LoopbackAddress(serverPort);
        if (connect(Server.Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("The relay cannot reach the server");
        }
    }
};

Relay::Relay(uint16_t serverPort)
    : m_serverPort(serverPort), m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    sockaddr_in address = LoopbackAddress(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_listener, generic, size) != 0 || listen(m_listener, SOMAXCONN) != 0 ||
        getsockname(m_listener, generic, &size) != 0) {
        throw std::runtime_error("The relay cannot listen");
    }
    m_port = ntohs(address.sin_port);
}

Relay::~Relay() {
    close(m_listener);
}

bool Relay::IsStalled() const {
    return m_link && m_link->HasShakenHands && m_messagesLeft == 0;
}

void Relay::Pump() {
    if (const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC); client >= 0) {
        m_link = std::make_unique<Link>(client, m_serverPort);
    }
    if (!m_link || (IsStalled() && !m_passesRequests)) {
        return;
    }
    const bool hasClient = m_link->Client.Receive();
    m_link->Client.PassTo(m_link->Server, m_link->Client.Held.size());
    const bool hasServer = m_link->Server.Receive();
    PassMessagesToClient();
    if (!hasClient || !hasServer) {
        m_link.reset();
    }
}

void Relay::PassMessagesToClient() {
    RelayEnd& server = m_link->Server;
    if (!m_link->HasShakenHands && !server.Held.empty()) {
        m_link->HasShakenHands = true;
        server.PassTo(m_link->Client, 1);
    }
    while (!IsStalled() && server.Held.size() >= sizeof(uint16_t)) {
        const size_t frameSize = sizeof(uint16_t) + BinaryReader(server.Held).ReadUInt16();
        if (server.Held.size() < frameSize) {
            return;
        }
        server.PassTo(m_link->Client, frameSize);
        if (m_messagesLeft) {
            --*m_messagesLeft;
        }
    }
}

void Relay::Cut() {
    // Closing a socket with unread bytes would reset it.
    m_link->Client.Receive();
    m_link.reset();
}

void Relay::Kill() {
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(m_link->Client.Socket, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    m_link.reset();
}
