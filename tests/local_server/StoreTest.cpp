#include <gmock/gmock.h>
#include <openssl/evp.h>

#include "Logic/io/BinaryWriter.h"
#include "Logic/io/Bytes.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/ChatMessages.h"
#include "Logic/messages/LeaderboardMessages.h"
#include "local_server/player/Player.h"
#include "local_server/social/Stream.h"
#include "local_server/store/Database.h"
#include "local_server/store/Store.h"
#include "support/TempFolder.h"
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

/// An account moved again and again under the first version kept every password, which can only be tried one by one.
/// The first device's stays, as it may be the one that gave the codes, and so do the newest.
TEST(ServerStore, AnAccountMovedBeforeLookupsKeepsTheFirstAndTheNewestPasswords) {
    ServerProcess server;
    const AccountInfo first{kNamedPlayers, WriteFirstVersion(server.DataFolder())};
    constexpr int64_t kBeyondTheKept = 5;
    std::vector<AccountInfo> moved;
    {
        Database database(server.DataFolder() / "server.sqlite");
        database.Run("BEGIN");
        for (int64_t move = 0; move < Store::kPasswordsKept + kBeyondTheKept; ++move) {
            moved.push_back({kNamedPlayers, Guid::NewRandom()});
            const std::vector<uint8_t> salt(16, static_cast<uint8_t>(move));
            database.Run("INSERT INTO passwords VALUES (?, ?, ?)",
                         {kNamedPlayers, salt, SaltedHash(salt, moved.back().Password.Bytes)});
        }
        database.Run("COMMIT");
    }

    // The first and the newest make as many as are kept, and the oldest of the others have given way.
    const auto logsIn = [&](const AccountInfo& device) {
        ProtocolPlayer stranger(server);
        stranger.Send(LoginRequest(device));
        return stranger.Expect<LogicMessageLoginResult>().m_resultCode == LogicMessageLoginResult::kSuccess;
    };
    for (int start = 0; start < 2; ++start) {
        server.Start();
        EXPECT_FALSE(logsIn(moved[0]));
        EXPECT_FALSE(logsIn(moved[kBeyondTheKept]));
        for (const AccountInfo& device : {first, moved[kBeyondTheKept + 1], moved.back()}) {
            EXPECT_TRUE(logsIn(device));
        }
        server.Stop();
    }
    EXPECT_EQ(Database(server.DataFolder() / "server.sqlite")
                  .Run("SELECT count(*) FROM passwords WHERE player = ?", {kNamedPlayers})
                  .at(0)
                  .at(0)
                  .Number,
              Store::kPasswordsKept);
}

/// Corporations of a store of the first version, each with its season, its members' scores, its terms and its stream.
struct OldCorporation {
    std::string Name;
    int32_t Season;
    std::vector<std::pair<int64_t, int32_t>> Scores;
    AllianceJoinType JoinType = AllianceJoinType::OpenToAll;
    std::vector<int64_t> Invites;
    std::vector<std::pair<StreamEntryType, int64_t>> Stream;
};

/// The season of the server's clock in tests, and the one before.
constexpr int32_t kSeason = 340;
constexpr int32_t kLastSeason = kSeason - 1;

/// Players 1 to 6 with a password each: the first five in the corporations 1 to 4 below, and the sixth, who could
/// join one, in none.
std::vector<AccountInfo> WriteFirstVersionCorporations(const std::filesystem::path& folder) {
    EnsureTablesAreLoaded();
    const std::vector<OldCorporation> corporations = {
        {"Nova Guild",
         kSeason,
         {{1, 20}, {2, 10}},
         {},
         {},
         {{StreamEntryType::ChatLine, 1}, {StreamEntryType::RequestTeammate, 2}}},
        {"Stale Stars", kLastSeason, {{3, 90}}},
        {"Quiet", kSeason, {{4, 0}}, AllianceJoinType::InviteOnly, {6}},
        {"Novices", kSeason, {{5, 50}}, AllianceJoinType::ApplyToJoin, {}, {{StreamEntryType::AllianceRequestJoin, 6}}},
    };
    Database database(folder / "server.sqlite");
    database.RunScript(kFirstVersion);
    database.Run("BEGIN");
    std::vector<Player> players;
    std::vector<AccountInfo> accounts;
    for (int64_t id = 1; id <= 6; ++id) {
        Player& player = players.emplace_back(Player::CreateNew(id, "Player " + std::to_string(id), 0, 0));
        player.Record.NameSet = true;
        player.Record.Xp = 1000;
        const Guid password = Guid::NewRandom();
        const std::vector<uint8_t> salt(16, static_cast<uint8_t>(id));
        database.Run("INSERT INTO passwords VALUES (?, ?, ?)", {id, salt, SaltedHash(salt, password.Bytes)});
        accounts.push_back({id, password});
    }
    for (size_t index = 0; index < corporations.size(); ++index) {
        const OldCorporation& corporation = corporations[index];
        const auto allianceId = static_cast<int64_t>(index + 1);
        LogicAllianceSaveDataT record;
        record.Header = std::make_unique<LogicAllianceHeaderSaveDataT>();
        record.Header->AllianceId = allianceId;
        record.Header->AllianceName = corporation.Name;
        record.Header->LeaderboardSeason = corporation.Season;
        record.Header->Badge = ToRecord<LogicBadgeSaveDataT>(LogicBadge::GetDefaultBadge());
        record.JoinType = static_cast<int8_t>(corporation.JoinType);
        record.ServerPendingInvites = corporation.Invites;
        for (const auto& [playerId, score] : corporation.Scores) {
            auto& member = record.Members.emplace_back(std::make_unique<LogicAllianceMemberSaveDataT>());
            member->Player = std::make_unique<LogicPlayerInfoSaveDataT>();
            member->Player->Id = playerId;
            member->ScoreContributed = score;
            PlayerRecord& player = players.at(playerId - 1).Record;
            player.AllianceId = allianceId;
            player.AllianceName = corporation.Name;
            player.AllianceRole = static_cast<int32_t>(record.Members.size() == 1 ? AllianceMemberRole::Leader
                                                                                  : AllianceMemberRole::Member);
        }
        database.Run("INSERT INTO alliances VALUES (?, ?)", {allianceId, PackToBytes(record)});
        for (const auto& [type, senderId] : corporation.Stream) {
            LogicStreamEntry entry = Stream::NewEntry(type, players.at(senderId - 1));
            entry.ID = database.Insert("INSERT INTO stream (alliance) VALUES (?)", {allianceId});
            entry.IntParam = 0;
            entry.LongParam = 0;
            BinaryWriter bytes;
            entry.package(bytes);
            database.Run("UPDATE stream SET entry = ? WHERE id = ?", {bytes.Bytes(), entry.ID});
        }
    }
    for (const Player& player : players) {
        database.Run("INSERT INTO players (id, record) VALUES (?, ?)", {player.Id, PackToBytes(player.Record)});
    }
    database.Run("COMMIT");
    return accounts;
}

std::vector<int64_t> IdsOf(const std::vector<LogicAllianceHeader>& headers) {
    std::vector<int64_t> ids;
    for (const LogicAllianceHeader& header : headers) {
        ids.push_back(header.m_allianceId);
    }
    return ids;
}

/// Scores of an earlier season count for nothing, and among equals the older corporation comes first.
TEST(ServerStore, CorporationsOfTheFirstVersionAreListedInOrderAndTheirStreamsKept) {
    ServerProcess server;
    const std::vector<AccountInfo> accounts = WriteFirstVersionCorporations(server.DataFolder());

    for (int start = 0; start < 2; ++start) {
        server.Start();
        ProtocolPlayer leader(server, accounts[0]);
        EXPECT_EQ(leader.Expect<LogicMessageAllianceMembersOnline>().PositionOnLeaderboards, 1);
        std::vector<StreamEntryType> backlog;
        while (const auto entries = leader.Take<LogicMessageAllianceChatEntries>()) {
            for (const LogicStreamEntry& entry : entries->m_lstChatEntries) {
                backlog.push_back(entry.EntryType);
            }
        }
        EXPECT_THAT(backlog, testing::ElementsAre(StreamEntryType::ChatLine)) << "The call has not outlived the start";

        leader.Request(RequestOf<LogicMessageAskForLeaderboards>(-1, LogicMessageAskForLeaderboards::kModeAlliances));
        std::vector<LogicAllianceHeader> board;
        for (const auto& entry : leader.Expect<LogicMessageAllianceLeaderboardsList>().LeaderboardEntries) {
            board.push_back(entry.AllianceInfo);
        }
        EXPECT_THAT(IdsOf(board), testing::ElementsAre(4, 1, 2, 3));
        ASSERT_EQ(board.size(), 4u);
        EXPECT_EQ(board[0].m_leaderboardScore, 50);
        EXPECT_EQ(board[1].m_leaderboardScore, 30);
        EXPECT_EQ(board[2].m_leaderboardScore, 0);
        EXPECT_EQ(board[2].m_allianceName, "Stale Stars");
        EXPECT_EQ(board[1].m_numMembers, 2);

        ProtocolPlayer stale(server, accounts[2]);
        EXPECT_EQ(stale.Expect<LogicMessageAllianceMembersOnline>().PositionOnLeaderboards, 2);

        LogicMessageSearchForAlliance search;
        search.SearchTerm = "NOV";
        leader.Request(search);
        EXPECT_THAT(IdsOf(leader.Expect<LogicMessageAlliancesSearchResponse>().SearchResults),
                    testing::ElementsAre(4, 1));
        search.SearchTerm = "";
        search.MinMembers = 2;
        leader.Request(search);
        EXPECT_THAT(IdsOf(leader.Expect<LogicMessageAlliancesSearchResponse>().SearchResults), testing::ElementsAre(1));

        ProtocolPlayer newcomer(server, accounts[5]);
        const auto recommended = [](ProtocolPlayer& player) {
            player.Request(RequestOf<LogicMessageAskForRecommendedAlliances>(int32_t{-1}));
            return IdsOf(player.Expect<LogicMessageRecommendedAlliances>().RecommendedAlliances);
        };
        EXPECT_THAT(recommended(newcomer), testing::ElementsAre(4, 1, 2, 3)) << "Invited to the closed one";
        EXPECT_THAT(recommended(leader), testing::ElementsAre(4, 1, 2));
        server.Stop();
    }

    // Joining one closes the request to another, which its leader sees.
    server.Start();
    ProtocolPlayer newcomer(server, accounts[5]);
    ProtocolPlayer applicantsLeader(server, accounts[4]);
    applicantsLeader.Sync();
    applicantsLeader.Inbox.clear();
    newcomer.Request(RequestOf<LogicMessageJoinAlliance>(int64_t{1}));
    newcomer.Sync();
    const auto closed = applicantsLeader.Expect<LogicMessageAllianceChatEntries>().m_lstChatEntries;
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].EntryType, StreamEntryType::AllianceRequestJoin);
    EXPECT_EQ(closed[0].IntParam, static_cast<int32_t>(JoinRequestState::JoinedAnother));
    server.Stop();
}

/// What the store lacked when its passwords were already found by their keyed hash but its corporations had no board
/// yet: the version that said 1 and had a lookup for each password.
constexpr const char* kBeforeTheCorporationBoard = R"(
    DROP INDEX stream_order;
    DROP INDEX stream_events;
    DROP INDEX stream_events_by_sender;
    ALTER TABLE stream DROP COLUMN kind;
    ALTER TABLE stream DROP COLUMN sender;
    DROP TABLE alliance_board;
    DROP TABLE alliance_invites;
    DROP TABLE unsummarised;
    ALTER TABLE passwords DROP COLUMN seen;
    PRAGMA user_version = 1;
)";

TEST(ServerStore, AStoreWithPasswordLookupsButNoCorporationBoardOpensWithItsCorporationsListed) {
    ServerProcess server;
    const std::vector<AccountInfo> accounts = WriteFirstVersionCorporations(server.DataFolder());
    // A first start and login give the leader's password its lookup, as that version did.
    server.Start();
    ProtocolPlayer(server, accounts[0]).Sync();
    server.Stop();
    Database(server.DataFolder() / "server.sqlite").RunScript(kBeforeTheCorporationBoard);

    for (int start = 0; start < 2; ++start) {
        server.Start();
        ProtocolPlayer leader(server, accounts[0]);
        EXPECT_EQ(leader.Expect<LogicMessageAllianceMembersOnline>().PositionOnLeaderboards, 1);
        leader.Request(RequestOf<LogicMessageAskForLeaderboards>(-1, LogicMessageAskForLeaderboards::kModeAlliances));
        std::vector<LogicAllianceHeader> board;
        for (const auto& entry : leader.Expect<LogicMessageAllianceLeaderboardsList>().LeaderboardEntries) {
            board.push_back(entry.AllianceInfo);
        }
        EXPECT_THAT(IdsOf(board), testing::ElementsAre(4, 1, 2, 3));
        server.Stop();
    }
}

/// The board's order as the rules give it, asked before and after each change, so that a place kept from before the
/// change would show.
TEST(ServerStore, ACorporationsPlaceFollowsEveryChangeOfTheBoardAndEveryRollback) {
    const TempFolder folder;
    Store store(folder.Path());
    const auto save = [&](int64_t id, int32_t score, int32_t season = kSeason) {
        store.SaveSummary(
            id, Store::Summary{.Season = season, .Score = score, .Name = "Corp", .Members = 1, .Header = {1}});
    };
    const auto places = [&](int32_t season = kSeason) {
        std::vector<std::optional<int64_t>> found;
        for (int64_t id = 1; id <= 4; ++id) {
            found.push_back(store.AlliancePlace(id, season));
        }
        return found;
    };
    constexpr std::nullopt_t kOff = std::nullopt;
    std::vector<int64_t> ids;
    for (int i = 0; i < 4; ++i) {
        ids.push_back(store.AddAlliance());
    }
    ASSERT_THAT(ids, testing::ElementsAre(1, 2, 3, 4));
    save(1, 10);
    save(2, 20);
    save(3, 30);
    EXPECT_THAT(places(), testing::ElementsAre(2, 1, 0, kOff));

    // The same score with other members leaves the order as it is.
    store.SaveSummary(1, Store::Summary{.Season = kSeason, .Score = 10, .Name = "Corp", .Members = 7, .Header = {1}});
    EXPECT_THAT(places(), testing::ElementsAre(2, 1, 0, kOff));

    // A change rolled back, alone, and inside a batch where it is one request of several.
    const auto refuse = [&](int64_t alliance, int32_t score, const std::vector<std::optional<int64_t>>& meanwhile) {
        EXPECT_THROW(store.Transact([&] {
            save(alliance, score);
            EXPECT_EQ(places(), meanwhile);
            throw std::runtime_error("Refused");
        }),
                     std::runtime_error);
    };
    refuse(1, 40, {0, 2, 1, kOff});
    EXPECT_THAT(places(), testing::ElementsAre(2, 1, 0, kOff));
    store.BeginBatch();
    refuse(2, 50, {2, 0, 1, kOff});
    EXPECT_THAT(places(), testing::ElementsAre(2, 1, 0, kOff));
    store.Transact([&] { save(1, 40); });
    EXPECT_THAT(places(), testing::ElementsAre(0, 2, 1, kOff));
    store.AbandonBatch();
    EXPECT_THAT(places(), testing::ElementsAre(2, 1, 0, kOff));

    // A newcomer between them, one passing others and one drawing level, a season in which none has scored, one
    // taken off, one whose score is gone and scores of an earlier season.
    save(4, 25);
    EXPECT_THAT(places(), testing::ElementsAre(3, 2, 0, 1));
    save(1, 28);
    EXPECT_THAT(places(), testing::ElementsAre(1, 3, 0, 2));
    save(2, 28);
    EXPECT_THAT(places(), testing::ElementsAre(1, 2, 0, 3));
    EXPECT_THAT(places(kSeason + 1), testing::ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(places(), testing::ElementsAre(1, 2, 0, 3));
    store.DeleteAlliance(3);
    EXPECT_THAT(places(), testing::ElementsAre(0, 1, kOff, 2));
    save(2, 0);
    EXPECT_THAT(places(), testing::ElementsAre(0, 2, kOff, 1));
    save(2, 20, kSeason - 1);
    EXPECT_THAT(places(), testing::ElementsAre(0, 2, kOff, 1));
    save(1, 10, kSeason - 1);
    EXPECT_THAT(places(), testing::ElementsAre(1, 2, kOff, 0));
}

} // namespace
