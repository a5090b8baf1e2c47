#include "support/network/FrameSocket.h"

#include <cerrno>
#include <stdexcept>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "BuildPaths.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/LogicMessageGenerator.h"

NetworkSettings LoopbackSettings(uint16_t port) {
    auto settings = NetworkSettings::Load(std::filesystem::path(build_paths::kAssets) / "network.json");
    settings.Hosts.fill("127.0.0.1");
    settings.Ports.fill(port);
    return settings;
}

int WhenReadable(int descriptor, std::chrono::milliseconds patience) {
    pollfd request{.fd = descriptor, .events = POLLIN};
    if (poll(&request, 1, static_cast<int>(patience.count())) != 1) {
        throw std::runtime_error("The other end did nothing");
    }
    return descriptor;
}

FrameSocket::FrameSocket(int socket, const NetworkSettings& settings, std::chrono::milliseconds patience)
    : m_socket(socket), m_patience(patience), m_cipher(std::in_place, settings.Key, settings.IV) {
    const int on = 1;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

FrameSocket::~FrameSocket() {
    close(m_socket);
}

std::unique_ptr<FrameSocket> FrameSocket::Connect(const NetworkSettings& settings, std::chrono::milliseconds patience) {
    auto self = TryConnect(settings, patience);
    if (!self) {
        throw std::runtime_error("The other end closed in place of the handshake");
    }
    return self;
}

std::unique_ptr<FrameSocket> FrameSocket::TryConnect(const NetworkSettings& settings,
                                                     std::chrono::milliseconds patience) {
    auto self = std::make_unique<FrameSocket>(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), settings, patience);
    const sockaddr_in address{AF_INET, htons(settings.Ports[0]), {htonl(INADDR_LOOPBACK)}};
    if (connect(self->m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("Cannot connect");
    }
    self->Send(LogicMessageRequestHandshake());
    uint8_t answer = 0;
    const ssize_t count = recv(WhenReadable(self->m_socket, patience), &answer, 1, 0);
    if (count <= 0) {
        return nullptr;
    }
    if (answer != settings.Handshake) {
        throw std::runtime_error("The handshake failed");
    }
    return self;
}

bool FrameSocket::IsOpen() const {
    pollfd request{.fd = m_socket, .events = POLLIN};
    uint8_t next = 0;
    return poll(&request, 1, 0) == 0 || recv(m_socket, &next, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

bool FrameSocket::HasClosed() {
    while (true) {
        while (m_incoming.CheckForCompleteMessage()) {
        }
        const auto space = m_incoming.FreeSpace();
        const ssize_t count = recv(m_socket, space.data(), space.size(), MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return false;
        }
        if (count <= 0) {
            return true;
        }
        m_incoming.OnBytesRead(count);
    }
}

std::shared_ptr<LogicMessage> FrameSocket::Receive() {
    auto body = m_incoming.CheckForCompleteMessage();
    for (; !body; body = m_incoming.CheckForCompleteMessage()) {
        const auto space = m_incoming.FreeSpace();
        const ssize_t count = recv(WhenReadable(m_socket, m_patience), space.data(), space.size(), 0);
        if (count <= 0) {
            return nullptr;
        }
        m_incoming.OnBytesRead(count);
    }
    const auto plain = m_cipher->Decrypt(*body);
    BinaryReader reader(plain);
    std::shared_ptr<LogicMessage> message = LogicMessageGenerator::createMessageFromType(reader.ReadUInt16());
    if (!message) {
        throw std::runtime_error("The other end sent an unknown type");
    }
    message->Unpackage(reader);
    return message;
}

void FrameSocket::Send(const LogicMessage& message) {
    SendBytes(Frame(message));
}

void FrameSocket::SendPlainBody(std::span<const uint8_t> body) {
    SendBytes(FrameOfPlainBody(body));
}

std::vector<uint8_t> FrameSocket::Frame(const LogicMessage& message) const {
    return GetSendStream(message, m_cipher);
}

std::vector<uint8_t> FrameSocket::FrameOfPlainBody(std::span<const uint8_t> body) const {
    const auto cipher = m_cipher->Encrypt(body);
    BinaryWriter frame;
    frame.WriteUInt16(static_cast<uint16_t>(cipher.size()));
    frame.WriteBytes(cipher);
    return frame.TakeBytes();
}

void FrameSocket::SendBytes(std::span<const uint8_t> bytes) {
    if (send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
        throw std::runtime_error("Cannot send");
    }
}

void FrameSocket::ResetOnClose() {
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
}
