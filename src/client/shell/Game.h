#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class HttpsRequest;
}

class ClientApplication;
class ClientLevel;
class ClientSettingsManager;
class ConnectionIssueIndicator;
class GameUI;
class GooglePlayServicesManager;
class LogicLevel;
class MusicPlayer;
class NotificationManager;
class SFXManager;
struct ConnectionLoss;

/// The running client. It owns every long-lived service, drives them once a frame, and moves between the home screen
/// and levels. Nothing reconnects or changes language in place: a reload destroys the Game and makes a new one.
class Game : public engine::Component {
public:
    static inline engine::Handle<Game> Instance;

    // Render layers. The level camera sees none of these.
    static constexpr int ArtifactRTRenderer = 8;
    static constexpr int PreviewSceneRTRenderer = 9;
    static constexpr int AlwaysHiddenLayer = 10;

    std::unique_ptr<ClientSettingsManager> ClientSettings;
    engine::Handle<MusicPlayer> m_musicPlayer;
    engine::Handle<SFXManager> SFX;

    Game();
    ~Game() override;

    /// Does nothing while there is one.
    static void CreateInstance();
    static void DestroyInstance();

    /// Where the account, the settings and the downloaded tables are kept.
    static std::filesystem::path GetStorageFolder();
    static void SetStorageFolder(std::filesystem::path folder);
    static std::filesystem::path OverlayFolder();
    /// Whether there was a table to remove.
    static bool EmptyOverlayFolder();
    /// The English name of the system's language, in lower case.
    static std::string GetAppLocale();

    /// Null while no level runs.
    static LogicLevel* CurrentLevel();

    /// The tables, say, could not be loaded, and the program is about to end.
    bool HasFailedToStart() const { return m_hasFailedToStart; }

    void OnBackKeyPressed();
    void OnPlayerLoggedIn();
    /// Takes effect in the next frame.
    void ReloadGame();
    void ChangeLanguage(const std::string& newCode);

    // In GameConnection.cpp.

    void OnLostConnection(int32_t errorCode);

    // In GameLevels.cpp.

    /// Fades the home screen out first, if it is open. The view's level is kept alive until the view is unloaded.
    void StartLoadingLevel(ClientLevel& lvl);
    void _LoadLevelNow(ClientLevel& lvl);
    void StartTransitioningToHomeUI();

protected:
    void OnStarted() override;
    void Update() override;
    void OnDestroyed() override;
    /// Ahead of the screens, which show what this frame's messages and ticks have changed.
    int UpdateOrder() const override { return -100; }

private:
    static constexpr int32_t kNoReason = -1;

    void CreateCamera();
    void CreateServices();
    static void InstallAccountStore();
    void CreateAudio();
    void CreateUI();
    void CreateClientApplication();
    static void ShowIntro();
    void ContinueLoadingAccount();
    void OnApplicationPause(bool paused);

    void UnloadLevel();

    void UpdateConnection();
    void ReportLostConnection();
    engine::Routine DownloadServerStatus();
    void ShowConnectionLostDialog(const ConnectionLoss& loss);
    void ShowAccountSwitchDialog();
    void ShowUnreadableAccountDialog();

    std::unique_ptr<ClientApplication> m_game;
    std::unique_ptr<GameUI> m_ui;
    std::unique_ptr<NotificationManager> m_NotificationManager;
    std::unique_ptr<GooglePlayServicesManager> m_GooglePlayServicesManager;
    engine::Handle<ConnectionIssueIndicator> m_connectionIssueIndicator;
    engine::Handle<engine::Node> m_camera;
    engine::Handle<engine::Node> m_audioListener;
    /// Shares ownership of the view's level, which in turn owns the view.
    std::shared_ptr<ClientLevel> m_clientLevel;

    bool m_hasFailedToStart = false;
    bool m_accountChangePending = false;
    bool m_googlePlayLoginStarted = false;

    double m_connectTimeStart = 0;
    engine::RoutineHandle m_downloadingServerStatusCoroutine;
    std::unique_ptr<engine::HttpsRequest> m_serverStatus;
    bool m_connectionLost = false;
    int32_t m_connectionLostReason = kNoReason;
    bool m_connectionLostDialogShown = false;

    bool m_paused = false;
    std::chrono::sys_time<std::chrono::microseconds> m_pauseTime;
};
