/*
 * Breaks what the client depends on and checks that it recovers with nothing lost.
 * BrokenConnection places a relay between client and server, stops the traffic at a chosen moment
 * and runs each pair of moment and breakage as a test. StoredFiles begins with a saved account,
 * setting and table, then interrupts writes, fills the disk or puts folders and unreadable text
 * where files belong. After that a restart or a retry must find the stored data intact. The last
 * test starts the game as a process of its own with a log that has no reader.
 */
#include <array>
#include <csignal>
#include <functional>
#include <mutex>
#include <tuple>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/io/Files.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/hud/LevelUI.h"
#include "client/home/HomeUI.h"
#include "client/shell/Game.h"
#include "client/shell/Main.h"
#include "client/shell/audio/SFXManager.h"
#include "client/shell/loading/SplashScreen.h"
#include "client/shell/settings/ClientSettingsManager.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/account/CustomFolderAccountInfoProvider.h"
#include "client_lib/connection/ServerConnectionManager.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Log.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"
#include "support/client/TestClient.h"
#include "support/network/ChildProcess.h"
#include "support/network/FrameSocket.h"
#include "support/network/ProtocolPlayer.h"
#include "support/network/Relay.h"
#include "support/network/ServerProcess.h"

namespace {

constexpr double kMishapPatience = 120;

std::string ShippedTable(const std::string& name) {
    return Files::Read(engine::Resources::Root() / "LogicData/csv" / name);
}

/// Makes the client fetch that table at its next login.
void OutdateTable(const std::string& name) {
    // One line more than the shipped text is enough to make the stored table differ from the
    // server's.
    Files::WriteAtomically(Game::OverlayFolder() / name, ShippedTable(name) + "Outdated\n");
}

// For retries that lead straight into the game. A newcomer without an account meets the intro
// first, so that case taps the button itself.
void TapRetry(TestClient& client) {
    client.Settle();
    client.TapKey("TID_RETRY");
    client.WaitUntilLoaded();
}

// NameOfCase uses the values of both enumerations as indexes, so its lists of names have to keep
// the same order.
enum class Moment { Login, NewAccount, TableDownload, Rejoining, Home, LevelLoad, Match };
enum class Breakage { Cut, Stall, Kill };

class BrokenConnection : public testing::TestWithParam<std::tuple<Moment, Breakage>> {
protected:
    // The client is declared before the relay and therefore exists when this starts its server.
    BrokenConnection() : relay(&client.StartServerBehindRelay()) {}
    ~BrokenConnection() override { client.Quit(); }

    /// Plays up to that moment, from which on nothing passes.
    void StallAt(Moment moment) {
        // Without an account the game begins with the intro, which is what NewAccount needs.
        if (moment != Moment::NewAccount) {
            // A newcomer is inside the first level.
            const Progress progress = moment == Moment::Rejoining ? Progress::Newcomer : Progress::Graduate;
            client.UseAccount(client.Server.AddAccount(TestClient::kPlayerName, progress));
        }
        // The first four moments lie within loading, so the stall is set before the launch and
        // counted in messages. The others first load fully, and the relay is stalled at the end of
        // this method.
        switch (moment) {
            case Moment::Login: return LaunchUntil(0);
            // One message passes before the intro. What the client asks for after it meets the
            // stall.
            case Moment::NewAccount: LaunchUntil(1); return client.SkipIntro();
            case Moment::TableDownload:
                OutdateTable("regions.csv");
                OutdateTable("player_default_names.csv");
                // The refusal, and one table of the two.
                return LaunchUntil(2);
            case Moment::Rejoining:
                // The account and the player, but not the level.
                return LaunchUntil(2);
            default: Launch(); client.WaitUntilLoaded();
        }
        if (moment != Moment::Home) {
            SendToServer(LogicMessageStartMPCombat());
            client.WaitUntil(Game::CurrentLevel, kMishapPatience);
            // For LevelLoad the home screen still being there shows that the change to the level
            // is not complete.
            EXPECT_TRUE(HomeUI::Instance) << "It has yet to fade out";
        }
        if (moment == Moment::Match) {
            PlayForAWhile();
        }
        relay->StallAfter(0);
    }

    // Passes once the level has moved on by 30 ticks, from 12 to 42 for example, so a level that
    // is shown but stands still fails. It serves both to get into a match and to prove that one
    // goes on after the retry.
    void PlayForAWhile() {
        const int32_t until = Game::CurrentLevel()->CurrentTick + 30;
        client.WaitUntil([until] { return Game::CurrentLevel()->CurrentTick >= until; }, kMishapPatience);
        EXPECT_TRUE(LevelUI::Instance);
    }

    /// Nothing is due from the server at home, so there a stall passes unnoticed and does no harm.
    void OutlastStallAtHome() {
        // Longer than the client waits for the answer to a login, a limit that must not apply at
        // home. The request for a fight is then held by the stalled relay, and after Resume it has
        // to arrive and start the level.
        client.Run(ClientApplication::kLoginAnswerSeconds + 1);
        SendToServer(LogicMessageStartMPCombat());
        client.Settle();
        EXPECT_FALSE(client.Shows(Loc("TID_CONNECTION_ERROR")));
        relay->Resume();
        client.WaitUntil(Game::CurrentLevel, kMishapPatience);
    }

    TestClient client;
    // Refers to the relay that the client set up; nothing here deletes it.
    Relay* relay;

private:
    void Launch() {
        // The client has to connect to the relay's port and not to the server's own. This is set
        // before the scene loads, as loading starts the connection.
        ClientApplication::Network = LoopbackSettings(relay->Port());
        engine::Scene::Current().Load(Main::kScene);
    }

    void LaunchUntil(int messages) {
        // Set before the launch, otherwise messages could pass before the count begins.
        relay->StallAfter(messages);
        Launch();
        client.WaitUntil([this] { return relay->IsStalled(); }, kMishapPatience);
        client.Settle();
        // A stall during loading leaves the splash screen up.
        EXPECT_TRUE(SplashScreen::Instance);
    }
};

TEST_P(BrokenConnection, BringsADialogWhoseButtonRecovers) {
    const auto [moment, breakage] = GetParam();
    StallAt(moment);
    if (breakage == Breakage::Kill) {
        relay->Kill();
    } else if (breakage == Breakage::Cut) {
        // This shows only when the client next sends something.
        relay->Cut();
        client.SkipTime(ServerConnectionManager::KeepAliveInterval.count() + 1);
    } else if (moment == Moment::Home) {
        // The one pair that brings no dialog, so it ends here with a check of its own. At the
        // other moments a stall needs no further push, and the wait below is for the client to
        // notice it.
        return OutlastStallAtHome();
    }
    // A send that races with the break can hide it until the next keep-alive.
    client.WaitForKey("TID_CONNECTION_ERROR_REASON_NO_INTERNET", kMishapPatience);
    client.Run(1);

    // The way has to be open again before the button is tapped, or the new attempt would fail like
    // the first.
    relay->Resume();
    // The break came before there was an account, so the retry shows the intro again.
    if (moment == Moment::NewAccount) {
        client.TapKey("TID_RETRY");
        client.SkipIntro();
        client.WaitUntilLoaded();
    } else {
        TapRetry(client);
        EXPECT_EQ(LocalPlayer().Name, TestClient::kPlayerName);
    }
    // Where the player belongs after the retry: at home for these three, and inside a level for a
    // new account, a newcomer who rejoins and a match that was loading or running.
    if (moment == Moment::Login || moment == Moment::TableDownload || moment == Moment::Home) {
        EXPECT_TRUE(HomeUI::Instance);
    } else {
        ASSERT_TRUE(Game::CurrentLevel());
        EXPECT_TRUE(LevelUI::Instance);
    }
    if (moment == Moment::LevelLoad || moment == Moment::Match) {
        PlayForAWhile();
    }
    EXPECT_FALSE(client.Shows(Loc("TID_CONNECTION_ERROR")));
}

// Puts the breakage first, although the moment comes first in the tuple: Match with Cut gives
// "CutAtMatch". A value without a name makes at() throw. GoogleTest needs these names to be unique
// and free of spaces.
std::string NameOfCase(const testing::TestParamInfo<BrokenConnection::ParamType>& info) {
    constexpr std::array kMoments = {"Login", "NewAccount", "TableDownload", "Rejoining", "Home", "LevelLoad", "Match"};
    constexpr std::array kBreakages = {"Cut", "Stall", "Kill"};
    return fmt::format("{}At{}", kBreakages.at(static_cast<size_t>(std::get<Breakage>(info.param))),
                       kMoments.at(static_cast<size_t>(std::get<Moment>(info.param))));
}

// Seven moments with three breakages make 21 tests.
INSTANTIATE_TEST_SUITE_P(, BrokenConnection,
                         testing::Combine(testing::Values(Moment::Login, Moment::NewAccount, Moment::TableDownload,
                                                          Moment::Rejoining, Moment::Home, Moment::LevelLoad,
                                                          Moment::Match),
                                          testing::Values(Breakage::Cut, Breakage::Stall, Breakage::Kill)),
                         NameOfCase);

/// A player who has an account, a setting of their own and a downloaded table.
class StoredFiles : public testing::Test {
protected:
    StoredFiles() {
        // Outdated before the start, so that the login downloads the table and the overlay ends up
        // with the server's text.
        OutdateTable("regions.csv");
        account = client.StartAtHome(Progress::Graduate);
        Sfx().SFXEnabled = false;
        Game::Instance->ClientSettings->SaveSettings();
    }

    // The sound setting differs from its default, so a settings file that was lost and replaced by
    // defaults would show. The table is compared in full, which also catches one that was cut
    // short.
    void ExpectNothingLost() {
        EXPECT_EQ(LocalPlayer().Id(), account.Id);
        EXPECT_FALSE(Sfx().SFXEnabled);
        EXPECT_EQ(Files::Read(Game::OverlayFolder() / "regions.csv"), ShippedTable("regions.csv"));
    }

    TestClient client;
    AccountInfo account;
};

/// Runs it in a copy of this process, which is killed a few bytes into the first file that it writes.
bool IsKilledWhileWriting(const std::function<void()>& write) {
    // The copy inherits the game as it stands, so the write runs with real data but touches only
    // files. It leaves through _exit, which skips the exit handlers and static destructors that
    // belong to the parent. A write that ends without being killed gives a normal exit status, and
    // the function returns false.
    const pid_t copy = fork();
    if (copy == 0) {
        const FullDisk disk([](int) { raise(SIGKILL); });
        write();
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    return waitpid(copy, &status, 0) == copy && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(StoredFiles, OutliveAKillInTheMiddleOfAWrite) {
    // Each write would replace a file that the next start reads; this one would put id 9 in place
    // of the account. The restart below is needed because the parent still has the old values in
    // memory.
    EXPECT_TRUE(IsKilledWhileWriting([] { ClientApplication::CurrentAccountInfoProvider->saveAccountInfo(0, 9, {}); }));
    EXPECT_TRUE(IsKilledWhileWriting([] { Game::Instance->ClientSettings->SaveSettings(); }));
    EXPECT_TRUE(IsKilledWhileWriting([] { LogicCallbacks::Instance->SaveCSVFile("regions.csv", "Name\nNowhere\n"); }));
    client.Restart();
    ExpectNothingLost();
}

TEST_F(StoredFiles, OutliveAFullDiskOnWhichTheGameStillRuns) {
    // The two steps let the reload begin, so that a wait after it does not find the old game still
    // loaded.
    const auto reload = [this] {
        Game::Instance->ReloadGame();
        client.Step(2);
    };
    {
        const FullDisk disk;
        // The change cannot be stored, so after the reload the setting must be off again, as read
        // from the untouched file.
        Sfx().SFXEnabled = true;
        Game::Instance->ClientSettings->SaveSettings();
        reload();
        client.WaitUntilLoaded();
    }
    ExpectNothingLost();

    // Now the login has a table to store, which the full disk prevents. The game cannot go on as
    // it did above and shows a dialog.
    OutdateTable("regions.csv");
    {
        const FullDisk disk;
        reload();
        client.WaitForKey("TID_CANNOT_STORE_UPDATE", kMishapPatience);
    }
    // Exactly one error in all, though two parts of the test ran on a full disk.
    EXPECT_THAT(client.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot write")));
    client.Settle();
    client.CheckScreen("disk_full");
    // The disk has room again since the end of the block, so the retry can store the table.
    TapRetry(client);
    ExpectNothingLost();
}

/// Collects the warnings logged while it lives, and passes every line on.
class HeardWarnings {
public:
    HeardWarnings() {
        // SetLogSink returns the sink that was in place, which gets every line after this one has
        // looked at it. The lock covers only the list and is released before the line is passed
        // on. The lambda holds this object's address, so the object has to stay where it is.
        m_next = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) {
                const std::scoped_lock lock(m_mutex);
                m_lines.emplace_back(line);
            }
            m_next(level, line);
        });
    }
    // Puts the former sink back before the members that the lambda uses are destroyed.
    ~HeardWarnings() { engine::SetLogSink(std::move(m_next)); }

    // Returns a copy made under the lock, as other threads may log while the test reads.
    std::vector<std::string> Lines() {
        const std::scoped_lock lock(m_mutex);
        return m_lines;
    }

private:
    engine::LogSink m_next;
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

TEST_F(StoredFiles, AFolderWhereAStampOrATableBelongsIsRemovedAtTheNextStart) {
    const std::filesystem::path stamp = Game::GetStorageFolder() / "version.txt";
    const std::filesystem::path table = Game::OverlayFolder() / "globals.csv";
    for (const auto& folder : {stamp, table}) {
        SCOPED_TRACE(folder);
        client.Quit();
        // Read while the stamp is still a file, so that the rewritten one can be compared with it.
        const std::string stampText = Files::Read(stamp);
        std::filesystem::remove(folder);
        // The inner folder matters: std::filesystem::remove deletes an empty directory but fails
        // on one that holds something.
        std::filesystem::create_directories(folder / "inside");
        client.Launch();
        client.WaitUntilLoaded();

        EXPECT_EQ(LocalPlayer().Id(), account.Id);
        EXPECT_EQ(Files::Read(stamp), stampText);
        EXPECT_FALSE(std::filesystem::is_directory(folder));
        // A broken table is reported before the downloaded ones are dropped.
        for (const std::string& error : client.TakeErrors()) {
            EXPECT_EQ(error, "Error parsing LogicData/csv/globals.csv");
        }
    }
}

TEST_F(StoredFiles, SettingsThatCannotBeReadAreKeptAsideWithAWarning) {
    const std::filesystem::path settings = ClientSettingsManager::GetSettingsFileFullPath();
    const std::filesystem::path keptAside = Game::GetStorageFolder() / "settings.txt.unreadable";
    const std::string unreadable = R"({"SFXEnabled":fals)";
    client.Quit();
    // Written after the game has quit, so the next start is the first to read it. The text breaks
    // off inside a value.
    Files::WriteAtomically(settings, unreadable);
    HeardWarnings warnings;
    client.Launch();
    client.WaitUntilLoaded();

    // The defaults of a first start.
    EXPECT_TRUE(Sfx().SFXEnabled);
    EXPECT_EQ(Files::Read(keptAside), unreadable);
    EXPECT_THAT(warnings.Lines(), testing::Contains(testing::HasSubstr("The settings cannot be read")));
    // Saving writes a readable settings file again and must leave the copy of the unreadable one
    // as it was.
    Game::Instance->ClientSettings->SaveSettings();
    EXPECT_EQ(Files::Read(keptAside), unreadable);
}

TEST(TheGame, GoesOnWhenNobodyReadsItsLog) {
    ServerProcess server;
    server.Start();
    const AccountInfo account = server.AddAccount("Ada");
    // Logs in before the game does, because the server tells the earlier connection of an account
    // that it has been replaced.
    ProtocolPlayer elsewhere(server, account);
    const TempFolder folder;
    // Stores the account in the folder that the game gets as its data folder, so it logs in to the
    // same account without an intro.
    CustomFolderAccountInfoProvider(folder.Path()).saveAccountInfo(0, account.Id, account.Password);

    // The game writes its log from the start, before it connects.
    std::array<int, 2> log{};
    // O_CLOEXEC keeps these descriptors from staying open in the game beyond the one it is given
    // for its log.
    ASSERT_EQ(pipe2(log.data(), O_CLOEXEC), 0);
    // With the reading end closed before the game starts, even its first line meets a pipe without
    // a reader. Such a write raises SIGPIPE, which by default ends the process.
    close(log[0]);
    ChildProcess game("tessaryn",
                      {"--data-dir", folder.Path(), "--server", "127.0.0.1", "--port", std::to_string(server.Port())},
                      log[1]);
    close(log[1]);
    // Logged in elsewhere: the game has lived to log in.
    EXPECT_EQ(elsewhere.Expect<LogicMessageDisconnectForReason>().reason, 3);
}

} // namespace
