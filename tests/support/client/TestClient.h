#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "client/shell/Shortcuts.h"
#include "support/TempFolder.h"
#include "support/engine/Driver.h"
#include "support/network/ProtocolPlayer.h"
#include "support/network/ServerProcess.h"

class Relay;

/// The whole client on the test driver, playing against a local server of its own. Every frame moves the server's
/// clock and the client's wall clock on by the frame's length, so nothing waits for real time. A logged error fails
/// the test.
///
/// To look at the screens as another device shows them, set TESSARYN_LANGUAGE ("de"), TESSARYN_SCREEN ("1170x2532") or
/// TESSARYN_SAFE_AREA ("0,102,1170,2289": x, y, width and height in pixels, from the lower left corner).
class TestClient : public engine::Driver {
public:
    static constexpr const char* kPlayerName = "Tester";

    explicit TestClient(glm::ivec2 screenSize = kPortrait);
    ~TestClient();

    ServerProcess Server;

    // Starting. Each starts the server too, if need be, and returns once the splash screen is gone.

    /// Logs in as a prepared player. Returns the account.
    AccountInfo StartAtHome(Progress progress = Progress::Veteran, const ServerProcess::PlayerEdit& edit = {});
    /// Taps through the intro, and so arrives in the first campaign level.
    void StartAsNewAccount();
    /// Closes the client and the server, and starts both again on the data they have left.
    void Restart();
    /// Changes the stored player and reloads the client.
    void EditPlayer(const ServerProcess::PlayerEdit& edit);

    // The steps that those are made of.

    /// Stores the account that the next launch logs in with.
    void UseAccount(const AccountInfo& account);
    /// Starts the server behind a relay, which every frame pumps, so that a test can break or hold up the connection.
    /// From then on the client connects through it.
    Relay& StartServerBehindRelay();
    /// Runs the client's first frame. It does not start the server.
    void Launch();
    void SkipIntro();
    /// Also waits out a reload that has been asked for.
    void WaitUntilLoaded();
    void Quit();
    const std::filesystem::path& DataFolder() const { return m_data.Path(); }

    // Playing.

    /// Another player, logged in and without a screen.
    std::unique_ptr<ProtocolPlayer> AddOtherPlayer(const std::string& name, Progress progress = Progress::Veteran,
                                                   const ServerProcess::PlayerEdit& edit = {});
    /// Sends a request as a screen would, and runs the frames in which the answer arrives.
    template <class Message>
    void Request(Message message) {
        SendToServer(std::move(message));
        Settle();
    }
    /// Runs long enough for answers to arrive and for dialogs to slide in or out.
    void Settle();
    /// Plays the running level with sensible commands until it has ended.
    void PlayToEnd(double timeout = 900);
    /// Moves both clocks on at once, as if nobody had looked for that long.
    void SkipTime(double seconds);

    /// Keeps the size that the environment asks for, if it asks for one.
    void Resize(glm::ivec2 screenSize);
    /// TapText and WaitForText for the text of a key.
    void TapKey(std::string_view key) { TapText(Loc(key)); }
    engine::Text& WaitForKey(std::string_view key, double timeout = 10) { return WaitForText(Loc(key), timeout); }
    /// Fails the test if a visible text sticks out of its place, is a raw key or has an unfilled placeholder.
    /// Saves a screenshot under that name if the environment has TESSARYN_SCREENSHOTS.
    void CheckScreen(std::string_view name);
    /// The same in portrait and then, as `name`_wide, in landscape. It ends in portrait.
    void CheckScreenBothWays(const std::string& name);
    void TapAndSettle(const Target& target);
    /// How many active components of that class there are.
    template <class T>
    size_t CountOf() const {
        return engine::Scene::Current().Root().GetAllInChildren<T>().size();
    }

private:
    void StartServer();
    void KeepPace();
    void AdvanceClocks(double seconds);

    TempFolder m_data;
    std::unique_ptr<Relay> m_relay;
    /// The fraction of a millisecond that the server has not been told of yet.
    double m_secondsOwed = 0;
};
