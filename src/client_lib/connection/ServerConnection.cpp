/*
 * Queues the messages a connection receives until another thread pops them, oldest first, and
 * reports the connection's failure to its manager once, together with the server index it was made
 * for.
 */
#include "client_lib/connection/ServerConnection.h"

#include "Logic/messages/transport/NetworkSettings.h"
#include "client_lib/connection/ServerConnectionManager.h"

ServerConnection::ServerConnection(ServerConnectionManager& manager, int32_t serverIndex,
                                   const NetworkSettings& settings)
    : TcpConnection(settings.Handshake), m_manager(manager), m_serverIndex(serverIndex) {
    Encryptor.emplace(settings.Key, settings.IV);
}

ServerConnection::~ServerConnection() {
    // Has to happen here and not in the base class: its threads call the overrides below and use
    // the queue and its lock, which are gone once this destructor ends.
    ShutdownAndJoin();
}

std::shared_ptr<LogicMessage> ServerConnection::PopMessage() {
    const std::scoped_lock lock(m_incomingMessagesLock);
    if (m_lstIncomingMessages.empty()) {
        return nullptr;
    }
    auto message = std::move(m_lstIncomingMessages.front());
    m_lstIncomingMessages.pop_front();
    return message;
}

// The flag is never reset, so one connection reports at most one error in its life.
void ServerConnection::HandleConnectionError(int32_t errorCode) {
    // The reading and the sending thread can both find the connection lost; the first says what happened.
    if (!m_hasFailed.exchange(true)) {
        m_manager.HandleConnectionError(errorCode, m_serverIndex);
    }
}

void ServerConnection::OnMessageReceived(std::shared_ptr<LogicMessage> msg) {
    const std::scoped_lock lock(m_incomingMessagesLock);
    m_lstIncomingMessages.push_back(std::move(msg));
}
