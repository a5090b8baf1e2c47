#include "support/network/ScriptedPeer.h"

#include <array>
#include <utility>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Logic/messages/ConnectionMessages.h"

ScriptedPeer::ScriptedPeer() : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_listener, generic, size) != 0 || listen(m_listener, SOMAXCONN) != 0 ||
        getsockname(m_listener, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen");
    }
    m_settings = LoopbackSettings(ntohs(address.sin_port));
}

ScriptedPeer::~ScriptedPeer() {
    Close();
    StopListening();
}

void ScriptedPeer::AcceptSilently() {
    m_socket = std::make_unique<FrameSocket>(accept(WhenReadable(m_listener), nullptr, nullptr), m_settings);
    Expect<LogicMessageRequestHandshake>();
}

void ScriptedPeer::Accept() {
    AcceptSilently();
    SendBytes(std::array{m_settings.Handshake});
}

std::shared_ptr<LogicMessage> ScriptedPeer::Receive() {
    auto message = m_socket->Receive();
    if (!message) {
        throw std::runtime_error("The client closed the connection");
    }
    return message;
}

void ScriptedPeer::Reset() {
    m_socket->ResetOnClose();
    Close();
}

void ScriptedPeer::StopListening() {
    if (m_listener >= 0) {
        close(std::exchange(m_listener, -1));
    }
}
