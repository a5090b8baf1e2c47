/*
 * Starts the client, runs the connection on a thread of its own and drives each frame. The
 * constructor loads configuration and tables; StartServerThread then launches the network thread,
 * whose messages Update takes from a queue, so that their handlers run on the main thread. Each
 * frame writes the queued log lines, runs the two watchdogs, handles messages and then advances
 * either the replay or the live level.
 */
#include "client_lib/ClientApplication.h"

#include <algorithm>

#include <fmt/format.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/LogicConfig.h"
#include "Logic/data/CsvHashes.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client_lib/ClientLog.h"
#include "client_lib/OfflineHost.h"
#include "client_lib/connection/ServerConnectionManager.h"

namespace {

/// After a long stall, no more than this is simulated in one frame.
constexpr float kLongestFrameSeconds = 1;

int32_t DeviceTimestamp() {
    using namespace std::chrono;
    // A DeviceClock that has been set takes the place of the system clock.
    const auto now = LogicTime::DeviceClock ? LogicTime::DeviceClock() : floor<microseconds>(system_clock::now());
    return static_cast<int32_t>(duration_cast<seconds>(now - LogicTime::GetEpoch()).count());
}

} // namespace

ClientApplication::ClientApplication(bool isOfflineMode, const std::string& dataFolder)
    : m_isOfflineMode(isOfflineMode) {
    LogicTime::Client_SetCurrentTimestamp(DeviceTimestamp());
    LogicConfig::initialize(false, dataFolder);
    LogicCallbacks::Instance->OnStartup();
    LogicConfig::LanguageCode = AppLanguage;
    LogicConfig::DeviceLocale = AppLocale;

    LogicDataTables::Load();
    m_tickTime = static_cast<float>(LogicTime::MillisecondsPerTick) / 1000;
    m_csvHashes = std::make_unique<CsvHashes>();
    m_messageHandlers = InitMessageHandlers();
    // Last, so that a failed load leaves no pointer to an object that never was.
    Instance = this;
}

ClientApplication::~ClientApplication() {
    Shutdown();
    // A newer application may already have put itself in Instance, and must stay there.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void ClientApplication::StartServerThread() {
    if (m_isOfflineMode) {
        return;
    }
    const LogicGlobals& globals = LogicDataTables::Instance->Globals;
    m_serverConnection = std::make_unique<ServerConnectionManager>(
        Network, [this](int32_t serverIndex) { RequestAccountCallback(serverIndex); }, globals.ConnectionPortOrders,
        globals.ConnectionTimeouts);
    ClientLog::logMessage("*** Server connection thread about to launch");
    // The thread gets a bare pointer, so the connection has to outlive it; Shutdown sees to that
    // by joining before the members are destroyed.
    m_serverThread = std::thread(&ServerConnectionManager::StartServerConnectionThread, m_serverConnection.get());
}

void ClientApplication::Shutdown() {
    // An application that never started its thread, or has already joined it, ends here, so the
    // destructor can call this again.
    if (!m_serverThread.joinable()) {
        return;
    }
    // Stop comes before the join, which would otherwise wait for a thread that nobody told to end.
    // UpdateLogs follows, to write the last lines that the thread queued.
    m_serverConnection->Stop();
    m_serverThread.join();
    UpdateLogs();
    ClientLog::logMessage("server thread shut down");
}

void ClientApplication::SetKeepAlive(bool keepAlive) {
    ServerConnectionManager::KeepAlive = keepAlive;
}

void ClientApplication::Update(float dt) {
    UpdateLogs();
    dt = std::min(dt, kLongestFrameSeconds);
    WatchLogin(dt);
    WatchForSilence(dt);

    if (m_serverConnection) {
        // Remembered so that only a change of the confirmed tick restarts the silence timer, and
        // not just any message.
        const int32_t confirmed = m_acknowledgedCheckpointtick;
        // Messages come before the ticks, so a checkpoint that arrives now lets the level move in
        // this same frame.
        while (const auto message = m_serverConnection->popPendingMessageFromServer()) {
            ReceiveMessage(*message);
        }
        // A slow frame uses up its checkpoint at once, so a slow machine is always blocked when it looks.
        if (m_acknowledgedCheckpointtick != confirmed) {
            m_timeoutTimer = ServerDisconnectTimeoutTimer;
        }
        m_serverConnection->updateFromMainThread();
    }

    if (CurrentReplay) {
        UpdateReplay(dt);
    } else {
        UpdateLiveLevel(dt);
    }
}

void ClientApplication::ReceiveMessage(const LogicMessage& msg) {
    // Even a message without a handler shows WatchLogin that the server still answers.
    m_secondsSinceMessage = 0;
    const auto handler = m_messageHandlers.find(msg.MessageType());
    if (handler == m_messageHandlers.end()) {
        ClientLog::logMessage(fmt::format("Ignoring message {}, which has no handler", msg.MessageType()));
        return;
    }
    handler->second->HandleMessage(msg);
}

void ClientApplication::SendMessageToServer(std::shared_ptr<const LogicMessage> msg) {
    // Without a connection the offline host handles the request before this call returns; with
    // neither of them, the message is dropped.
    if (m_serverConnection) {
        m_serverConnection->SendMessageToServer(std::move(msg));
    } else if (OfflineHost::Instance) {
        OfflineHost::Instance->HandleRequest(*msg);
    }
}

bool ClientApplication::HasUnsentMessages() const {
    return m_serverConnection && m_serverConnection->HasUnsentMessages();
}

void ClientApplication::SetLocalPlayer(std::unique_ptr<LogicHumanPlayer> player) {
    m_localPlayer = std::move(player);
}

void ClientApplication::ThreadSafeAddLog(std::string msg) {
    const std::scoped_lock lock(s_logLock);
    m_lstLogs.push_back(std::move(msg));
}

void ClientApplication::UpdateLogs() {
    // The lock is held while the lines are written, so logMessage must not call ThreadSafeAddLog,
    // which would lock the same mutex again.
    const std::scoped_lock lock(s_logLock);
    for (const std::string& line : m_lstLogs) {
        ClientLog::logMessage(line);
    }
    m_lstLogs.clear();
}
