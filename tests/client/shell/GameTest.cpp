/*
 * Runs the whole client against a local server and acts as a player would, by taps, keys and typed
 * text, from the first start to settings, link codes, lost connections and replays. The fixture
 * owns a TestClient, and its helpers wait for a text key and let the screen settle before they
 * tap. Where the server would not send something by itself, a test calls LogicCallbacks or hands a
 * message to ClientApplication. Handles to the old Game tell whether a reload has taken place. The
 * last test stands outside the fixture because it needs a new client for each of its cases.
 */
#include <thread>

#include <gmock/gmock.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/io/Files.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommandMoveBattleship.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/hud/TutorialFingerIndicator.h"
#include "client/battle/input/LevelClickHandler.h"
#include "client/home/HomeUI.h"
#include "client/shell/Game.h"
#include "client/shell/Main.h"
#include "client/shell/audio/MusicPlayer.h"
#include "client/shell/audio/SFXManager.h"
#include "client/shell/loading/Intro.h"
#include "client/shell/loading/IntroPage.h"
#include "client/shell/loading/SplashScreen.h"
#include "client/shell/platform/PlatformServices.h"
#include "client/shell/settings/ClientSettingsManager.h"
#include "client/shell/settings/SetLanguageDialog.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client/ui/NotificationItem.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/connection/ServerConnectionManager.h"
#include "engine/platform/Resources.h"
#include "engine/ui/HitTest.h"
#include "support/client/BattleStage.h"
#include "support/client/TestClient.h"

namespace {

// The limit for waits on loading and on the connection. Where the time itself is under test a
// shorter one is passed, such as 2 for a tap during a page's entry.
constexpr double kPatience = 120;

/// A platform with both services, which answers from threads of its own.
class PhoneServices : public PlatformServices {
public:
    // Counts over restarts of the client too, since the test keeps this object alive through them.
    std::atomic<int> SignInRequests = 0;

    void Authenticate(const std::function<void(bool)>& done) override {
        ++SignInRequests;
        // The flag is set before the callback runs, so a callback that asks for LocalUser already
        // gets one. The lambda holds a copy of the callback, as the reference may be gone when the
        // thread runs. Assigning a new jthread joins the one before.
        m_signIn = std::jthread([this, done] { done(m_isSignedIn = true); });
    }
    std::optional<User> LocalUser() const override {
        return m_isSignedIn ? std::optional(User{"phone-1", "Phoebe"}) : std::nullopt;
    }
    void SignOut() override { m_isSignedIn = false; }
    void CheckMessagingDependencies(const std::function<void(MessagingStatus)>& done) override {
        m_messaging = std::jthread(done, MessagingStatus::Available);
    }
    // Answers within the call, on the caller's thread, unlike the two requests above.
    void SubscribeToTokens(const std::function<void(const std::string&)>& receive) override { receive("token-1"); }

private:
    // Declared before the threads and so destroyed after them: a jthread joins in its destructor,
    // and the sign-in thread writes this flag. It is atomic because LocalUser reads it from
    // another thread.
    std::atomic<bool> m_isSignedIn = false;
    std::jthread m_signIn;
    std::jthread m_messaging;
};

class GameTest : public testing::Test {
protected:
    // The current services are global and would carry a test's PhoneServices over to the next
    // test. This body runs before the client member is destroyed, so the client ends with the
    // plain services in place.
    ~GameTest() override { PlatformServices::Current = std::make_shared<PlatformServices>(); }

    // Settling before the tap lets a dialog that is still moving come to rest, and settling after
    // it lets the next check see the result. The key has to appear within kPatience.
    void Tap(std::string_view key) {
        client.WaitForKey(key, kPatience);
        client.Settle();
        client.TapKey(key);
        client.Settle();
    }

    void OpenSettings() {
        GameUI::Instance->ShowSettingsDialog();
        client.Settle();
    }

    // Needs the settings dialog to be open. The choice is confirmed in a dialog and then loads the
    // game anew, so this returns only when loading is over. Choosing the language already in use
    // brings no such dialog, and the wait for TID_OK would fail.
    void ChangeLanguage(std::string_view name) {
        Tap("TID_LANGUAGE");
        client.TapText(name);
        Tap("TID_OK");
        client.WaitUntilLoaded();
    }

    void OpenLinkDialog() {
        OpenSettings();
        Tap("TID_SETTINGS_ACCOUNT");
        client.CheckScreen("account_popup");
        Tap("TID_ACCOUNT_LINK_BTN");
    }

    TestClient client;
};

TEST_F(GameTest, ANewPlayerSeesTheIntroAndGetsAnAccountThatLasts) {
    client.Server.Start();
    client.Launch();
    ASSERT_TRUE(SplashScreen::Instance);
    client.CheckScreen("splash");
    client.WaitUntil([] { return Intro::Instance != nullptr; }, kPatience);

    const auto pages = Intro::Instance->Pages;
    // Gives a page up to 15 s to become active and 4 s more to come in fully before the screenshot
    // is compared.
    const auto expectPage = [&](size_t index) {
        client.WaitUntil([&] { return pages.at(index)->IsActive(); }, 15);
        client.Run(4);
        client.CheckScreen(fmt::format("intro_{}", index));
    };
    expectPage(0);
    client.Tap(Intro::Instance);
    expectPage(1);
    client.PressKey(engine::Key::Escape);
    // During the intro Escape must not bring up the question whether to quit, as it does on the
    // home screen.
    EXPECT_FALSE(client.Shows(Loc("TID_MSG_QUIT_GAME")));
    expectPage(2);
    // Left alone, a page moves on by itself.
    expectPage(3);
    // Four pages in, no player exists yet. The first level and its player are there once the intro
    // has been skipped and loading is over.
    EXPECT_FALSE(HasLocalPlayer());

    client.SkipIntro();
    client.WaitUntilLoaded();
    EXPECT_TRUE(Game::CurrentLevel());
    EXPECT_FALSE(HomeUI::Instance);
    EXPECT_FALSE(client.TryFind("Splash"));
    client.PlayToEnd();

    const int64_t playerId = LocalPlayer().Id();
    client.Restart();
    // The same id after a restart shows that the account was stored and used again; a new one
    // would have another id.
    EXPECT_EQ(LocalPlayer().Id(), playerId);
}

TEST_F(GameTest, ATapDuringAPageComingInMovesOnOnceItIsIn) {
    client.Server.Start();
    client.Launch();
    client.WaitUntil([] { return Intro::Instance != nullptr; }, kPatience);
    const auto pages = Intro::Instance->Pages;
    client.WaitUntil([&] { return pages.at(0)->IsActive(); }, kPatience);
    // No time passes between the page becoming active and this tap, unlike in the test above, so
    // the tap falls into the page's entry. It has to be kept until the page is in.
    client.Tap(Intro::Instance);
    // Well short of the wait after which a page that was left alone moves on.
    client.WaitUntil([&] { return pages.at(1)->IsActive(); }, 2);
}

TEST_F(GameTest, SettingsAndLanguageSurviveARestart) {
    client.StartAtHome();
    EXPECT_TRUE(Game::Instance->m_musicPlayer->IsActive());
    OpenSettings();
    client.CheckScreen("settings");
    EXPECT_FALSE(client.TryFind("SettingsDialog/newsletter")) << "It has no address";
    Tap("TID_MUSIC");
    Tap("TID_SETTINGS_DLG_BATTERY_SAVER");
    // The battery saver takes effect at once, without a reload, and the same rate is expected
    // again after the restart.
    EXPECT_EQ(client.GetEngine().TargetFrameRate, 24);

    Tap("TID_LANGUAGE");
    client.CheckScreen("languages");
    client.TapText("English");
    client.Settle();
    EXPECT_FALSE(SetLanguageDialog::Instance) << "The running language needs no question";
    ChangeLanguage("Deutsch");
    EXPECT_TRUE(client.Shows("FLOTTE"));

    client.Restart();
    EXPECT_TRUE(client.Shows("FLOTTE"));
    // The text is compared as a whole, so a new setting, another name or another order of the
    // fields has to be followed here. The values are the choices made above: music off, battery
    // saver on and German.
    EXPECT_EQ(Files::Read(client.DataFolder() / "settings.txt"),
              R"({"MusicEnabled":false,"SFXEnabled":true,"LanguageCode":"de","BatterySaverMode":true,)"
              R"("IsSignedOutOfGameCenter":false})");
    EXPECT_FALSE(Game::Instance->m_musicPlayer->IsActive());
    EXPECT_EQ(client.GetEngine().TargetFrameRate, 24);

    // A code without a row leaves the choice to the device.
    for (const char* name : {"English", "[DEBUG] Codes"}) {
        OpenSettings();
        ChangeLanguage(name);
        // For the entry without a row, this is the language that the device asks for.
        EXPECT_TRUE(client.Shows("FLEET")) << name;
    }
}

TEST_F(GameTest, OnlyAnUnreadableSettingsFileSwitchesSoundOn) {
    // A readable object that lacks SFXEnabled leaves the sound off. Text that breaks off inside a
    // key, and an array where an object belongs, count as unreadable and give the defaults, with
    // sound on.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {R"({"BatterySaverMode":true,"Other":1})", false}, {"{\"Mus", true}, {"[]", true}};
    for (const auto& [content, isSoundOn] : cases) {
        Files::WriteAtomically(ClientSettingsManager::GetSettingsFileFullPath(), content);
        // New for each case, so that no value read from the previous content remains.
        ClientSettingsManager settings;
        settings.ReadSettings();
        EXPECT_EQ(settings.m_settings.SFXEnabled, isSoundOn) << content;
    }
}

TEST_F(GameTest, ALostConnectionIsExplainedAndItsButtonReconnects) {
    const AccountInfo account = client.StartAtHome();
    client.Server.Kill();
    // A server that just vanishes is missed at the next keep-alive.
    client.SkipTime(21);
    client.WaitForKey("TID_CONNECTION_ERROR_REASON_NO_INTERNET", kPatience);
    // The dialog has to outlive a level transition: the screenshot and the icon are checked a
    // second after it.
    GameUI::Instance->GetDialogLayer().OnLevelTransition();
    client.Run(1);
    client.CheckScreen("connection_lost");
    EXPECT_TRUE(client.TryFind("ConnectionIssue/icon"));
    client.Server.Start();
    Tap("TID_RETRY");
    client.WaitUntilLoaded();

    // A server that restarts announces it, so the dialog names maintenance and not a missing
    // connection.
    client.Server.Restart();
    client.WaitForKey("TID_MAINTENANCE_INFO", kPatience);
    Tap("TID_RETRY");
    client.WaitUntilLoaded();

    // The socket closes right after the server has given its reason, and the first report is the one that counts.
    const ProtocolPlayer elsewhere(client.Server, account);
    client.WaitForKey("TID_CONNECTION_ERROR_LOGGED_IN_ELSEWHERE", kPatience);
    // A copy of the handle, not a reference to Instance. It turns empty when that Game is
    // destroyed, which is how the check below knows that a new one was made.
    const engine::Handle<Game> oldGame = Game::Instance;
    // Escape has to do the same as the button of this dialog: reconnect.
    client.PressKey(engine::Key::Escape);
    client.WaitUntilLoaded();
    EXPECT_FALSE(oldGame);
    EXPECT_TRUE(HomeUI::Instance);
}

TEST_F(GameTest, AnEarlyProtocolErrorLeadsToTheNextServerAndALateOneToADialog) {
    constexpr int32_t kProtocolError = 105;
    client.StartAtHome();
    LogicCallbacks::Instance->onServerConnectionLost(kProtocolError);
    // Right after the start the error is answered by moving from server 0 to server 1, without a
    // dialog.
    EXPECT_EQ(ServerConnectionManager::ServerIndex, 1);
    // It holds no account for this device.
    client.WaitUntil([] { return Intro::Instance != nullptr; }, kPatience);

    // After ten seconds on the new server the same error counts as a late one, which is explained
    // and does not move the client on.
    client.Run(10);
    LogicCallbacks::Instance->onServerConnectionLost(kProtocolError);
    client.WaitForKey("TID_CONNECTION_ERROR_SERVER_ERROR");
}

TEST_F(GameTest, ReloadsLeaveNothingBehind) {
    client.StartAtHome();
    // The count of a game that has just reached home is the measure. A node left behind by one
    // reload would add up over the 21 that follow.
    const int nodeCount = engine::Scene::Current().Root().ChildCount();
    for (int i = 0; i < 20; ++i) {
        // Rounds 4, 9, 14 and 19 load fully and open the settings, so the next reload meets an
        // open dialog. The others take 2 + i steps, from 2 in round 0 to 20 in round 18, and are
        // cut short by the next reload at a different point each time.
        Game::Instance->ReloadGame();
        // Most strike at some point of the loading, and some with a dialog open.
        if (i % 5 == 4) {
            client.WaitUntilLoaded();
            OpenSettings();
        } else {
            client.Step(2 + i);
        }
    }
    Game::Instance->ReloadGame();
    client.WaitUntilLoaded();
    EXPECT_EQ(engine::Scene::Current().Root().ChildCount(), nodeCount);
}

TEST_F(GameTest, ReloadsAfterALongPauseOnly) {
    client.StartAtHome();
    // Tells whether the same Game is still there after a pause in the background. The two steps
    // after the restore give a reload time to destroy it, which empties the handle.
    const auto survivesPause = [this](int seconds) {
        const engine::Handle<Game> game = Game::Instance;
        client.GetEngine().Post(engine::WindowEvent::Minimised);
        client.SkipTime(seconds);
        client.GetEngine().Post(engine::WindowEvent::Restored);
        client.Step(2);
        return game != nullptr;
    };
    // A pause 2 s short of the limit keeps the game, and one of exactly the limit reloads it.
    EXPECT_TRUE(survivesPause(Tables().Globals.BackgroundReloadSec - 2));
    EXPECT_FALSE(survivesPause(Tables().Globals.BackgroundReloadSec));
}

TEST_F(GameTest, AStaleTableIsReplacedByTheServersAndDroppedWithTheVersion) {
    const std::string shipped = Files::Read(engine::Resources::Root() / "LogicData/csv/languages.csv");
    const std::filesystem::path overlay = Game::OverlayFolder() / "languages.csv";
    // The added row makes the overlay differ from the server's table, so the login has to fetch it
    // anew. The row must then be gone.
    Files::WriteAtomically(overlay, shipped + "Stale,xx,Stale,,\n");
    client.StartAtHome();
    EXPECT_THAT(Files::Read(overlay), testing::Not(testing::HasSubstr("Stale")));

    // The first start-up finds the stored version unchanged and keeps the table. Only then is
    // another version written, so that the second one has a reason to drop it.
    LogicCallbacks::Instance->OnStartup();
    EXPECT_TRUE(std::filesystem::exists(overlay));
    Files::WriteAtomically(client.DataFolder() / "version.txt", "0.1.0");
    LogicCallbacks::Instance->OnStartup();
    EXPECT_FALSE(std::filesystem::exists(overlay));
    // A name that leads out of the overlay folder must throw and not write over the settings.
    EXPECT_ANY_THROW(LogicCallbacks::Instance->SaveCSVFile("../settings.txt", ""));
}

TEST_F(GameTest, DownloadedTablesThatDoNotLoadAreDroppedButNotTwiceInARow) {
    const auto breakTables = [] { Files::WriteAtomically(Game::OverlayFolder() / "globals.csv", ""); };
    breakTables();
    // This start finds the broken table, drops it and still gets home. It also ends the row of
    // failures, as the first launch in the loop below is forgiven again.
    client.StartAtHome();
    EXPECT_TRUE(HomeUI::Instance);

    client.Server.Stop();
    // Both launches find a broken table with no complete start between them. The first drops it
    // and goes on; the second gives up and quits.
    for (const bool givesUp : {false, true}) {
        client.Quit();
        breakTables();
        client.Launch();
        EXPECT_EQ(client.GetEngine().IsQuitting(), givesUp);
    }
    EXPECT_THAT(client.TakeErrors(), testing::Contains(testing::StartsWith("The game cannot start")));
}

TEST_F(GameTest, ShowsNoticesAndAsksBeforeQuitting) {
    client.StartAtHome();
    LogicCallbacks::Instance->OnSimpleInfoReceived(0, "90", false, "");
    client.Run(2.5);
    // 90 − 2.5 = 87.5 s are left, and the part of a second is rounded up to 88.
    EXPECT_EQ(Main::GetSecondsUntilMaintenance(), 88);
    EXPECT_TRUE(client.Shows(Loc("TID_MSG_SERVER_SHUTTING_DOWN_MAINTENANCE")));
    // Text that is not a number throughout clears the countdown; its leading 90 is not used.
    LogicCallbacks::Instance->OnSimpleInfoReceived(0, "90 s", false, "");
    EXPECT_EQ(Main::GetSecondsUntilMaintenance(), 0);
    // A null replay is the answer for one that can no longer be had, and it brings a notice.
    LogicCallbacks::Instance->OnReplayDataReceived(nullptr, false);
    client.WaitForKey("TID_ACTIVITY_REPLAY_GONE");

    client.PressKey(engine::Key::Escape);
    EXPECT_FALSE(client.GetEngine().IsQuitting());
    Tap("TID_OK");
    EXPECT_TRUE(client.GetEngine().IsQuitting());
}

TEST_F(GameTest, AReplayThatGoesWrongLeadsBackHome) {
    client.StartAtHome();
    // Hands over the replay, waits for the error notice and then until that notice has expired.
    // The home screen must then be there, fully opaque, with no level left. ASSERT_TRUE leaves
    // only this lambda, which keeps the next line from using a missing HomeUI.
    const auto expectHome = [this](const std::shared_ptr<LogicReplay>& replay) {
        LogicCallbacks::Instance->OnReplayDataReceived(replay, false);
        client.WaitForKey("TID_REPLAY_ERROR");
        client.Run(NotificationItem::lifetime + 1);
        ASSERT_TRUE(HomeUI::Instance);
        EXPECT_EQ(HomeUI::Instance->FadeInstance->GetSceneAlpha(), 1);
        EXPECT_FALSE(Game::CurrentLevel());
    };
    // Three bytes make no snapshot, so this one fails before there is a level to play.
    expectHome(std::make_shared<LogicReplay>(std::vector<uint8_t>{1, 2, 3}));

    // While the home screen still fades out, and once the level is showing.
    for (const int32_t failingTick : {1, 30}) {
        SCOPED_TRACE(failingTick);
        // The snapshot is a real match, so the level loads and only the commands added below can
        // fail.
        const auto replay = std::make_shared<LogicReplay>(BattleStage::CreateMatch("MP_Capture")->SaveSnapshot());
        // Both commands carry the same tick, so a second failure can come before the level has
        // gone. Home must still come back just once and fully visible.
        for (int i = 0; i < 2; ++i) {
            // A move without a player is never valid.
            replay->Commands.push_back(std::make_shared<LogicCommandMoveBattleship>());
            replay->Commands.back()->Replay_TickExecutedOn = failingTick;
        }
        expectHome(replay);
    }
}

TEST_F(GameTest, ALinkCodeMovesAnAccountHere) {
    client.StartAtHome();
    OpenLinkDialog();
    client.CheckScreen("link_first");
    Tap("TID_LINK_DEVICE_OLD");
    client.CheckScreen("link_platforms");
    Tap("TID_LINK_DEVICE_TYPE_OTHER");
    // The code comes from the server, so the field is empty at first. It is shown in three groups
    // of four characters.
    client.WaitUntil([this] { return !client.TextOf("code").empty(); });
    EXPECT_THAT(client.TextOf("code"), testing::MatchesRegex(".... .... ...."));
    client.CheckScreen("link_code");

    const auto oldDevice = client.AddOtherPlayer("Elder");
    oldDevice->Request(LogicMessageRequestNewLinkCode());
    std::string code = oldDevice->Expect<LogicMessageNotifyClientOfLinkCode>().Code;
    // The code is typed in capitals and with a single space after the fourth character:
    // "abcdefghijkl" becomes "ABCD EFGHIJKL". The field has to accept it in this form. The
    // parameter is an unsigned char because toupper is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
    Tap("TID_BACK");
    Tap("TID_LINK_DEVICE_NEW");
    EXPECT_TRUE(client.Shows(TestClient::kPlayerName)) << "A player with progress to lose is warned";
    Tap("TID_OK");
    client.Tap("codeField");
    client.Type(code.insert(4, " "));
    client.CheckScreen("link_enter");
    client.Tap("submit");
    client.WaitForText("Elder");
    client.Settle();
    client.CheckScreen("switch_account");
    client.PressKey(engine::Key::Escape);
    Tap("TID_OK");
    client.WaitUntilLoaded();
    EXPECT_EQ(LocalPlayer().Name, "Elder");
}

TEST_F(GameTest, DecliningTheAccountOfThePlatformsUserSignsOutForGood) {
    const auto phone = std::make_shared<PhoneServices>();
    // Has to be set before the client starts, as the sign-in is requested during the start.
    PlatformServices::Current = phone;
    client.StartAtHome();
    // The sign-in is answered on another thread, and its id reaches the account some time after
    // home is showing.
    client.WaitUntil([] { return ClientApplication::Instance->LoggedInAccount()->GooglePlayId == "phone-1"; });

    // The local server cannot check such an identity, and so never offers an account for one.
    LogicMessageFoundOtherBoundAccount offer;
    offer.OtherAccountInfo.emplace();
    ClientApplication::Instance->ReceiveMessage(offer);
    Tap("TID_CANCEL");
    // Declining has to call SignOut, after which the service has no user.
    EXPECT_FALSE(phone->LocalUser());
    client.GetEngine().Quit();

    client.Restart();
    EXPECT_EQ(LocalPlayer().Name, TestClient::kPlayerName);
    // One request over both starts: the second must not ask the platform again, and the player
    // keeps the old account.
    EXPECT_EQ(phone->SignInRequests, 1);
}

} // namespace

// The first level comes in beneath the intro as it goes. A tap meant for the last page, at the moment that page goes
// or a moment later, lands on nothing; only a tap that comes once the level is plainly there reaches the map.
TEST(IntroTest, TapsMeantForTheLastPageDoNotReachTheFirstLevel) {
    struct Case {
        const char* name;
        /// From the frame in which the intro has gone; a press below zero is made while the last page fades.
        double pressAt;
        double releaseAt;
    };
    const Case cases[] = {
        {"tapped as it goes", 0, 0},
        {"tapped just after", 0.15, 0.15},
        {"pressed while it fades, let go after", -1, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new client for each case, without an account, so that the intro is shown every time.
        TestClient client;
        client.Server.Start();
        client.Launch();
        client.WaitUntil([] { return Intro::Instance != nullptr; }, kPatience);
        const auto pages = Intro::Instance->Pages;
        while (!pages.back()->IsActive()) {
            client.Tap(Intro::Instance);
        }
        // Taken while the intro still exists, because the same point is pressed after it has gone.
        const engine::Vec2 middle = client.PointOf(Intro::Instance);
        // The tap that closes it.
        client.TapAt(middle);
        // The closing tap only starts the fade. The case that presses below zero needs the intro
        // to be there still, so the test ends here if it is not.
        ASSERT_TRUE(Intro::Instance);
        if (c.pressAt < 0) {
            client.Press(middle);
        }
        client.WaitUntil([] { return !Intro::Instance; });
        client.WaitUntil([] { return Game::CurrentLevel() != nullptr; });
        if (c.pressAt >= 0) {
            client.Run(c.pressAt);
            client.Press(middle);
            // The opening flight answers a tap on the map with nothing to see, so what lies under the press tells.
            const engine::Node* hit = engine::HitTest(middle).target;
            // Nothing under the point, or no map yet, is fine as well. What must not be found is a
            // node of the map's click handler.
            EXPECT_FALSE(hit && LevelClickHandler::Instance && hit->IsWithin(LevelClickHandler::Instance->GetNode()));
        }
        // A press made during the fade has been held since before time zero, so it counts from 0:
        // 0.1 − 0 = 0.1 s more. The other two cases are let go at once, as 0.15 − 0.15 = 0.
        client.Run(c.releaseAt - std::max(c.pressAt, 0.0));
        client.Release();
        client.Run(1);
        EXPECT_FALSE(client.Shows(Loc("TID_NO_ACTION_SELECTED")));
        EXPECT_FALSE(LevelUI::Instance->FingerIndicator->GetNode().IsActiveInHierarchy());

        // While the opening flight runs a tap on the map has nothing to ask for; once the first lesson waits, it
        // brings the hand that shows the lesson's drag.
        client.WaitForText(Loc("TID_T1_WASP_PROMPT"), 40);
        // The lesson waits with the time scale at 0, and only then is a tap answered with the
        // hand.
        client.WaitUntil([] { return engine::Time::Scale() == 0; });
        // The same point as before now reaches the map. This shows that the silence above was not
        // due to a point where a tap can do nothing.
        client.TapAt(middle);
        client.Run(1);
        EXPECT_TRUE(LevelUI::Instance->FingerIndicator->GetNode().IsActiveInHierarchy());
    }
}
