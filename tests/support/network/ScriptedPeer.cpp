#include "support/network/ScriptedPeer.h"

#include <array>
#include <utility>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "BuildPaths.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/LogicMessageGenerator.h"

namespace {

void Require(bool condition, const char* failure) {
    if (!condition) {
        throw std::runtime_error(failure);
    }
}

int WhenReadable(int socket) {
    constexpr int kPatienceMs = 60'000;
    pollfd request{.fd = socket, .events = POLLIN};
    Require(poll(&request, 1, kPatienceMs) == 1, "The client did nothing");
    return socket;
}

} // namespace

ScriptedPeer::ScriptedPeer()
    : m_settings(NetworkSettings::Load(std::filesystem::path(build_paths::kAssets) / "network.json")),
      m_cipher(std::in_place, m_settings.Key, m_settings.IV),
      m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    Require(bind(m_listener, generic, size) == 0 && listen(m_listener, SOMAXCONN) == 0 &&
                getsockname(m_listener, generic, &size) == 0,
            "Cannot listen");
    m_settings.Hosts.fill("127.0.0.1");
    m_settings.Ports.fill(ntohs(address.sin_port));
}

ScriptedPeer::~ScriptedPeer() {
    Close();
    StopListening();
}

void ScriptedPeer::AcceptSilently() {
    const int next = accept(WhenReadable(m_listener), nullptr, nullptr);
    Close();
    m_socket = next;
    m_incoming = {};
    Expect<LogicMessageRequestHandshake>();
}

void ScriptedPeer::Accept() {
    AcceptSilently();
    SendBytes(std::array{m_settings.Handshake});
}

std::shared_ptr<LogicMessage> ScriptedPeer::Receive() {
    auto body = m_incoming.CheckForCompleteMessage();
    for (; !body; body = m_incoming.CheckForCompleteMessage()) {
        const auto space = m_incoming.FreeSpace();
        const ssize_t count = recv(WhenReadable(m_socket), space.data(), space.size(), 0);
        Require(count > 0, "The client closed the connection");
        m_incoming.OnBytesRead(count);
    }
    const auto plain = m_cipher->Decrypt(*body);
    BinaryReader reader(plain);
    std::shared_ptr<LogicMessage> message = LogicMessageGenerator::createMessageFromType(reader.ReadUInt16());
    Require(message != nullptr, "The client sent an unknown type");
    message->Unpackage(reader);
    return message;
}

void ScriptedPeer::Send(const LogicMessage& message) {
    SendBytes(GetSendStream(message, m_cipher));
}

void ScriptedPeer::SendPlainBody(std::span<const uint8_t> body) {
    const auto cipher = m_cipher->Encrypt(body);
    BinaryWriter frame;
    frame.WriteUInt16(static_cast<uint16_t>(cipher.size()));
    frame.WriteBytes(cipher);
    SendBytes(frame.Bytes());
}

void ScriptedPeer::SendBytes(std::span<const uint8_t> bytes) {
    Require(send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "Cannot send");
}

void ScriptedPeer::Close() {
    if (m_socket >= 0) {
        close(std::exchange(m_socket, -1));
    }
}

void ScriptedPeer::Reset() {
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    Close();
}

void ScriptedPeer::StopListening() {
    if (m_listener >= 0) {
        close(std::exchange(m_listener, -1));
    }
}
