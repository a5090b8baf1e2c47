/*
 * Runs the network loop that connects to the chosen server, sends queued messages and keeps an
 * idle connection alive. Other threads talk to it through shared state: they queue messages,
 * change ServerIndex or clear the running flag, and the loop notices at its next pass. Errors
 * travel the other way, as a flag and a result code that updateFromMainThread turns into a
 * callback. The pending messages and the established connection each have their own lock.
 */
#include "client_lib/connection/ServerConnectionManager.h"

#include <algorithm>
#include <array>
#include <future>
#include <thread>

#include <fmt/format.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/messages/ConnectionMessages.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/connection/ServerConnection.h"

namespace {

constexpr std::array kServerLabels = {"Production", "Stage", "Dev"};
constexpr int32_t kLastServerIndex = kServerLabels.size() - 1;
constexpr std::chrono::milliseconds kPassInterval{2};

} // namespace

// The port orders and the time-outs are read in parallel, so there must be at least as many
// time-outs as port orders.
ServerConnectionManager::ServerConnectionManager(NetworkSettings settings, LoginCallback loginCallback,
                                                 std::vector<int32_t> portOrders, std::vector<int32_t> timeouts)
    : m_settings(std::move(settings)),
      m_loginCallback(std::move(loginCallback)),
      ConnectionPortOrders(std::move(portOrders)),
      ConnectionTimeouts(std::move(timeouts)) {
    ServerIndex = 0;
    // This code stands for "nothing more is known"; HandleConnectionError replaces only this
    // value.
    FailResultCodeToDiplayToUser = kConnectionBroke;
}

ServerConnectionManager::~ServerConnectionManager() = default;

void ServerConnectionManager::StartServerConnectionThread() {
    try {
        Run();
    } catch (const std::exception& error) {
        ClientApplication::ThreadSafeAddLog(fmt::format("Server connection thread crashed{}", error.what()));
        // The exception ends the loop, so the main thread is told of it like a lost connection.
        m_notifyConnectionError = true;
    }
    SetEstablishedConnection(nullptr);
}

void ServerConnectionManager::Stop() {
    // Does not wait for the thread. The loop ends after its current pass, and a running connection
    // attempt is given up at its next poll.
    m_isRunning = false;
}

void ServerConnectionManager::Run() {
    // Matches no server, so that the first pass connects.
    int32_t connectedIndex = -1;
    Clock::time_point idleSince;
    while (m_isRunning) {
        if (const int32_t index = ServerIndex; index != connectedIndex) {
            // Set before connecting, so that a failed server is not tried again until ServerIndex
            // changes.
            connectedIndex = index;
            ConnectToServerIndex(index);
            idleSince = Now.load()();
        }
        const Clock::time_point now = Now.load()();
        if (SendPendingMessages()) {
            idleSince = now;
        }
        std::this_thread::sleep_for(kPassInterval);
        if (now - idleSince > KeepAliveInterval && KeepAlive) {
            // Only queued here. The next pass takes it and restarts the idle time, so one goes out
            // for each interval.
            SendMessageToServer(std::make_shared<LogicMessageKeepAlive>());
        }
    }
}

/// Whether there was anything to send.
bool ServerConnectionManager::SendPendingMessages() {
    std::vector<std::shared_ptr<const LogicMessage>> messages;
    {
        const std::scoped_lock lock(m_pendingLock);
        // Taking the whole list at once keeps the order and frees the lock, so other threads can
        // go on queueing during the sending.
        messages.swap(m_lstPendingMessagesToServer);
    }
    if (messages.empty()) {
        return false;
    }
    // Without a connection the loss has been reported already, and the messages have nowhere to go.
    if (const auto connection = EstablishedConnection()) {
        for (const auto& message : messages) {
            connection->SendMessage(message);
        }
        if (!connection->IsConnected()) {
            connection->HandleConnectionError(TcpConnection::kSocketTimedOut);
        }
    }
    return true;
}

void ServerConnectionManager::ConnectToServerIndex(int32_t index) {
    ClientApplication::ThreadSafeAddLog(
        fmt::format("Connecting to {} [{}]", m_settings.Hosts.at(index), DEBUG_GetServerConnectedTo()));
    // The old connection goes first, so that nothing more is popped from it while the new one is
    // being made.
    SetEstablishedConnection(nullptr);

    std::shared_ptr<ServerConnection> connection;
    // With port orders {2, 0}, Ports[2] is tried first with the first time-out, then Ports[0] with
    // the second. The first success ends the search.
    for (size_t i = 0; i < ConnectionPortOrders.size() && !connection && m_isRunning; ++i) {
        connection = AttemptConnection(index, m_settings.Ports.at(ConnectionPortOrders[i]), ConnectionTimeouts.at(i));
    }
    if (!m_isRunning) {
        return;
    }
    if (!connection) {
        HandleConnectionError(TcpConnection::kSocketTimedOut, index);
        return;
    }

    SetEstablishedConnection(connection);
    {
        const std::scoped_lock lock(m_pendingLock);
        // Drops what was queued before this connection. It has to come before the login callback,
        // or it would also discard whatever the callback queues.
        m_lstPendingMessagesToServer.clear();
    }
    m_loginCallback(ServerIndex);
    connection->StartReceivingData();
}

/// The attempt runs on a thread of its own, so that this one can give up on it: at the time-out, or when the client
/// stops. That thread has ended by the time this returns.
std::shared_ptr<ServerConnection> ServerConnectionManager::AttemptConnection(int32_t index, uint16_t port,
                                                                             int32_t timeoutMs) {
    auto connection = std::make_shared<ServerConnection>(*this, index, m_settings);
    // A time-out of zero or less means no deadline; the attempt then ends by itself or when the
    // client stops.
    const auto deadline =
        timeoutMs > 0 ? Clock::now() + std::chrono::milliseconds(timeoutMs) : Clock::time_point::max();
    // The lambda refers to local variables, so this function must not return before the attempt
    // has ended.
    auto success =
        std::async(std::launch::async, [&] { return connection->TryConnectToPort(m_settings.Hosts.at(index), port); });

    while (success.wait_for(kPassInterval) != std::future_status::ready) {
        if (!m_isRunning || Clock::now() >= deadline) {
            // Shutting down comes before waiting, since the attempt could otherwise go on blocking
            // long past its deadline.
            connection->Shutdown();
            success.wait();
            return nullptr;
        }
    }
    // An exception from the attempt is thrown again here and ends the loop.
    return success.get() ? connection : nullptr;
}

std::shared_ptr<ServerConnection> ServerConnectionManager::EstablishedConnection() {
    const std::scoped_lock lock(m_connectionLock);
    // The caller's copy keeps the connection alive even if it is replaced in the meantime.
    return m_establishedConnection;
}

void ServerConnectionManager::SetEstablishedConnection(std::shared_ptr<ServerConnection> connection) {
    // The old one closes as the argument dies, outside the lock.
    const std::scoped_lock lock(m_connectionLock);
    m_establishedConnection.swap(connection);
}

void ServerConnectionManager::SendMessageToServer(std::shared_ptr<const LogicMessage> msg) {
    const std::scoped_lock lock(m_pendingLock);
    m_lstPendingMessagesToServer.push_back(std::move(msg));
}

// Messages that a pass has already taken no longer count, even while they are still being sent.
bool ServerConnectionManager::HasUnsentMessages() {
    const std::scoped_lock lock(m_pendingLock);
    return !m_lstPendingMessagesToServer.empty();
}

std::shared_ptr<LogicMessage> ServerConnectionManager::popPendingMessageFromServer() {
    const std::scoped_lock lock(m_connectionLock);
    return m_establishedConnection ? m_establishedConnection->PopMessage() : nullptr;
}

void ServerConnectionManager::updateFromMainThread() {
    // Clears the flag as it reads it, so several errors between two calls lead to one callback.
    if (m_notifyConnectionError.exchange(false)) {
        LogicCallbacks::Instance->onServerConnectionLost(FailResultCodeToDiplayToUser);
    }
}

void ServerConnectionManager::HandleConnectionError(int32_t errorCode, int32_t a_serverIndex) {
    // A late error from a server that has been left must not disturb the present one: after moving
    // from 0 to 1, errors for 0 are only logged.
    if (const int32_t current = ServerIndex; a_serverIndex != current) {
        ClientApplication::ThreadSafeAddLog(
            fmt::format("Ignoring connection error [{}] for server index {}, current server is {}", errorCode,
                        a_serverIndex, current));
        return;
    }
    if (errorCode == TcpConnection::kSocketTimedOut) {
        int32_t unlessMoreIsKnown = kConnectionBroke;
        // Changes the code only if it is still the general one, so that a more precise reason set
        // earlier survives.
        FailResultCodeToDiplayToUser.compare_exchange_strong(unlessMoreIsKnown, kCannotConnect);
    }
    // Raised after the code is set, so that the main thread finds the matching reason when it sees
    // the flag.
    m_notifyConnectionError = true;
    ClientApplication::ThreadSafeAddLog(
        fmt::format("Connection failed [{}]. Will stop further connection attempts.", errorCode));
}

bool ServerConnectionManager::CanTryNextServer() {
    return ServerIndex < kLastServerIndex;
}

void ServerConnectionManager::MoveToNextServer() {
    // Only changes the index; the loop sees the difference and connects. At the last server, index
    // 2, it stays the same and no new attempt follows.
    ServerIndex = std::min(ServerIndex + 1, kLastServerIndex);
}

std::string ServerConnectionManager::DEBUG_GetServerConnectedTo() {
    return kServerLabels.at(ServerIndex);
}
