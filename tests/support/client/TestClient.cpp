/*
 * Runs the real client against a local server process, with both clocks driven by the frames.
 * Before each frame, BeforeFrame lets the network thread catch up, adds the frame's length to
 * `elapsed` and advances the server by the same whole milliseconds. The start methods share one
 * path: start the server, store an account if there is one, launch, and wait until the player is
 * there and the splash screen gone. `elapsed` and the clock hooks are global, so two clients
 * cannot be driven side by side in one process.
 */
#include "support/client/TestClient.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "Logic/level/LogicLevel.h"
#include "Logic/math/LogicTime.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/corporation/chat/ChatCache.h"
#include "client/shell/Game.h"
#include "client/shell/Main.h"
#include "client/shell/ReloadGameUtil.h"
#include "client/shell/loading/Intro.h"
#include "client/shell/loading/SplashScreen.h"
#include "client/ui/GameUI.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/account/CustomFolderAccountInfoProvider.h"
#include "client_lib/connection/ServerConnectionManager.h"
#include "support/logic/ScriptedPlayer.h"
#include "support/network/FrameSocket.h"
#include "support/network/Relay.h"

using namespace std::chrono_literals;

namespace {

/// Loading waits on threads and so on real time, of which a busy machine needs plenty.
constexpr double kLoadTimeout = 120;

/// The network thread reads it too.
std::atomic<std::chrono::milliseconds> elapsed;

// The connection's clock for as long as a TestClient exists: it counts from zero and moves only
// when AdvanceClocks adds to it.
ServerConnectionManager::Clock::time_point DrivenNow() noexcept {
    return ServerConnectionManager::Clock::time_point(elapsed.load());
}

// The fallback applies only when the variable is absent; one that is set but empty is returned as
// it is.
std::string Setting(const char* name, const char* fallback = "") {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

// Needs both numbers: "1170x2532" gives 1170 by 2532, while a lone "1170" keeps the usual size.
glm::ivec2 ScreenSizeOr(glm::ivec2 usual) {
    glm::ivec2 size{};
    return std::sscanf(Setting("TESSARYN_SCREEN").c_str(), "%dx%d", &size.x, &size.y) == 2 ? size : usual;
}

void ImposeSafeArea() {
    engine::Rect area;
    const std::string setting = Setting("TESSARYN_SAFE_AREA");
    // Tried before every frame, because GameUI may not exist yet, or may be a new one after a
    // relaunch.
    if (GameUI::Instance &&
        std::sscanf(setting.c_str(), "%f,%f,%f,%f", &area.x, &area.y, &area.width, &area.height) == 4) {
        GameUI::Instance->SetDebugOverrideSafeArea(area);
    }
}

bool IsReloading() {
    return Game::Instance->Get<ReloadGameUtil>()->SignalGameReload;
}

/// Frames run far faster than the network thread looks at its queue, so they wait for it.
void WaitForNetworkThread() {
    const ClientApplication* client = ClientApplication::Instance;
    if (!client) {
        return;
    }
    // Measured in real time. A message that stays unsent costs the frame about a second rather
    // than hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    while (client->HasUnsentMessages() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100us);
    }
    // With no player outside the intro, or on a lagging connection, the client depends on answers
    // from the server, so the frame leaves it a millisecond of real time.
    if ((!client->LocalPlayer() && !Intro::Instance) || client->IsServerConnectionLagging()) {
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace

TestClient::TestClient(glm::ivec2 screenSize) : Driver(ScreenSizeOr(screenSize)) {
    // The game starts in the device's language, which must not be that of whoever runs the tests.
    setenv("LANG", Setting("TESSARYN_LANGUAGE", "en").c_str(), 1);
    elapsed = 0ms;
    // The wall clock begins at the real date and from then on moves only with `elapsed`.
    const auto start = std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
    LogicTime::DeviceClock = [start] { return start + elapsed.load(); };
    ServerConnectionManager::Now = DrivenNow;
    Game::SetStorageFolder(DataFolder());
    BeforeFrame = [this] {
        ImposeSafeArea();
        KeepPace();
    };
}

TestClient::~TestClient() {
    // Quits while the driven clocks are still in place. The hooks are reset afterwards because
    // they are global and would otherwise carry over into the next test of the process.
    Quit();
    ServerConnectionManager::Now = &ServerConnectionManager::Clock::now;
    LogicTime::DeviceClock = nullptr;
}

AccountInfo TestClient::StartAtHome(Progress progress, const ServerProcess::PlayerEdit& edit) {
    StartServer();
    const AccountInfo account = Server.AddAccount(kPlayerName, progress, edit);
    UseAccount(account);
    Launch();
    WaitUntilLoaded();
    return account;
}

void TestClient::StartAsNewAccount() {
    StartServer();
    Launch();
    SkipIntro();
    WaitUntilLoaded();
}

void TestClient::Restart() {
    Quit();
    Server.Restart();
    Launch();
    WaitUntilLoaded();
}

void TestClient::EditPlayer(const ServerProcess::PlayerEdit& edit) {
    // Read while the client still runs, since Quit clears the scene.
    const int64_t playerId = LocalPlayer().Id();
    Quit();
    // The server stores the player as it sees the connection close, which must not undo the edit.
    Server.Advance(0ms);
    Server.EditPlayer(playerId, edit);
    Launch();
    WaitUntilLoaded();
}

void TestClient::StartServer() {
    if (!Server.IsRunning()) {
        Server.Start();
    }
}

void TestClient::UseAccount(const AccountInfo& account) {
    CustomFolderAccountInfoProvider(DataFolder()).saveAccountInfo(0, account.Id, account.Password);
}

Relay& TestClient::StartServerBehindRelay() {
    StartServer();
    m_relay = std::make_unique<Relay>(Server.Port());
    // Wraps the earlier BeforeFrame instead of replacing it, so the clocks go on moving. Launch
    // picks the port by m_relay, so a client that is already running reaches the relay only after
    // its next launch.
    BeforeFrame = [this, keepPace = BeforeFrame] {
        keepPace();
        m_relay->Pump();
    };
    return *m_relay;
}

void TestClient::Launch() {
    ClientApplication::Network = m_relay ? LoopbackSettings(m_relay->Port()) : Server.Settings();
    engine::Scene::Current().Load(Main::kScene);
    Step();
}

void TestClient::SkipIntro() {
    WaitUntil([] { return Intro::Instance != nullptr; }, kLoadTimeout);
    while (Intro::Instance) {
        // Tap runs two frames, in which the intro can react, and throws if the intro cannot be
        // reached, so the loop cannot spin without progress of the frames.
        Tap(Intro::Instance);
    }
}

void TestClient::WaitUntilLoaded() {
    // Without the reload check, a wait right after a reload was requested would return at once on
    // the old player. It stands after the player check because it needs a Game::Instance.
    WaitUntil([] { return HasLocalPlayer() && !IsReloading() && !SplashScreen::Instance; }, kLoadTimeout);
    Settle();
}

void TestClient::Quit() {
    engine::Scene::Current().Clear();
    // What would end with the process.
    ChatCache::ClearAllMessages();
    HomeUI::PendingMMMessage.reset();
    Main::RefreshMaintenance(false, 0);
}

std::unique_ptr<ProtocolPlayer> TestClient::AddOtherPlayer(const std::string& name, Progress progress,
                                                           const ServerProcess::PlayerEdit& edit) {
    StartServer();
    return std::make_unique<ProtocolPlayer>(Server, Server.AddAccount(name, progress, edit));
}

void TestClient::Settle() {
    constexpr double kSeconds = 0.5;
    for (int frame = 0; frame < FramesIn(kSeconds); ++frame) {
        // Gives the thread that receives a turn, however busy the machine is.
        std::this_thread::sleep_for(200us);
        Step();
    }
}

void TestClient::PlayToEnd(double timeout) {
    constexpr double kSecondsBetweenMoves = 0.5;
    // Shares ownership, so that the level can still be asked whether it has ended after the client
    // lets go of it.
    const std::shared_ptr<LogicLevel> level = ClientApplication::Instance->CurrentLevel;
    ASSERT_TRUE(level) << "No level is running";
    ScriptedPlayer player(LocalPlayer().Id());
    for (double played = 0; !level->MatchEnded(); played += kSecondsBetweenMoves) {
        // Counts game time: a timeout of 900 fails after 1800 moves of 0.5 seconds. A failed
        // ASSERT leaves only this method, and the calling test goes on.
        ASSERT_LT(played, timeout) << "The level has not ended, at tick " << level->CurrentTick;
        // While an order is pending, the level does not show its effect yet, and the scripted
        // player would decide on an outdated state.
        if (!level->CommandManager.HasPendingCommands()) {
            if (const auto command = player.NextCommand(*level)) {
                ClientApplication::Instance->SendClientCommand(command);
            }
        }
        Run(kSecondsBetweenMoves);
    }
}

void TestClient::SkipTime(double seconds) {
    // In steps between which the client can show the server that it is still there.
    const double longestStep = std::chrono::duration<double>(ServerConnectionManager::KeepAliveInterval).count() + 1;
    for (double left = seconds; left > 0; left -= longestStep) {
        AdvanceClocks(std::min(left, longestStep));
        std::this_thread::sleep_for(5ms);
        // Step and the final Settle move the clocks too, so slightly more than `seconds` passes in
        // all.
        Step();
    }
    Settle();
}

void TestClient::Resize(glm::ivec2 screenSize) {
    Driver::Resize(ScreenSizeOr(screenSize));
}

void TestClient::CheckScreen(std::string_view name) {
    SCOPED_TRACE(name);
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
    // TryFindText also matches inside longer texts, so "Level {0}" is caught. It reports one text
    // for each remnant, even if several have it.
    for (const char* remnant : {"TID_", "{0}", "{1}", "{2}", "<color>"}) {
        if (const auto text = TryFindText(remnant)) {
            ADD_FAILURE() << text->GetNode().Path() << " reads " << text->Value;
        }
    }
    if (std::getenv("TESSARYN_SCREENSHOTS")) {
        // Keeps the pictures of different devices apart: "de" and "1170x2532" give the folder
        // "de1170x2532".
        const std::string device = Setting("TESSARYN_LANGUAGE") + Setting("TESSARYN_SCREEN");
        Screenshot((std::filesystem::path(device) / name).string());
    }
}

void TestClient::CheckScreenBothWays(const std::string& name) {
    CheckScreen(name);
    Resize(kLandscape);
    Settle();
    CheckScreen(name + "_wide");
    Resize(kPortrait);
    Settle();
}

void TestClient::TapAndSettle(const Target& target) {
    Tap(target);
    Settle();
}

void TestClient::KeepPace() {
    // Waits first, so that what the client has queued can leave before the server's clock moves
    // on.
    WaitForNetworkThread();
    AdvanceClocks(FrameSeconds);
}

void TestClient::AdvanceClocks(double seconds) {
    // The clocks take whole milliseconds, so the rest is carried over. If a frame lasts 1/60 s,
    // the first gives a step of 16 ms and owes 0.67; the second then has 17.33 and steps 17.
    // Without the carry, the clocks would lose about 40 ms in every second.
    const std::chrono::duration<double> owed(m_secondsOwed + seconds);
    const auto step = std::chrono::floor<std::chrono::milliseconds>(owed);
    m_secondsOwed = std::chrono::duration<double>(owed - step).count();
    elapsed = elapsed.load() + step;
    if (Server.IsRunning()) {
        Server.Advance(step);
    }
}
