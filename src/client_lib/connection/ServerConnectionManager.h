#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Logic/messages/transport/NetworkSettings.h"

class LogicMessage;
class ServerConnection;

/// The network side of the client. Its thread connects to the current server index, starts the login, sends what is
/// queued and keeps the connection alive. Errors reach the main thread as one report, and nothing reconnects: only
/// a change of server index makes a new connection.
class ServerConnectionManager {
public:
    using Clock = std::chrono::steady_clock;
    /// Called on the network thread, with the server index, after each successful connect.
    using LoginCallback = std::function<void(int32_t)>;

    /// What a lost connection is reported as, unless a login result says more.
    static constexpr int32_t kConnectionBroke = -1;
    static constexpr int32_t kCannotConnect = -2;
    static constexpr std::chrono::seconds KeepAliveInterval{20};

    /// 0 is production, 1 staging and 2 development.
    static inline std::atomic<int32_t> ServerIndex = 0;
    static inline std::atomic<bool> KeepAlive = true;
    static inline std::atomic<int32_t> FailResultCodeToDiplayToUser = kConnectionBroke;
    /// The stopwatch of the keep-alive.
    static inline std::atomic<Clock::time_point (*)() noexcept> Now = &Clock::now;

    /// Each connect attempt has an index into the ports and a time-out in milliseconds, which is none if not positive.
    ServerConnectionManager(NetworkSettings settings, LoginCallback loginCallback, std::vector<int32_t> portOrders,
                            std::vector<int32_t> timeouts);
    ~ServerConnectionManager();

    /// The body of the network thread. It returns soon after Stop, whatever the peer does.
    void StartServerConnectionThread();
    void Stop();

    void SendMessageToServer(std::shared_ptr<const LogicMessage> msg);
    std::shared_ptr<LogicMessage> popPendingMessageFromServer();
    /// Whether the network thread has yet to pick something up.
    bool HasUnsentMessages();
    /// Tells the host of a lost connection.
    void updateFromMainThread();
    void HandleConnectionError(int32_t errorCode, int32_t a_serverIndex);

    static bool CanTryNextServer();
    static void MoveToNextServer();
    static std::string DEBUG_GetServerConnectedTo();

private:
    void Run();
    bool SendPendingMessages();
    void ConnectToServerIndex(int32_t index);
    std::shared_ptr<ServerConnection> AttemptConnection(int32_t index, uint16_t port, int32_t timeoutMs);
    std::shared_ptr<ServerConnection> EstablishedConnection();
    void SetEstablishedConnection(std::shared_ptr<ServerConnection> connection);

    const NetworkSettings m_settings;
    const LoginCallback m_loginCallback;
    const std::vector<int32_t> ConnectionPortOrders;
    const std::vector<int32_t> ConnectionTimeouts;

    std::atomic<bool> m_isRunning = true;
    std::atomic<bool> m_notifyConnectionError = false;

    std::mutex m_pendingLock;
    std::vector<std::shared_ptr<const LogicMessage>> m_lstPendingMessagesToServer;

    /// The network thread replaces the connection while the main thread takes messages from it.
    std::mutex m_connectionLock;
    std::shared_ptr<ServerConnection> m_establishedConnection;
};
