/*
 * Runs headless clients as child processes against a server process and checks what they report
 * about themselves. A test gives a client an order, and the names and numbers in its answer
 * replace the facts that the test then reads by name. Time passes in steps: the server's clock is
 * advanced by a second, then each client is told to play. A client must be launched before it is
 * given orders, and the server must be running before a device is made, as the device reads its
 * port then.
 */
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "BuildPaths.h"
#include "Logic/io/Files.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "client_lib/account/CustomFolderAccountInfoProvider.h"
#include "support/logic/ShippedTables.h"
#include "support/network/ChildProcess.h"
#include "support/network/Crowds.h"
#include "support/network/ServerProcess.h"

using namespace std::chrono_literals;

namespace {

const std::filesystem::path kShippedData = std::filesystem::path(build_paths::kAssets) / "LogicData";

/// One installation of the game, and the headless client that runs in it.
class Device {
public:
    // Each device gets its own copy of the tables, so a test can alter one installation without
    // touching the shipped data or another device. An account is saved before the first launch;
    // without one the client starts as a newcomer.
    explicit Device(const ServerProcess& server, std::optional<AccountInfo> account = {}) : m_port(server.Port()) {
        std::filesystem::copy(kShippedData, Folder / "LogicData", std::filesystem::copy_options::recursive);
        if (account) {
            CustomFolderAccountInfoProvider(Folder.Path()).saveAccountInfo(0, account->Id, account->Password);
        }
    }

    /// Kills the client if it runs. A newcomer makes his account at once, or with "intro" stays in the intro.
    void Launch(const std::string& order = "connect") {
        // The old process object is destroyed before the new one is made, so two clients never
        // share the folder. The folder itself stays, and with it whatever the last client left
        // there.
        m_process.emplace("headless-client", std::vector<std::string>{Folder.Path(), std::to_string(m_port)});
        Order(order);
    }

    // Facts last only until the next order, so a test that compares across orders must copy them
    // first. A report of "level 3 tick 40" gives level 3 and tick 40. A value that is no number is
    // stored as 0 and ends the reading, as the stream has then failed.
    void Order(const std::string& order) {
        std::istringstream report(m_process->Ask(order));
        m_facts.clear();
        for (std::string name; report >> name;) {
            report >> m_facts[name];
        }
    }

    // A fact that the last report did not name reads as 0. The lookup adds it to the map, so this
    // cannot be const.
    int64_t operator[](const std::string& fact) { return m_facts[fact]; }

    TempFolder Folder;

private:
    // Read once, so a device launched again after a server restart relies on the port being the
    // same.
    uint16_t m_port;
    // Empty until the first launch. Declared after the folder, so it is destroyed before the
    // folder it runs in.
    std::optional<ChildProcess> m_process;
    std::map<std::string, int64_t> m_facts;
};

class RealClient : public testing::Test {
protected:
    RealClient() { Server.Start(); }

    /// Stops early once the match has ended for all, or one of them has lost the connection.
    void Play(std::initializer_list<Device*> devices, std::chrono::seconds time) {
        // Counts seconds of the server's clock, so 10min means at most 600 rounds.
        for (auto played = 0s; played < time; ++played) {
            Server.Advance(1s);
            for (Device* device : devices) {
                device->Order("play");
            }
            // Checked after every device has played the same second. A lost connection also
            // returns normally, so callers check "lost" themselves.
            if (std::ranges::all_of(
                    devices,
                    [](Device* each) { return (*each)["lastMatch"] == (*each)["level"] && (*each)["ended"]; }) ||
                std::ranges::any_of(devices, [](Device* each) { return (*each)["lost"] != 0; })) {
                return;
            }
        }
    }

    AccountInfo AddCaptureFan(const std::string& name) {
        return Server.AddAccount(name, Progress::Graduate, [](LogicHumanPlayerSaveDataT& player) {
            player.SelectedGameMode = LogicDataTables::Instance->GetLevelByName("MP_Capture")->DataIndex();
        });
    }

    ServerProcess Server;
};

TEST_F(RealClient, WinsTheFirstLevelAcrossACrashOfItsOwnAndKeepsTheWinAcrossOneOfTheServer) {
    Device device(Server);
    device.Launch();
    const int64_t id = device["id"];
    const int64_t level = device["level"];
    ASSERT_GT(level, 0);

    Play({&device}, 25s);
    const int64_t tick = device["tick"];
    // Kills the client in mid-level. The new process must come back to the same level, within 5
    // ticks of where the old one stood.
    device.Launch();
    EXPECT_EQ(device["level"], level);
    EXPECT_NEAR(device["tick"], tick, 5);

    Play({&device}, 10min);
    ASSERT_EQ(device["lost"], 0);
    EXPECT_EQ(device["campaign"], 1);
    const int64_t ending = device["checksum"];

    Server.Kill();
    Server.Start();
    device.Launch();
    EXPECT_EQ(device["id"], id);
    EXPECT_EQ(device["campaign"], 1);
    EXPECT_EQ(device["level"], 0);
    // Client and server are both new processes by now, so the replay cannot come from what either
    // held in memory when the level was won.
    device.Order("replay");
    EXPECT_EQ(device["checksum"], ending);
}

TEST_F(RealClient, TwoPlayAMatchInStepWhileOneIsKilledAndRejoins) {
    Device first(Server, AddCaptureFan("Ada"));
    Device second(Server, AddCaptureFan("Bo"));
    for (Device* device : {&first, &second}) {
        device->Launch();
        device->Order("combat");
    }
    // Its turn checks carry their dumps, which the server takes without inflating them.
    first.Order("dumps");
    Play({&first, &second}, 40s);
    // Rules out that the two levels below are equal merely because both are 0.
    ASSERT_GT(first["level"], 0);
    ASSERT_EQ(second["level"], first["level"]);

    second.Launch();
    EXPECT_EQ(second["level"], first["level"]);
    Play({&first, &second}, 10min);
    for (Device* device : {&first, &second}) {
        ASSERT_EQ((*device)["lost"], 0);
        EXPECT_TRUE((*device)["ended"]);
        EXPECT_GT((*device)["commands"], 0);
        EXPECT_EQ((*device)["lastMatch"], first["level"]);
    }
    EXPECT_EQ(second["checksum"], first["checksum"]);

    // Asked of the client that was killed, whose present process did not play the match from its
    // start.
    second.Order("replay");
    EXPECT_EQ(second["checksum"], first["checksum"]);
}

TEST_F(RealClient, IsDisconnectedWhenItsStateIsAlteredAndCanRejoin) {
    Device device(Server, AddCaptureFan("Mallory"));
    device.Launch();
    device.Order("combat");
    Play({&device}, 6s);
    device.Order("cheat");
    Play({&device}, 3s);
    // Play returns on the first report of a loss, so this number is still there to read; another
    // order would have replaced it.
    EXPECT_EQ(device["lost"], 104);

    device.Launch();
    Play({&device}, 3s);
    EXPECT_GT(device["tick"], 0);
    EXPECT_EQ(device["lost"], 0);
}

TEST_F(RealClient, ANewcomerAndAPausedPlayerKeepTheirConnectionsWhileCrowdsTakeRoom) {
    constexpr int kManyFiles = 128;
    constexpr int kSilentAccounts = 100;
    constexpr int kRepeatedLogins = 110;
    constexpr int kLogins = 12;
    constexpr std::chrono::milliseconds kPatience = 10s;
    // Set before the restart, so that the new process runs under it, and the devices are made only
    // after that.
    Server.LimitOpenFiles(kManyFiles);
    Server.Restart();
    Device reader(Server);
    Device newcomer(Server);
    Device player(Server, Server.AddAccount("Ada"));
    reader.Launch("intro");
    newcomer.Launch("intro");
    newcomer.Order("account");
    ASSERT_GT(newcomer["level"], 0);
    player.Launch();
    ASSERT_GT(player["id"], 0);
    // Paused, each sends nothing at all: not even a keep-alive.
    for (Device* device : {&reader, &newcomer, &player}) {
        device->Order("pause");
    }

    std::vector<std::unique_ptr<FrameSocket>> crowd;
    // These 100 connections, the three devices and the 12 logins below would come to 115 of the
    // 128 files, before any that the server opens for itself.
    for (int i = 0; i < kSilentAccounts; ++i) {
        crowd.push_back(Crowds::SilentNewAccount(Server, kPatience));
    }
    EXPECT_EQ(Crowds::LoginsThatSucceed(Server, kLogins, kPatience), kLogins);
    EXPECT_EQ(Crowds::LogInAgainAndAgain(Server, Server.AddAccount("Bo"), kRepeatedLogins, crowd, kPatience),
              kRepeatedLogins);
    EXPECT_EQ(Crowds::LoginsThatSucceed(Server, kLogins, kPatience), kLogins);
    // Crowds that each said one thing after their account, or logged in and said nothing.
    crowd.clear();
    for (int i = 0; i < kSilentAccounts; ++i) {
        crowd.push_back(Crowds::NewAccountThatSpeaksOnce(Server, kPatience));
    }
    EXPECT_EQ(Crowds::LoginsThatStay(Server, kLogins, kPatience), kLogins);
    std::vector<AccountInfo> accounts;
    for (int i = 0; i < kSilentAccounts; ++i) {
        accounts.push_back(Server.AddAccount(fmt::format("Crowd{}", i)));
    }
    // The new crowd logs in before the assignment lets go of the old one, so 200 sockets are held
    // on this side for a moment, more than the server may have open.
    crowd = Crowds::SilentLogins(Server, accounts, kPatience);
    EXPECT_EQ(Crowds::LoginsThatStay(Server, kLogins, kPatience), kLogins);

    // A pause as long as this one is the longest after which the game goes on without a reload.
    Server.Advance(std::chrono::seconds(LogicDataTables::Instance->Globals.BackgroundReloadSec) - 1s);
    for (Device* device : {&reader, &newcomer, &player}) {
        device->Order("resume");
        EXPECT_EQ((*device)["lost"], 0);
    }
    // Only now does the reader ask for an account, so its connection has outlasted the crowds
    // without one.
    reader.Order("account");
    EXPECT_GT(reader["level"], 0);
    Play({&reader, &newcomer, &player}, 2s);
    for (Device* device : {&reader, &newcomer}) {
        EXPECT_EQ((*device)["lost"], 0);
        EXPECT_GT((*device)["tick"], 0);
    }
}

TEST_F(RealClient, MendsAnOutdatedTableByDownload) {
    Device device(Server);
    const std::string current = Files::Read(kShippedData / "csv/regions.csv");
    // One row too many makes this device's table differ from the shipped one. A single download
    // must then restore the exact text, and the login must still succeed.
    Files::WriteAtomically(device.Folder / "LogicData/csv/regions.csv", current + "Atlantis\r\n");
    device.Launch();
    EXPECT_EQ(device["downloads"], 1);
    EXPECT_GT(device["id"], 0);
    EXPECT_EQ(Files::Read(device.Folder / "LogicData/csv/regions.csv"), current);
}

} // namespace
