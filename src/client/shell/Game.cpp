/*
 * Builds the client's services in a fixed order, runs them every frame and takes them down again.
 * CreateInstance makes the node, the settings and the camera; OnStarted then creates the remaining
 * services and starts the server thread. A pause that lasts too long or a change of language ends
 * in ReloadGame, which only raises a signal on ReloadGameUtil. The storage folder and the record
 * of dropped tables live outside the object, so they survive a reload.
 */
#include "client/shell/Game.h"

#include <utility>

#include "Logic/LogicConfig.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "client/battle/effects/CameraFollowers.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/view/LevelAssets.h"
#include "client/home/corporation/chat/ChatCache.h"
#include "client/home/header/HomeUIHeader.h"
#include "client/shell/ConnectionIssueIndicator.h"
#include "client/shell/Main.h"
#include "client/shell/ReloadGameUtil.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/MusicPlayer.h"
#include "client/shell/audio/SFXManager.h"
#include "client/shell/bridge/ShellCallbacks.h"
#include "client/shell/bridge/ShellCustomTextFileReader.h"
#include "client/shell/bridge/ShellLogProvider.h"
#include "client/shell/loading/Intro.h"
#include "client/shell/platform/GooglePlayServicesManager.h"
#include "client/shell/platform/LanguageNames.h"
#include "client/shell/platform/NotificationManager.h"
#include "client/shell/settings/ClientSettingsManager.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/ClientUtils.h"
#include "client_lib/account/CustomFolderAccountInfoProvider.h"
#include "engine/Engine.h"
#include "engine/Prelude.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/HttpsRequest.h"
#include "engine/platform/System.h"

ENGINE_COMPONENT(Game);

namespace {

constexpr uint8_t kPlatformId = 1;
// In seconds. Used while no tables are loaded to supply the limit.
constexpr int32_t kReloadDelayWithoutTables = 10;

std::filesystem::path chosenStorageFolder;
/// Since the last login. If the tables that are fetched next fail as well, the fault is the server's.
bool hasDroppedOverlay = false;
/// Has no state, and must outlive every thread that logs through it.
ShellCallbacks shellCallbacks;

} // namespace

// Both are defined here because the header only forward-declares the types its unique_ptr members
// own, and destroying those needs the full types.
Game::Game() = default;
Game::~Game() = default;

void Game::CreateInstance() {
    if (Instance) {
        return;
    }
    engine::Node& node = engine::Node::Create("Game");
    Instance = node.Add<Game>();
    node.Add<ReloadGameUtil>();
    Instance->ClientSettings = std::make_unique<ClientSettingsManager>();
    // Read this early because the audio and the client application take their settings from here
    // in OnStarted.
    Instance->ClientSettings->ReadSettings();
    Instance->CreateCamera();
}

void Game::DestroyInstance() {
    if (!Instance) {
        return;
    }
    // What the game has put into the scene goes first, while its services are still there.
    const engine::Node& root = engine::Scene::Current().Root();
    // Runs from the last child down to the Game's own node, and leaves the nodes before it alone.
    // With five children and the Game at 2, it destroys 4, 3 and then 2.
    for (int i = root.ChildCount() - 1; i >= Instance->GetNode().SiblingIndex(); --i) {
        root.Child(i).Destroy();
    }
}

std::filesystem::path Game::GetStorageFolder() {
    // An empty path means that no folder was chosen.
    return chosenStorageFolder.empty() ? engine::System::DataFolder("tessaryn") : chosenStorageFolder;
}

void Game::SetStorageFolder(std::filesystem::path folder) {
    chosenStorageFolder = std::move(folder);
}

std::filesystem::path Game::OverlayFolder() {
    return GetStorageFolder() / "LogicDataOverlay/csv";
}

bool Game::EmptyOverlayFolder() {
    bool hasRemoved = false;
    // A folder where a table belongs would stop every start, so it goes too.
    for (const auto& entry : std::filesystem::directory_iterator(OverlayFolder())) {
        // Only the contents go; the folder itself stays for the next download. The |= does not
        // short-circuit, so removal goes on after the first success.
        hasRemoved |= std::filesystem::remove_all(entry) > 0;
    }
    return hasRemoved;
}

std::string Game::GetAppLocale() {
    return std::string(EnglishLanguageName(engine::System::Language()));
}

LogicLevel* Game::CurrentLevel() {
    return ClientApplication::Instance ? ClientApplication::Instance->CurrentLevel.get() : nullptr;
}

void Game::CreateCamera() {
    // The camera and the listener are children of this node, so they go when it goes.
    m_camera = engine::Instantiate(LevelAssets::Current().LevelCameraPrefab, &GetNode());
    m_audioListener = engine::Node::Create("AudioListener", &GetNode());
    m_audioListener->Add<engine::AudioListener>();
    m_audioListener->Add<SetAudioPosition>();
}

void Game::OnStarted() {
    try {
        CreateServices();
    } catch (const std::exception& error) {
        engine::LogError("The game cannot start: {}", error.what());
        // Update uses the UI, the notifications and the client application without checking them,
        // and some may still be null here, so the component is disabled before quitting. The
        // handlers for pausing and quitting are not registered in this case.
        m_hasFailedToStart = true;
        SetEnabled(false);
        engine::Engine::Current().Quit();
        return;
    }
    engine::Engine::Current().OnPauseChanged.Add(this, &Game::OnApplicationPause);
    engine::Engine::Current().OnQuitting.Add(this, [this] { ClientSettings->SaveSettings(); });
    ContinueLoadingAccount();
}

void Game::CreateServices() {
    // A reload may have struck while a tutorial or a replay had changed it.
    engine::Time::SetScale(1);
    // Has to exist before the client application is created, because EmptyOverlayFolder iterates
    // over it and a missing folder would make that throw.
    std::filesystem::create_directories(OverlayFolder());
    m_GooglePlayServicesManager = std::make_unique<GooglePlayServicesManager>();
    m_GooglePlayServicesManager->Initialize();
    LogicCallbacks::Instance = &shellCallbacks;
    ClientLog::SetProvider(std::make_shared<ShellLogProvider>());
    // Sets the account provider ahead of CreateClientApplication, so that it is in place when the
    // application is constructed.
    InstallAccountStore();
    CreateAudio();
    LogicConfig::CustomTextReader = std::make_shared<ShellCustomTextFileReader>();
    LogicConfig::DeviceLocale = GetAppLocale();
    CreateUI();
    CreateClientApplication();
    m_NotificationManager = std::make_unique<NotificationManager>();
    m_NotificationManager->EnableNotifications();
    ClientUtils::ReloadStrings();
}

void Game::InstallAccountStore() {
    const std::string& devFolder = Main::Instance->DevAccountFolder;
    // A development folder moves only the account, to a place under the documents folder. The
    // downloaded tables stay under GetStorageFolder().
    const auto folder = devFolder.empty() ? GetStorageFolder() : engine::System::DocumentsFolder() / devFolder;
    engine::LogInfo("Looking for account info in {}", folder.string());
    ClientApplication::CurrentAccountInfoProvider = std::make_shared<CustomFolderAccountInfoProvider>(folder);
}

void Game::CreateAudio() {
    m_musicPlayer = engine::Instantiate<MusicPlayer>(Main::Instance->MusicPlayerPrefab, &GetNode());
    SFX = engine::Instantiate<SFXManager>(Main::Instance->SFXManagerPrefab, &GetNode());
    if (ClientSettings->m_settings.MusicEnabled) {
        m_musicPlayer->PlayIntroStringMusic();
    } else {
        // The player is created even when music is off, so m_musicPlayer can still be used.
        m_musicPlayer->SetActive(false);
    }
    SFX->SFXEnabled = ClientSettings->m_settings.SFXEnabled;
}

void Game::CreateUI() {
    engine::SetTextResolver([](const std::string& key) { return Loc(key); });
    m_ui = std::make_unique<GameUI>();
    GameUI::Instance = m_ui.get();
    m_ui->InitializeUI(GetNode());
    m_connectionIssueIndicator = engine::Instantiate<ConnectionIssueIndicator>(UIAssets::ConnectionIssuePrefab);
    m_ui->GetUILayer(UILayerType::UILayer_TopmostPersistent).AddObject(m_connectionIssueIndicator->GetNode());
}

void Game::CreateClientApplication() {
    ClientApplication::AppLocale = GetAppLocale();
    ClientApplication::AppLanguage = ClientSettings->GetLanguageCode();
    ClientApplication::PlatformId = kPlatformId;

    // A lambda, because a failed first attempt may be followed by a second.
    const auto create = [] { return std::make_unique<ClientApplication>(Main::Instance->OfflineMode, "LogicData"); };
    try {
        m_game = create();
    } catch (const std::exception& error) {
        // A download that broke off leaves new tables that do not fit the old ones, and only a login can mend that.
        hasDroppedOverlay = !hasDroppedOverlay && EmptyOverlayFolder();
        // The flag is now true only if this is the first drop since the last login and something
        // was removed. If the tables fail again after a reload, it flips back to false, the folder
        // is left alone and the error goes on to OnStarted.
        if (!hasDroppedOverlay) {
            throw;
        }
        engine::LogWarning("Dropped the downloaded tables: {}", error.what());
        // A second failure is not caught here and ends the start.
        m_game = create();
    }
}

void Game::ShowIntro() {
    if (!Intro::Instance) {
        GameUI::Instance->GetUILayer(UILayerType::UILayer_LoadingScreen)
            .AddObject(*engine::Instantiate(UIAssets::IntroPrefab));
    }
}

void Game::ContinueLoadingAccount() {
    // Set before the server thread starts, so that the callback is there whenever a new game
    // begins.
    m_game->StartNewGameCallback = [this] {
        // A saved account that cannot be read is reported to the player, who would otherwise get
        // the intro like a newcomer.
        if (m_game->HasUnreadableSavedAccount()) {
            ShowUnreadableAccountDialog();
        } else {
            ShowIntro();
        }
    };
    m_connectTimeStart = engine::Time::UnscaledNow();
    m_game->StartServerThread();
    ClientApplication::SetKeepAlive(true);
}

void Game::Update() {
    m_ui->CheckForScreenResize();
    m_ui->Update();
    m_NotificationManager->SendDeviceTokenToServer();
    // The exchange returns the old value, so authentication starts in the first frame only. A
    // reload makes a new Game and starts it once more.
    if (!std::exchange(m_googlePlayLoginStarted, true)) {
        m_GooglePlayServicesManager->StartAuthenticate(false);
    }
    if (engine::Input::WasKeyPressed(engine::Key::Escape)) {
        OnBackKeyPressed();
    }
    m_ui->GetDialogLayer().UpdateModal();
    // A connection that is lost altogether lights the icon as well, not just a slow one.
    m_connectionIssueIndicator->SetHasConnectionIssue(m_game->IsServerConnectionLagging() || m_connectionLost);
    UpdateConnection();
}

// One press does one thing, and the first match wins: the intro advances, then an open dialog
// closes, then the level may use the key. Only if none of them takes it is the player asked about
// quitting.
void Game::OnBackKeyPressed() {
    if (Intro::Instance) {
        Intro::Instance->AdvancePage();
    } else if (!m_ui) {
        return;
    } else if (m_ui->GetDialogLayer().HasOpenChildren()) {
        m_ui->GetDialogLayer().CloseLastModalDialog();
    } else if (!LevelUI::Instance || !LevelUI::Instance->OnBackKeyPressed()) {
        m_ui->ShowConfirmDialog(Loc("TID_MSG_QUIT_GAME"), [] { engine::Engine::Current().Quit(); });
    }
}

void Game::OnPlayerLoggedIn() {
    // From here on, a later failure to load the tables may empty the overlay folder again.
    hasDroppedOverlay = false;
    HomeUIHeader::InitializeDisplay();
    m_ui->InitializeWithPlayer(LocalPlayer());
}

void Game::OnApplicationPause(bool paused) {
    const LogicTime::DateTime now = LogicTime::GetTimeNow();
    if (paused) {
        // Saved here as well as on quitting, so that the settings are kept if the program is ended
        // while paused.
        ClientSettings->SaveSettings();
        m_pauseTime = now;
    } else if (m_paused) {
        // Reached only after a real pause, so m_pauseTime has been set. Without tables the limit
        // is 10 seconds: a return after 9 carries on, and a return after exactly 10 reloads.
        const LogicDataTables* tables = LogicDataTables::Instance;
        const std::chrono::seconds delay(tables ? tables->Globals.BackgroundReloadSec : kReloadDelayWithoutTables);
        if (now - m_pauseTime >= delay) {
            ReloadGame();
        }
    }
    m_paused = paused;
    ClientApplication::SetKeepAlive(!paused);
}

void Game::ReloadGame() {
    // The routine is stopped before its request is freed, so it cannot resume and use it.
    m_downloadingServerStatusCoroutine.Stop();
    m_serverStatus.reset();
    m_connectionLostReason = kNoReason;
    Get<ReloadGameUtil>()->SignalGameReload = true;
    ChatCache::ClearAllMessages();
    Main::RefreshMaintenance(false, 0);
}

void Game::ChangeLanguage(const std::string& newCode) {
    ClientSettings->m_settings.LanguageCode = newCode;
    // Has to be saved before the reload, because the next Game reads its settings from storage.
    ClientSettings->SaveSettings();
    ReloadGame();
}

void Game::OnDestroyed() {
    // The services themselves last until the destructor, because the screens below this node still use them as they go.
    UnloadLevel();
    // Both checks are needed because a start that failed early leaves these null.
    if (m_game) {
        m_game->Shutdown();
    }
    if (m_ui) {
        m_ui->ShutdownUI();
    }
}
