#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "Logic/OrderedMap.h"
#include "Logic/data/MD5Helper.h"
#include "Logic/messages/LogicAccount.h"
#include "Logic/messages/LogicMessage.h"
#include "Logic/messages/transport/NetworkSettings.h"
#include "client_lib/account/AccountInfoProvider.h"
#include "client_lib/handlers/MessageHandler.h"

class CsvHashes;
class LogicCommand;
class LogicHumanPlayer;
class LogicLevel;
class LogicMessageLoginResult;
class LogicReplay;
class ServerConnectionManager;

/// Settings for developers.
struct LogicClientGlobals {
    static constexpr int32_t kAttachChecksumDump = 2;

    static inline int32_t DebugChecksumMode = 0;
};

/// The client's link to the server and the pacemaker of its matches. It loads the tables, logs in, owns the local
/// player and the running level, hands each message to its handler, and ticks the level up to the last checkpoint
/// that the server has confirmed. The host makes one for each start or reload, and calls Update every frame.
///
/// All of it belongs to the main thread unless a comment says otherwise.
class ClientApplication {
public:
    /// Seconds that a live level may wait at its checkpoint before the server counts as gone.
    static constexpr float ServerDisconnectTimeoutTimer = 10;
    /// The same for each answer of the login, up to the player and the level that the player is in.
    static constexpr float kLoginAnswerSeconds = 30;
    static constexpr int32_t kNoCheckpoint = -1;

    static inline ClientApplication* Instance = nullptr;

    // What the host sets before it constructs the application.
    static inline std::string AppLocale;
    static inline std::string AppLanguage = "en";
    static inline uint8_t PlatformId = 254;
    static inline NetworkSettings Network;
    static inline std::shared_ptr<AccountInfoProvider> CurrentAccountInfoProvider;

    /// While this is set, the host asks for a new account when its intro ends.
    static inline bool SendNewAccountRequestAfterIntro = true;
    /// Starts the intro, when the server has no account for this device.
    std::function<void()> StartNewGameCallback;

    // Set by the level editor, and read by the host that runs its levels without a server.
    static inline std::function<std::shared_ptr<LogicLevel>()> OfflineLevelGeneratorFunc;
    static inline int32_t ToolsBuild_EndTick = 0;

    /// Another account of the same platform identity, to which the host offers to switch.
    std::optional<LogicAccount> PendingAccount;
    std::string PendingAccountName;
    int32_t PendingAccountXP = 0;

    std::shared_ptr<LogicLevel> CurrentLevel;
    /// Set and cleared by the host; none in a live level.
    std::shared_ptr<LogicReplay> CurrentReplay;
    /// The first player update said that level data will follow. The host clears it.
    bool LevelLoadImminent = false;

    /// Loads the tables, and throws if they are broken. An offline application never connects.
    ClientApplication(bool isOfflineMode, const std::string& dataFolder);
    ~ClientApplication();

    void StartServerThread();
    /// Waits for the network thread to end.
    void Shutdown();
    static void SetKeepAlive(bool keepAlive);

    /// A handler's failure leaves through here; the messages behind it wait for the next frame.
    void Update(float dt);
    void ReceiveMessage(const LogicMessage& msg);

    /// For any thread. No answer is tracked.
    void SendMessageToServer(std::shared_ptr<const LogicMessage> msg);
    template <std::derived_from<LogicMessage> Message>
    void SendMessageToServer(Message msg) {
        SendMessageToServer(std::make_shared<const Message>(std::move(msg)));
    }

    bool HasUnsentMessages() const;

    // The account, in ClientApplicationLogin.cpp.

    void SendNewAccountRequest();
    void SwitchToPendingAccount();
    /// For any thread.
    static void SetGooglePlayInfo(std::string userId, std::string userName);
    void OnLoggedIn(const LogicAccount& account);
    void OnLoginFailed(const LogicMessageLoginResult& msg);
    void OnCsvDownloaded();
    /// Whether this device keeps an account for the server that it last tried, which cannot be opened. The server
    /// then knows no account for the device, and the host should say so before it offers a new one.
    bool HasUnreadableSavedAccount() const { return m_hasUnreadableSavedAccount; }
    /// None before the login.
    LogicAccount* LoggedInAccount() { return m_loggedInAccount ? &*m_loggedInAccount : nullptr; }
    /// None before the first full player update.
    LogicHumanPlayer* LocalPlayer() const { return m_localPlayer.get(); }
    void SetLocalPlayer(std::unique_ptr<LogicHumanPlayer> player);

    // The running level, in ClientApplicationLockstep.cpp.

    void SetLoadedLevel(std::shared_ptr<LogicLevel> lvl);
    void SetAcknowledgedCheckpoint(int32_t tick) { m_acknowledgedCheckpointtick = tick; }
    /// Checks the command and sends it. It takes effect once the server has scheduled it and sent it back.
    bool SendClientCommand(const std::shared_ptr<LogicCommand>& cmd);
    bool IsBlockedWaitingForNextCheckpoint() const;
    bool IsServerConnectionLagging() const { return IsBlockedWaitingForNextCheckpoint(); }

    /// For any thread. The main thread writes the line in its next update.
    static void ThreadSafeAddLog(std::string msg);
    static void UpdateLogs();

private:
    void RequestAccountCallback(int32_t serverType);
    static std::optional<AccountInfo> GetExistingAccountInfo(int32_t serverIndex, bool& isUnreadable);
    void UpdateCSVs(const OrderedMap<int32_t, MD5Digest>& serverFilenameMD5Map);
    void WatchLogin(float dt);

    void WatchForSilence(float dt);
    void UpdateLiveLevel(float dt);
    void UpdateReplay(float dt);
    float CatchUpFactor() const;
    void ValidateChecksumWithServer();

    static inline std::mutex socialInfoLock;
    static inline std::string GameCenterUserId;
    static inline std::string GameCenterUserName;
    static inline std::string GooglePlayUserId;
    static inline std::string GooglePlayUserName;

    static inline std::mutex s_logLock;
    static inline std::vector<std::string> m_lstLogs;

    const bool m_isOfflineMode;
    std::unique_ptr<CsvHashes> m_csvHashes;
    MessageHandlers m_messageHandlers;
    std::unique_ptr<ServerConnectionManager> m_serverConnection;
    std::thread m_serverThread;

    std::optional<LogicAccount> m_loggedInAccount;
    int32_t m_serverIndex = 0;
    int32_t m_remainingCSV = 0;
    /// The network thread sets it as it starts a login.
    std::atomic<bool> m_awaitsLoginAnswer = false;
    /// Written by the network thread as it logs in.
    std::atomic<bool> m_hasUnreadableSavedAccount = false;
    float m_secondsSinceMessage = 0;
    std::unique_ptr<LogicHumanPlayer> m_localPlayer;

    float m_tickTime = 0;
    float m_tickTimer = 0;
    int32_t m_acknowledgedCheckpointtick = kNoCheckpoint;
    float m_timeoutTimer = ServerDisconnectTimeoutTimer;
};
