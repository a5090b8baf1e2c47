#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "Logic/messages/transport/TcpConnection.h"

class ServerConnectionManager;
struct NetworkSettings;

/// The client's end of a connection: it keeps what arrives for the main thread and passes errors to its manager.
class ServerConnection final : public TcpConnection {
public:
    ServerConnection(ServerConnectionManager& manager, int32_t serverIndex, const NetworkSettings& settings);
    ~ServerConnection() override;

    /// The oldest message that has arrived, or none.
    std::shared_ptr<LogicMessage> PopMessage();

    void HandleConnectionError(int32_t errorCode) override;

private:
    void OnMessageReceived(std::shared_ptr<LogicMessage> msg) override;

    ServerConnectionManager& m_manager;
    const int32_t m_serverIndex;
    std::mutex m_incomingMessagesLock;
    std::deque<std::shared_ptr<LogicMessage>> m_lstIncomingMessages;
    std::atomic<bool> m_hasFailed = false;
};
