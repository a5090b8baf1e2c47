/*
 * Pins the exact bytes of message payloads, written as hexadecimal text. Encode and DecodeInto
 * handle the fields alone, without the frame's length and type, and ExpectPayload combines them
 * into a round trip that also tries each shorter cut. DecodeBroken returns what a message holds
 * after a failed read, for the tests about damaged input. Numbers are little-endian, short texts
 * start with a one-byte length, and the expected strings are put together from the shared pieces
 * below. The last tests run on a fixture with data tables, because their messages refer to table
 * rows.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "Logic/Admin/AdminMessages.h"
#include "Logic/io/Bytes.h"
#include "Logic/level/commands/LogicCommandMoveBattleship.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/ChatMessages.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/EquipmentMessages.h"
#include "Logic/messages/LeaderboardMessages.h"
#include "Logic/messages/LockstepMessages.h"
#include "Logic/messages/LogicMessageGenerator.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/messages/RewardMessages.h"
#include "support/logic/PlayerTables.h"

namespace {

constexpr std::string_view kPassword = "00112233-4455-6677-8899-aabbccddeeff";
// 0x24 is 36, the length of the password's text form, which travels as characters and not as 16
// raw bytes.
const std::string kPasswordHex = "24" + ToHex(AsBytes(kPassword));
// A digest is 16 bytes without a length. A test that sets just its first byte gets zeros for the
// rest.
const std::string kDigestHex = "ab" + std::string(30, '0');
const std::string kAccountHex = "0700000000000000" + kPasswordHex + "00 01 00 0167 0000000000000000";
// Must match Card(): the player id 5 in eight bytes, the name "A" as 0141, and the score 9 at the
// end.
const std::string kCardHex = "0500000000000000 0141 0000000000000000 00 02 00000000 00000000 000000 09000000";
const std::string kHeaderHex = "0300000000000000 0148 04 00000000 00000000 00010006";
// Must match Move(): the command's type comes first, the player id 8 takes eight bytes, and 2a is
// the 42 given to the constructor.
const std::string kMoveHex = "03000000 00000000 0800000000000000 ffffffff 2a000000";

/// Hexadecimal digits, with blanks between the fields.
std::vector<uint8_t> Bytes(std::string hex) {
    // FromHex is given digits alone. If it finds no valid bytes, value() throws, so a typing error
    // in an expected string ends the test.
    std::erase(hex, ' ');
    return FromHex(hex).value();
}

// Writes the fields without the type, which is why a message without fields gives an empty
// payload.
std::vector<uint8_t> Encode(const LogicMessage& message) {
    BinaryWriter writer;
    message.Package(writer);
    return writer.TakeBytes();
}

// Fills the caller's object, so whatever was read before an exception can still be inspected.
// Bytes left over after a successful read also fail the test, which catches a field that is
// written but not read.
void DecodeInto(LogicMessage& message, std::span<const uint8_t> payload) {
    BinaryReader reader(payload);
    message.Unpackage(reader);
    EXPECT_EQ(reader.BytesLeft(), 0u) << message.MessageType();
}

template <class Message>
Message Decode(const std::vector<uint8_t>& payload) {
    Message message;
    DecodeInto(message, payload);
    return message;
}

/// The message as the transport delivers it after a failed read.
template <class Message>
Message DecodeBroken(const std::string& hex) {
    Message message;
    // The macro catches the exception, and the message declared outside it keeps the fields that
    // were read by then.
    EXPECT_ANY_THROW(DecodeInto(message, Bytes(hex))) << hex;
    return message;
}

/// The message writes exactly these bytes, they read back to the same, and no shorter run of them reads at all.
void ExpectPayload(const LogicMessage& message, const std::string& hex) {
    SCOPED_TRACE(message.MessageType());
    const std::vector<uint8_t> payload = Bytes(hex);
    EXPECT_EQ(ToHex(Encode(message)), ToHex(payload));

    // The copy comes from the generator, so a type that the generator does not know cannot pass
    // here.
    const auto copy = LogicMessageGenerator::createMessageFromType(message.MessageType());
    DecodeInto(*copy, payload);
    EXPECT_EQ(ToHex(Encode(*copy)), ToHex(payload));

    // This requires that no field at the end is optional. For a message that accepts a shorter
    // payload, compare Encode and Decode directly, as the tests for refusals and older logins do.
    for (size_t size = 0; size < payload.size(); ++size) {
        const auto cut = LogicMessageGenerator::createMessageFromType(message.MessageType());
        EXPECT_ANY_THROW(DecodeInto(*cut, std::span(payload).first(size))) << size;
    }
}

LogicAccount Account() {
    return {.m_Id = 7,
            .m_password = *Guid::TryParse(kPassword),
            .m_status = LogicAccount::AccountStatus::Banned,
            .GooglePlayId = "g"};
}

LogicPlayerInfo Card() {
    return {.PlayerID = 5, .PlayerName = "A", .AllianceRole = AllianceMemberRole::Elder, .InfluenceScore = 9};
}

LogicAllianceHeader Header() {
    return {.m_allianceId = 3, .m_allianceName = "H", .m_numMembers = 4};
}

std::shared_ptr<LogicCommand> Move() {
    auto move = std::make_shared<LogicCommandMoveBattleship>(42);
    move->SetPlayerId(8);
    return move;
}

TEST(MessageGenerator, KnowsEachIdOnceAndReadsBackWhatItWrites) {
    // These cannot be written without their account or command, and have tests of their own.
    const std::set<int32_t> incomplete{10052, 20005, 20024};
    // Together with the MessageType check below, the set shows that each id makes a class of its
    // own.
    std::set<std::type_index> classes;
    int requests = 0;
    int admin = 0;
    // A frame has two bytes for the type, so the loop covers each id that can arrive, and -1 as
    // well.
    for (int32_t type = -1; type <= UINT16_MAX; ++type) {
        const auto message = LogicMessageGenerator::createMessageFromType(type);
        if (!message) {
            continue;
        }
        // typeid on a reference to a polymorphic object gives the class that the generator made,
        // not LogicMessage.
        const LogicMessage& made = *message;
        EXPECT_EQ(made.MessageType(), type);
        classes.insert(typeid(made));
        // The comparison adds 1 when the cast succeeds and 0 otherwise.
        requests += dynamic_cast<const ClientToServerMessage*>(&made) != nullptr;
        admin += dynamic_cast<const AdminMessage*>(&made) != nullptr;
        if (incomplete.contains(type)) {
            EXPECT_ANY_THROW(Encode(made)) << type;
        } else {
            // The expected bytes come from the message itself, so this shows that its default
            // state survives a round trip and that no cut of it reads, but not that the layout is
            // right.
            ExpectPayload(made, ToHex(Encode(made)));
        }
    }
    // These totals change when a message is added or removed, and have to be updated with it.
    EXPECT_EQ(classes.size(), 112u);
    EXPECT_EQ(requests, 63);
    EXPECT_EQ(admin, 18);
}

TEST(Payloads, DefaultsOnTheWire) {
    ExpectPayload(LogicMessageKeepAlive(), "");
    // ffffffff is -1 in four bytes, the default of the first three fields here.
    ExpectPayload(LogicMessageUpgradeTurret(), "ffffffff ffffffff ffffffff 00000000");
    ExpectPayload(LogicMessageJoinTeammateToCombat(), "0000000000000000 ffffffff");
    ExpectPayload(LogicMessagePartialReplayResponse(), "00000000 01");
    ExpectPayload(LogicMessageAllianceMembersOnline(), "0000 ffff 00 00");
    ExpectPayload(LogicMessageArtifactRewards(), "00000000 00000000 00000000 00000000 00000000 00 00");
    ExpectPayload(LogicMessageFullPlayerUpdate(), "0000000000000000 00000000 00000000 00 ffffffff 00000000");
    ExpectPayload(AdminMessageSetMaintenanceMode(), "01");
}

// A peer that knows only the fields before it neither sends the request's type nor misses it.
TEST(Payloads, ARefusalNamesItsRequestAfterTheOtherFields) {
    LogicMessageSimpleInfo notice;
    notice.SimpleInfoType = SimpleInfoType::CustomTID;
    notice.TID = "k";
    notice.IsError = true;
    const std::string plain = "02000000 00 016b 01";
    ExpectPayload(notice, plain);
    // A payload that ends before the request's type reads without an error and leaves it at 0.
    EXPECT_EQ(Decode<LogicMessageSimpleInfo>(Bytes(plain)).RefusedRequest, 0);

    notice.RefusedRequest = LogicMessageUpgradeTurret::kType;
    // 82270000 is 10114. ExpectPayload cannot be used here, because the payload cut back to the
    // plain part is valid too.
    EXPECT_EQ(ToHex(Encode(notice)), ToHex(Bytes(plain + "82270000")));
    EXPECT_EQ(Decode<LogicMessageSimpleInfo>(Bytes(plain + "82270000")).RefusedRequest, 10114);
}

TEST(Payloads, LoginRequestReadsOlderFormats) {
    LogicMessageRequestLogin login;
    login.Id = 0x0102;
    login.Password = *Guid::TryParse(kPassword);
    login.VersionMinor = 435;
    login.overallMD5 = {0xab};
    login.locale = "en";
    login.Platform = 1;
    login.SteamTicket = {0xee};
    // These fields are the same in each format below. The number in front of them tells the reader
    // which fields follow: none for 1, the eight-byte SteamID for 2, and for 4 also the platform,
    // the ticket and the name.
    const std::string common = "0201000000000000" + kPasswordHex + "00000000 b3010000" + kDigestHex + "02656e";
    ExpectPayload(login, "04000000" + common + "0000000000000000 01 01000000ee 00");

    EXPECT_EQ(Decode<LogicMessageRequestLogin>(Bytes("01000000" + common)).locale, "en");
    const auto second = Decode<LogicMessageRequestLogin>(Bytes("02000000" + common + "0900000000000000"));
    EXPECT_EQ(second.SteamID, 9);
    // Format 2 has no platform, so the field reads as 255.
    EXPECT_EQ(second.Platform, 255);
    // A ticket length of -1 stands for no ticket, and reading goes on with the name behind it.
    const auto ticketless =
        Decode<LogicMessageRequestLogin>(Bytes("04000000" + common + "0000000000000000 01 ffffffff 016e"));
    EXPECT_TRUE(ticketless.SteamTicket.empty());
    EXPECT_EQ(ticketless.SteamName, "n");
}

TEST(Payloads, LoginResultCarriesAnAccountOnlyOnSuccess) {
    LogicMessageLoginResult result;
    result.m_account = Account();
    result.m_newAccount = true;
    ExpectPayload(result, "00" + kAccountHex + "01 00000000");

    // The account is still set on the object, but with this result code it is not written. The
    // file digests take its place.
    result.m_resultCode = LogicMessageLoginResult::kCsvMismatch;
    result.FilenameHashToMD5Map = {{2, {0xab}}, {-1, {0xab}}};
    // The count 2 is followed by each key and its digest, in the order of insertion: 2 comes
    // before -1.
    ExpectPayload(result, "05 02000000 02000000" + kDigestHex + "ffffffff" + kDigestHex);
}

TEST(Payloads, AHalfReadAccountIsNotDelivered) {
    // Two digits are one byte, so this account lacks just its last byte.
    const std::string cut = kAccountHex.substr(0, kAccountHex.size() - 2);
    EXPECT_FALSE(DecodeBroken<LogicMessageLoginResult>("00" + cut).m_account);
    EXPECT_FALSE(DecodeBroken<LogicMessageFoundOtherBoundAccount>(cut).OtherAccountInfo);
    // Here the account is complete and the field after it is missing. The read still fails, but
    // the account stays.
    EXPECT_EQ(DecodeBroken<LogicMessageLoginResult>("00" + kAccountHex).m_account.value().m_Id, 7);
}

TEST(Payloads, Lockstep) {
    LogicMessageLevelData level;
    level.m_levelId = 6;
    level.m_levelBinaryCompressed = {0xaa, 0xbb};
    level.m_startingtick = 35;
    const std::string start = "0600000000000000 02000000aabb 23000000 0000000000000000";
    // The last byte says whether a list of commands follows. No list (00) and an empty list (01
    // and a count of 0) are different payloads.
    ExpectPayload(level, start + "00");
    level.m_lstInitialCommandsToSchedule.emplace();
    ExpectPayload(level, start + "01 00000000");
    level.m_lstInitialCommandsToSchedule->push_back({Move(), 40});
    // Each entry is a tick, 0x28 for 40, followed by the command.
    ExpectPayload(level, start + "01 01000000 28000000" + kMoveHex);

    LogicMessageAddCommand add;
    add.RequestedCommand = Move();
    ExpectPayload(add, kMoveHex);

    LogicMessageValidateClientTurn turn(-2, 6);
    turn.m_lasttick = 20;
    // The last tick, 0x14 for 20, goes first, then the checksum -2 and the level id 6. The final
    // 00 means that no dump is attached.
    ExpectPayload(turn, "14000000 feffffff 0600000000000000 00");
    ChecksumDebugger dump;
    dump.addParam("hp", 12);
    turn.m_debugInfo.emplace(dump);
    // The dump travels deflated, so the values are compared after inflating the copy.
    EXPECT_EQ(Decode<LogicMessageValidateClientTurn>(Encode(turn)).m_debugInfo.value().Inflate().Values(),
              dump.Values());
    // The dump is read as it came, and fails only once somebody inflates it.
    const auto garbled =
        Decode<LogicMessageValidateClientTurn>(Bytes("14000000 feffffff 0600000000000000 01 02000000ffff"));
    EXPECT_EQ(garbled.m_checksum, -2);
    EXPECT_ANY_THROW(garbled.m_debugInfo.value().Inflate());
}

TEST(Payloads, AnUnknownCommandEndsAListButOnlyEmptiesARequest) {
    // Three entries for the ticks 40, 41 and 42, where the second has the command type 0x63, or
    // 99, which does not exist. The size of such a command is unknown, so the reader cannot skip
    // to the third entry and fails, keeping the first.
    const auto schedule = DecodeBroken<LogicMessageScheduleCommands>("0600000000000000 03000000 28000000" + kMoveHex +
                                                                     "29000000 63000000 2a000000" + kMoveHex);
    ASSERT_EQ(schedule.Commands.size(), 1u);
    EXPECT_EQ(schedule.Commands[0].tick, 40);

    // With a single command nothing has to be found behind it, so an unknown type reads as null
    // without an error.
    EXPECT_EQ(Decode<LogicMessageAddCommand>(Bytes("63000000")).RequestedCommand, nullptr);
}

TEST(Payloads, PlayersAndMatches) {
    LogicMessagePartialPlayerUpdate update;
    update.m_playerId = 7;
    update.Timestamp = 1;
    update.UpdateFlags = PlayerSaveFields::AllianceInfo | PlayerSaveFields::TechManager;
    update.m_playerBinary = {0xcc};
    // Both flags share one 32-bit number, 0x00010004, and the player's data follows with a
    // four-byte length.
    ExpectPayload(update, "0700000000000000 01000000 04000100 01000000cc");

    LogicMessageMatchmakingStatusUpdate status;
    status.LevelData = 2;
    status.ExpectedSecondsLeft = 300;
    status.IsInMatchmaking = true;
    status.CurrentPlayersFound = 3;
    status.MaxPlayersToFind = 4;
    status.Teammate = Card();
    // The expected seconds take two bytes, 0x012c for 300, and the 01 before the card says that
    // there is a teammate.
    ExpectPayload(status, "02000000 2c01 01 03 04 01" + kCardHex);

    LogicMessageShipLeaderboardsList ships;
    ships.ShipId = 1;
    ships.LeaderboardEntries = {{Card(), 1, 50}};
    ExpectPayload(ships, "01000000 01000000" + kCardHex + "01000000 32000000");
}

TEST(Payloads, Corporations) {
    const LogicMessageCreateAlliance create(Header(), "d", AllianceJoinType::InviteOnly, 1, 100,
                                            InactivityToleranceType::Tolerate7d);
    // Behind the header come the description "d", the join type 2, the numbers 1 and 100, and the
    // inactivity setting 3.
    ExpectPayload(create, kHeaderHex + "0164 02 01000000 64000000 03000000");

    LogicMessageEditAlliance edit;
    edit.AllianceEditInfo = Header();
    // 00 after the header means that the description was not edited. Setting it to an empty text
    // gives 01 and a length of 0, so a description can be cleared.
    ExpectPayload(edit, kHeaderHex + "00 00 00000000 00000000 00000000");
    edit.NewDescription = "";
    ExpectPayload(edit, kHeaderHex + "0100 00 00000000 00000000 00000000");

    LogicMessageRecommendedAlliances recommended;
    recommended.RecommendedAlliances = {Header(), Header()};
    // This list has a two-byte count, unlike the four-byte counts of most lists here.
    ExpectPayload(recommended, "0200" + kHeaderHex + kHeaderHex);
}

TEST(Payloads, StreamEntriesKeepTheOrderOfReactions) {
    LogicMessageAllianceChatEntries chat;
    chat.m_lstChatEntries = {
        {.ID = 1, .sender = Card(), .entryLine = "hi", .Timestamp = 2, .Channel = 3, .Reactions = {{9, 1}, {4, 2}}},
        {.EntryType = StreamEntryType::RequestTeammate,
         .sender = std::nullopt,
         .IntParam = 1,
         .LongParam = 2,
         .StringParam = "s"}};
    // The id is written near the end, after the parameters, although it is the first member set
    // above. The parameters that the chat line leaves alone are -1 for the numbers and an empty
    // text.
    const std::string line =
        "01" + kCardHex + "01026869 02000000 00000000 ffffffff 00 ffffffffffffffff 0100000000000000 03";
    // An entry without a sender or a text has 00 for each of them. 6c is the entry type, and the
    // closing zeros are an empty list of reactions.
    const std::string event = "00 00 00000000 6c000000 01000000 0173 0200000000000000 0000000000000000 00 00000000";
    // Reaction 9 goes before 4 because it was inserted first. A map sorted by key would change
    // these bytes.
    ExpectPayload(chat, "02000000" + line + "02000000 0900000000000000 01 0400000000000000 02" + event);

    // Key 9 comes twice. The later value 5 replaces the 1, and no third entry appears.
    const auto repeated = Decode<LogicMessageAllianceChatEntries>(
        Bytes("01000000" + line + "03000000 0900000000000000 01 0400000000000000 02 0900000000000000 05"));
    EXPECT_EQ(repeated.m_lstChatEntries.at(0).Reactions, (OrderedMap<int64_t, uint8_t>{{9, 5}, {4, 2}}));
}

TEST(Payloads, AdminListsOfUnequalLengthAreSentEmpty) {
    AdminMessageClientGlobalsResponse globals;
    globals.GlobalsNames = {"a", "b"};
    globals.GlobalsValues = {"1"};
    // Names and values are sent as pairs, so with two names and one value nothing can be paired up
    // fully, and the message goes out with a count of 0.
    ExpectPayload(globals, "00000000");
    globals.GlobalsValues.push_back("2");
    ExpectPayload(globals, "02000000 0161 0131 0162 0132");
}

TEST(Payloads, CountsAreHeldAgainstTheBytesLeft) {
    // The counts are 2147483647 and -1, each followed by far too few bytes for such a list.
    for (const std::string count : {"ffffff7f", "ffffffff"}) {
        DecodeBroken<LogicMessageRequestCsv>(count + "01000000");
        DecodeBroken<LogicMessageScheduleCommands>("0000000000000000" + count + "00");
        DecodeBroken<LogicMessageAllianceChatEntries>(count + "00");
        DecodeBroken<AdminMessageLiveParamsResponse>(count + "0000");
        // The id stands before the count, so it is still there after the failure.
        EXPECT_EQ(DecodeBroken<LogicMessageAllianceInfo>("0300000000000000" + count + "00").AllianceId, 3);
    }
    // This count has two bytes: 32767 headers are announced and one follows.
    DecodeBroken<LogicMessageAlliancesSearchResponse>("ff7f" + kHeaderHex);
    DecodeBroken<LogicMessageLoginResult>("05 ffffff7f 00");
    DecodeBroken<LogicMessagePartialReplayResponse>("ffffff7f 01");

    // For a block of bytes, a length of -1 is accepted as no data, as with the login ticket, and
    // the flag behind it is read.
    EXPECT_FALSE(Decode<LogicMessagePartialReplayResponse>(Bytes("ffffffff 00")).IsFinalChunk);
}

TEST(Payloads, ACutMessageNeverHasParallelListsOfDifferentLengths) {
    // Two blueprints are announced. The first is complete, with id 1 and amount 5, but the input
    // ends after the second id, and that id must not be added without its amount.
    const auto rewards =
        DecodeBroken<LogicMessageArtifactRewards>("00000000 0a000000 00000000 02000000 01000000 05000000 02000000");
    EXPECT_EQ(rewards.Credits, 10);
    EXPECT_EQ(rewards.ModuleBlueprintIDs, std::vector{1});
    EXPECT_EQ(rewards.ModuleBlueprintAmounts, std::vector{5});
}

using PayloadsWithRows = PlayerTables;

TEST_F(PayloadsWithRows, RewardsCarryTurretsAndBoostsAsRecords) {
    LogicMessageArtifactRewards rewards;
    rewards.ShipXpAwardDataIdx = {{1}};
    // The ship indices are set but their amounts are not, and the payload is the same as with
    // neither.
    ExpectPayload(rewards, std::string(40, '0') + "00 00");
    rewards.ShipXPAmounts = {{30}};
    // With both lists set, the flag 01 is followed by a count of 1, the index 1 and the amount 30.
    ExpectPayload(rewards, std::string(40, '0') + "00 01 01000000 01000000 1e000000");

    LogicOwnedTurretInfo& turret = rewards.Turrets.emplace_back(*LogicOwnedTurretInfo::CreateDefaultWeakTurret());
    turret.CustomName = "Old Faithful";
    turret.SecondaryStats = {3, 4};
    rewards.Boost.emplace(1);
    // The turret and the boost are compared field by field after one round trip instead of against
    // fixed bytes.
    const auto copy = Decode<LogicMessageArtifactRewards>(Encode(rewards));
    ASSERT_EQ(copy.Turrets.size(), 1u);
    EXPECT_EQ(copy.Turrets[0].m_stats, turret.m_stats);
    EXPECT_EQ(copy.Turrets[0].CustomName, "Old Faithful");
    EXPECT_EQ(copy.Turrets[0].SecondaryStats, turret.SecondaryStats);
    EXPECT_EQ(copy.Boost.value().GetData().DataIndex(), 1);

    // One turret is announced with a record of four bytes that does not hold a turret. The read
    // fails and no empty turret is left in the list.
    EXPECT_TRUE(DecodeBroken<LogicMessageArtifactRewards>(std::string(32, '0') + "01000000 04000000 40000000 00 00")
                    .Turrets.empty());
}

TEST_F(PayloadsWithRows, AnUnknownRegionIsNoneButAnUnknownEventFails) {
    const std::string limits(32, '0');
    LogicMessageSearchForAlliance search;
    // No region is written as -1, and a region as the index of its row.
    ExpectPayload(search, "00 ffffffff" + limits);
    search.Region = &LogicDataTables::Instance->m_lstRegions[0];
    ExpectPayload(search, "00 00000000" + limits);
    // Index 99 has no row, and the search simply goes on without a region.
    EXPECT_EQ(Decode<LogicMessageSearchForAlliance>(Bytes("00 63000000" + limits)).Region, nullptr);

    LogicMessageLiveEventsResponse events;
    events.ActiveEvents = {{8, &LogicDataTables::Instance->m_lstEvents[0], 1, 2}};
    ExpectPayload(events, "01000000 08000000 00000000 01000000 02000000");
    // An event entry needs its row, so index 99 fails the read and the entry is not added.
    EXPECT_TRUE(DecodeBroken<LogicMessageLiveEventsResponse>("01000000 08000000 63000000 01000000 02000000")
                    .ActiveEvents.empty());
}

} // namespace
