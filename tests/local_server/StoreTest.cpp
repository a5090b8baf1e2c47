#include <gmock/gmock.h>
#include <openssl/evp.h>

#include "Logic/io/Bytes.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/LeaderboardMessages.h"
#include "local_server/player/Player.h"
#include "local_server/store/Database.h"
#include "support/logic/ShippedTables.h"
#include "support/network/ProtocolPlayer.h"
#include "support/network/Requests.h"
#include "support/network/ServerProcess.h"

namespace {

/// The tables as the first version of the server made them, before leaderboards and lookups had an order of their own.
constexpr const char* kFirstVersion = R"(
    PRAGMA journal_mode = WAL;
    CREATE TABLE players (id INTEGER PRIMARY KEY AUTOINCREMENT, record BLOB, game_services_id BLOB);
    CREATE TABLE passwords (player INTEGER NOT NULL, salt BLOB NOT NULL, hash BLOB NOT NULL);
    CREATE TABLE link_codes (player INTEGER PRIMARY KEY, salt BLOB NOT NULL, hash BLOB NOT NULL,
                             expiry INTEGER NOT NULL);
    CREATE TABLE levels (id INTEGER PRIMARY KEY AUTOINCREMENT, replay BLOB);
    CREATE TABLE alliances (id INTEGER PRIMARY KEY AUTOINCREMENT, record BLOB);
    CREATE TABLE stream (id INTEGER PRIMARY KEY AUTOINCREMENT, alliance INTEGER NOT NULL, entry BLOB);
)";

constexpr int64_t kNamedPlayers = 102;
constexpr int64_t kLongestList = 100;
constexpr const char* kOldCode = "oldcode23456";

/// SHA-256 of the salt followed by the secret, as the first version kept passwords and link codes.
std::vector<uint8_t> SaltedHash(std::vector<uint8_t> salt, std::span<const uint8_t> secret) {
    salt.insert(salt.end(), secret.begin(), secret.end());
    std::vector<uint8_t> hash(EVP_MD_size(EVP_sha256()));
    EVP_Digest(salt.data(), salt.size(), hash.data(), nullptr, EVP_sha256(), nullptr);
    return hash;
}

/// A store of the first version: named players 1 to 102, each of influence its id halved, then a player without a
/// name, one whose record was never written and one whose record is damaged. Player 102 has a password and 101 a link
/// code that is still good.
Guid WriteFirstVersion(const std::filesystem::path& folder) {
    EnsureTablesAreLoaded();
    Database database(folder / "server.sqlite");
    database.RunScript(kFirstVersion);
    database.Run("BEGIN");
    for (int64_t id = 1; id <= kNamedPlayers + 1; ++id) {
        Player player = Player::CreateNew(id, "Player " + std::to_string(id), static_cast<int32_t>(id), 0);
        player.Record.NameSet = id <= kNamedPlayers;
        player.SelectedShip().ShipInfluence = static_cast<int32_t>(id / 2);
        database.Run("INSERT INTO players (id, record) VALUES (?, ?)", {id, PackToBytes(player.Record)});
    }
    database.Run("INSERT INTO players DEFAULT VALUES");
    database.Run("INSERT INTO players (record) VALUES (?)", {std::vector<uint8_t>(40, 0xA5)});

    const Guid password = Guid::NewRandom();
    const std::vector<uint8_t> salt(16, 7);
    database.Run("INSERT INTO passwords VALUES (?, ?, ?)", {kNamedPlayers, salt, SaltedHash(salt, password.Bytes)});
    database.Run("INSERT INTO link_codes VALUES (?, ?, ?, ?)",
                 {kNamedPlayers - 1, salt, SaltedHash(salt, AsBytes(kOldCode)), int64_t{2'000'000'000}});
    database.Run("COMMIT");
    return password;
}

TEST(ServerStore, AStoreOfTheFirstVersionOpensWithItsPlayersRankedAndItsSecretsStillGood) {
    ServerProcess server;
    const AccountInfo account{kNamedPlayers, WriteFirstVersion(server.DataFolder())};

    for (int start = 0; start < 2; ++start) {
        server.Start();
        ProtocolPlayer player(server, account);
        player.Request(RequestOf<LogicMessageAskForLeaderboards>(-1, LogicMessageAskForLeaderboards::kModePlayers));
        std::vector<int64_t> board;
        for (const auto& entry : player.Expect<LogicMessagePlayerLeaderboardsList>().LeaderboardEntries) {
            board.push_back(entry.PlayerInfo.PlayerID);
        }
        // 51 for 102, then 50 for 100 and 101, and so on down to 1 for 2 and 3, where the list ends.
        ASSERT_EQ(std::ssize(board), kLongestList);
        EXPECT_THAT(std::vector(board.begin(), board.begin() + 5), testing::ElementsAre(102, 100, 101, 98, 99));
        EXPECT_EQ(board.back(), 2);

        player.Request(RequestOf<LogicMessageAskForLeaderboards>(0, LogicMessageAskForLeaderboards::kModeShip));
        const auto ships = player.Expect<LogicMessageShipLeaderboardsList>().LeaderboardEntries;
        ASSERT_EQ(std::ssize(ships), kLongestList);
        EXPECT_EQ(ships[0].OwnerPlayer.PlayerID, 102);
        EXPECT_EQ(ships[0].ShipScore, 51);
        EXPECT_EQ(ships[2].OwnerPlayer.PlayerID, 101);
        server.Stop();
    }

    server.Start();
    ProtocolPlayer newDevice(server, account);
    newDevice.Send(RequestOf<LogicMessageLinkToDeviceWithCode>(std::string(kOldCode)));
    const auto found = newDevice.Expect<LogicMessageFoundOtherBoundAccount>();
    EXPECT_EQ(found.OtherAccountInfo->m_Id, kNamedPlayers - 1);
    EXPECT_EQ(found.OtherAccountName, "Player 101");
    server.Stop();
}

} // namespace
