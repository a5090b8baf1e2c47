#include <array>
#include <csignal>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Logic/data/Compression.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/io/Bytes.h"
#include "Logic/io/Files.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/LockstepMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/messages/RewardMessages.h"
#include "local_server/ServerFixture.h"
#include "local_server/store/Database.h"
#include "local_server/store/Store.h"
#include "support/logic/ShippedTables.h"
#include "support/network/ChildProcess.h"
#include "support/network/Crowds.h"
#include "support/network/FrameSocket.h"

namespace {

using namespace std::chrono_literals;
using Result = LogicMessageLoginResult;

/// Long enough for any server that answers at all.
constexpr std::chrono::seconds kPatience{10};
/// Few enough to run out of, and enough for the server's own.
constexpr int kFiles = 64;
/// As a small machine's default allows, with room for the crowds of the tests.
constexpr int kManyFiles = 128;

/// The notice that the server sent last before it closed the connection, if that was one.
std::shared_ptr<LogicMessageDisconnectForReason> LastNotice(FrameSocket& session) {
    std::shared_ptr<LogicMessage> last;
    for (auto message = session.Receive(); message; message = session.Receive()) {
        last = message;
    }
    return std::dynamic_pointer_cast<LogicMessageDisconnectForReason>(last);
}

class ServerAccounts : public ServerFixture {
protected:
    /// The server started again under that limit of open files, with one player logged in.
    ProtocolPlayer JoinUnderFileLimit(int files) {
        Server.LimitOpenFiles(files);
        Server.Restart();
        return Join("Ada");
    }

    uint8_t AnswerTo(const LogicMessage& request) {
        ProtocolPlayer stranger(Server);
        stranger.Send(request);
        return stranger.Expect<Result>().m_resultCode;
    }

    static SimpleInfoType InfoAfter(ProtocolPlayer& player, const LogicMessage& request) {
        player.Send(request);
        return player.Expect<LogicMessageSimpleInfo>().SimpleInfoType;
    }

    /// Sends the bytes and then a request that is answered before a login and after, all in one go. Returns the types
    /// of what comes back until the server closes the connection or answers that request.
    static std::vector<int32_t> AnswersBeforeClosing(FrameSocket& peer, std::vector<uint8_t> bytes) {
        std::ranges::copy(peer.Frame(LogicMessageLinkToDeviceWithCode()), std::back_inserter(bytes));
        try {
            peer.SendBytes(bytes);
        } catch (const std::runtime_error&) {
            // The server has closed the connection before it had all of them.
        }
        std::vector<int32_t> types;
        for (auto answer = peer.Receive(); answer; answer = peer.Receive()) {
            types.push_back(answer->MessageType());
            if (types.back() == LogicMessageSimpleInfo::kType) {
                break;
            }
        }
        return types;
    }

    /// Shakes hands on a socket that takes in little at a time, so that what it has yet to read waits at the server.
    std::unique_ptr<FrameSocket> ConnectWithSmallBuffer() const {
        const int peer = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        constexpr int kBufferSize = 4096;
        setsockopt(peer, SOL_SOCKET, SO_RCVBUF, &kBufferSize, sizeof kBufferSize);
        const sockaddr_in address{AF_INET, htons(Server.Port()), {htonl(INADDR_LOOPBACK)}};
        if (connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("Cannot connect");
        }
        auto connection = std::make_unique<FrameSocket>(peer, Server.Settings(), kPatience);
        connection->Send(LogicMessageRequestHandshake());
        uint8_t handshake = 0;
        if (recv(WhenReadable(peer, kPatience), &handshake, 1, 0) != 1 || handshake != Server.Settings().Handshake) {
            throw std::runtime_error("No handshake");
        }
        return connection;
    }

    /// The body of a turn check whose dump is that many zeros, compressed.
    static std::vector<uint8_t> TurnCheckWithDumpOf(size_t inflatedSize) {
        BinaryWriter body;
        body.WriteUInt16(LogicMessageValidateClientTurn::kType);
        body(int32_t{0}, int32_t{0}, int64_t{0}, true);
        body.WriteBlock(Compression::Compress(std::vector<uint8_t>(inflatedSize)));
        return body.TakeBytes();
    }
};

TEST_F(ServerAccounts, LetsInOnlyTheRightPasswordVersionAndTables) {
    const AccountInfo account = Server.AddAccount("Ada");
    const AccountInfo other = Server.AddAccount("Bo");
    const auto answerWith = [&](auto change) {
        auto login = LoginRequest(account);
        change(login);
        return AnswerTo(login);
    };
    EXPECT_EQ(answerWith([](auto&) {}), Result::kSuccess);
    EXPECT_EQ(answerWith([&](auto& login) { login.Password = other.Password; }), Result::kUnknownAccount);
    EXPECT_EQ(answerWith([](auto& login) { login.Id = 99; }), Result::kUnknownAccount);
    EXPECT_EQ(answerWith([](auto& login) { --login.VersionMinor; }), Result::kClientTooOld);
    EXPECT_EQ(answerWith([](auto& login) { ++login.VersionMajor; }), Result::kClientTooNew);
    EXPECT_EQ(answerWith([](auto& login) { ++login.overallMD5[0]; }), Result::kCsvMismatch);
    EXPECT_EQ(AnswerTo(WithCurrentRules<LogicMessageTestServerCompatibility>()), Result::kNoAccountYet);
}

TEST_F(ServerAccounts, AGameServicesIdOpensNoAccountAndNoPasswordIsStored) {
    ProtocolPlayer ada = Join("Ada");
    Ask<LogicMessageBindGooglePlayId>(ada, "g-1", "Ada", "");
    EXPECT_EQ(ada.Expect<LogicMessageGooglePlayIdBoundSuccessfully>().GooglePlayId, "g-1");

    ProtocolPlayer claimant(Server);
    auto request = WithCurrentRules<LogicMessageRequestNewAccount>();
    request.GooglePlayId = "g-1";
    claimant.Send(request);
    const LogicAccount account = claimant.Expect<Result>().m_account.value();
    EXPECT_NE(account.m_Id, ada.Id());
    EXPECT_TRUE(claimant.Expect<LogicMessageFullPlayerUpdate>().PlayerInInLevel);
    claimant.Expect<LogicMessageLevelData>();
    Ask<LogicMessageBindGooglePlayId>(claimant, "g-1", "Ada", "");
    EXPECT_FALSE(claimant.Take<LogicMessageFoundOtherBoundAccount>());

    for (const auto& file : std::filesystem::directory_iterator(Server.DataFolder())) {
        const std::string content = Files::Read(file);
        EXPECT_EQ(content.find(account.m_password.ToString()), content.npos);
        EXPECT_EQ(content.find(AsText(account.m_password.Bytes)), content.npos);
    }
}

TEST_F(ServerAccounts, ASecondLoginSendsTheFirstAway) {
    const AccountInfo account = Server.AddAccount("Ada");
    ProtocolPlayer first(Server, account);
    ProtocolPlayer second(Server, account);
    EXPECT_EQ(first.Expect<LogicMessageDisconnectForReason>().reason, 3);
    first.AwaitClose();
    EXPECT_EQ(Ask<LogicMessageClaimDailyOffer>(second, 0), kDone);
}

TEST_F(ServerAccounts, BadBytesCloseThatConnectionAlone) {
    ProtocolPlayer bystander = Join("Ada");
    const std::vector<std::function<std::vector<uint8_t>(const FrameSocket&)>> offences{
        [](const FrameSocket&) {
            return std::vector<uint8_t>{3, 0, 1, 2, 3};
        },
        [](const FrameSocket&) {
            return std::vector<uint8_t>{0xff, 0xff, 0};
        },
        [](const FrameSocket& peer) {
            return peer.FrameOfPlainBody(std::vector<uint8_t>{1, 0});
        },
        [](const FrameSocket& peer) {
            return peer.FrameOfPlainBody(std::vector<uint8_t>{0x11, 0x27, 4});
        }, // A login cut short.
        [](const FrameSocket& peer) { return peer.Frame(LogicMessageCheckpoint()); },
        [](const FrameSocket& peer) { return peer.Frame(LogicMessageRequestHandshake()); },
        // Before a login, what only a player may send is not read at all.
        [](const FrameSocket& peer) { return peer.Frame(RequestOf<LogicMessageClaimDailyOffer>(0)); },
        [](const FrameSocket& peer) { return peer.Frame(LogicMessageValidateClientTurn()); },
    };
    for (size_t i = 0; i < offences.size(); ++i) {
        SCOPED_TRACE(i);
        const auto peer = FrameSocket::Connect(Server.Settings());
        EXPECT_THAT(AnswersBeforeClosing(*peer, offences[i](*peer)), testing::IsEmpty());
    }

    // A player may send a turn check, and its dump is not even inflated, however much it would be.
    const auto player = FrameSocket::Connect(Server.Settings());
    std::vector<uint8_t> bytes = player->Frame(LoginRequest(Server.AddAccount("Bo")));
    std::ranges::copy(player->FrameOfPlainBody(TurnCheckWithDumpOf(2 * CompressedChecksumDump::kMaxSize)),
                      std::back_inserter(bytes));
    EXPECT_THAT(AnswersBeforeClosing(*player, bytes), testing::Contains(LogicMessageSimpleInfo::kType));
    bystander.Sync();

    ProtocolPlayer stranger(Server);
    stranger.Send(LogicMessageKeepAlive());
    EXPECT_EQ(InfoAfter(stranger, LogicMessageLinkToDeviceWithCode()), SimpleInfoType::MustLoginBeforeAccountLink);
    EXPECT_THAT(stranger.Inbox, testing::IsEmpty());
}

TEST_F(ServerAccounts, ALogThatCannotBeWrittenStopsNothing) {
    std::array<int, 2> pipeEnds{};
    ASSERT_EQ(pipe2(pipeEnds.data(), O_CLOEXEC), 0);
    close(pipeEnds[0]);
    const int fullDisk = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fullDisk, 0);
    for (const int log : {fullDisk, pipeEnds[1]}) {
        SCOPED_TRACE(log == fullDisk ? "a full disk" : "a reader that has gone");
        Server.SendErrorsTo(log);
        Server.Restart();
        ProtocolPlayer ada = Join("Ada");
        ProtocolPlayer bo = Join("Bo");
        ada.Request(LogicMessageStartMPCombat());
        bo.Request(LogicMessageStartMPCombat());
        Server.Advance(3s);
        const int64_t levelId = ada.Expect<LogicMessageLevelData>().m_levelId;
        bo.Expect<LogicMessageLevelData>();

        // Each of them is logged as it is closed.
        for (const std::vector<uint8_t>& bad :
             {std::vector<uint8_t>{0xff, 0xff, 0}, std::vector<uint8_t>{3, 0, 1, 2, 3}}) {
            const auto peer = FrameSocket::Connect(Server.Settings());
            EXPECT_THAT(AnswersBeforeClosing(*peer, bad), testing::IsEmpty());
        }
        Server.Advance(2s);
        ada.Send(LogicMessageRequestEarlyExitFromLevel());
        for (int32_t second = 0; second < 600 && ada.Player().RecentMatches.empty(); ++second) {
            Server.Advance(1s);
            ada.Sync();
            bo.Inbox.clear();
        }
        ASSERT_FALSE(ada.Player().RecentMatches.empty());
        EXPECT_EQ(ada.Player().RecentMatches.at(0).LevelID, levelId);
        EXPECT_EQ(AnswerTo(LoginRequest(Server.AddAccount("Cy"))), Result::kSuccess);
        bo.Sync();
        EXPECT_TRUE(bo.IsConnected());
    }
    // The server keeps its own copies of both.
    close(pipeEnds[1]);
    close(fullDisk);
}

TEST_F(ServerAccounts, ClosesAPeerThatLeavesItsAnswersUnreadButNotOneThatReadsSlowly) {
    ProtocolPlayer newcomer(Server);
    newcomer.Send(WithCurrentRules<LogicMessageTestServerCompatibility>());
    LogicMessageRequestCsv allTables;
    for (const auto& [nameHash, digest] : newcomer.Expect<Result>().FilenameHashToMD5Map) {
        allTables.FilenameHashes.push_back(nameHash);
    }
    const auto requests = [&allTables](const FrameSocket& peer, int count) {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < count; ++i) {
            std::ranges::copy(peer.Frame(allTables), std::back_inserter(bytes));
        }
        return bytes;
    };

    // Each burst is larger than any that a client asks for, and all of them together many times the limit.
    constexpr int kBursts = 40;
    constexpr int kTablesAtOnce = 8;
    const auto slow = ConnectWithSmallBuffer();
    const std::vector<uint8_t> burst = requests(*slow, kTablesAtOnce);
    for (int round = 0; round < kBursts; ++round) {
        slow->SendBytes(burst);
        for (size_t answer = 0; answer < kTablesAtOnce * allTables.FilenameHashes.size(); ++answer) {
            ASSERT_TRUE(slow->Receive()) << round;
        }
    }

    // All of these answers would take 16 MB.
    constexpr int kUnread = 560;
    const auto deaf = ConnectWithSmallBuffer();
    try {
        deaf->SendBytes(requests(*deaf, kUnread));
    } catch (const std::runtime_error&) {
        // The server has closed the connection before it had all of them.
    }
    Server.Advance(0s);
    // What the peer has not read may be lost with the connection, and a server that kept it open would keep it waiting.
    size_t answers = 0;
    while (deaf->Receive()) {
        ++answers;
    }
    EXPECT_LT(answers, kUnread * allTables.FilenameHashes.size() / 4);
    slow->Send(LogicMessageLinkToDeviceWithCode());
    EXPECT_EQ(slow->Receive()->MessageType(), LogicMessageSimpleInfo::kType);
}

TEST_F(ServerAccounts, AConnectionMakesOneAccountAtMost) {
    ProtocolPlayer newcomer(Server);
    newcomer.Send(WithCurrentRules<LogicMessageRequestNewAccount>());
    EXPECT_EQ(newcomer.Expect<Result>().m_resultCode, Result::kSuccess);
    ProtocolPlayer player = Join("Ada");
    const AccountInfo other = Server.AddAccount("Bo");
    for (ProtocolPlayer* connection : {&newcomer, &player}) {
        connection->Send(WithCurrentRules<LogicMessageRequestNewAccount>());
        connection->Send(LoginRequest(other));
        connection->Sync();
        EXPECT_FALSE(connection->Take<Result>());
    }
    EXPECT_EQ(Database(Server.DataFolder() / "server.sqlite").Run("SELECT COUNT(*) FROM players").at(0).at(0).Number,
              3);
}

TEST_F(ServerAccounts, ClosesAStrangerWhoDoesNotLogInWithinSecondsButWaitsOutANewPlayersIntro) {
    ProtocolPlayer idle(Server);
    ProtocolPlayer halfway(Server);
    halfway.SendBytes(std::vector<uint8_t>{0, 64, 1, 2, 3});
    const auto newcomer = [this] {
        auto stranger = std::make_unique<ProtocolPlayer>(Server);
        stranger->Send(WithCurrentRules<LogicMessageTestServerCompatibility>());
        EXPECT_EQ(stranger->Expect<Result>().m_resultCode, Result::kNoAccountYet);
        return stranger;
    };
    const auto reader = newcomer();
    const auto paused = newcomer();
    ProtocolPlayer player = Join("Ada");

    Server.Advance(1s);
    EXPECT_TRUE(idle.IsConnected());
    EXPECT_TRUE(halfway.IsConnected());
    Server.Advance(1min);
    EXPECT_FALSE(idle.IsConnected());
    EXPECT_FALSE(halfway.IsConnected());

    // The client sends a keep-alive every 20 seconds, and none while the game is paused, which it survives for so long.
    const std::chrono::seconds longestPause(Tables().Globals.BackgroundReloadSec);
    for (std::chrono::seconds intro = 1min; intro < longestPause; intro += 20s) {
        reader->Send(LogicMessageKeepAlive());
        Server.Advance(20s);
    }
    EXPECT_TRUE(paused->IsConnected());
    reader->Send(WithCurrentRules<LogicMessageRequestNewAccount>());
    EXPECT_EQ(reader->Expect<Result>().m_resultCode, Result::kSuccess);
    Server.Advance(longestPause);
    EXPECT_FALSE(paused->IsConnected());
    reader->Sync();
    player.Sync();
}

/// Players who keep talking, as clients at home do, are never made to give way.
TEST_F(ServerAccounts, TurnsAwayWhomItsFilesCannotHoldUntilAPlayerMakesRoom) {
    ProtocolPlayer player = JoinUnderFileLimit(kFiles);
    player.Sync();
    player.Sync();
    const std::unique_ptr<FrameSocket> silent = Crowds::SilentNewAccount(Server, kPatience);
    std::vector<std::unique_ptr<FrameSocket>> players;
    while (std::ssize(players) < kFiles) {
        std::unique_ptr<FrameSocket> next = FrameSocket::TryConnect(Server.Settings(), kPatience);
        if (!next) {
            break;
        }
        next->Send(LoginRequest(Server.AddAccount(fmt::format("Player{}", players.size()))));
        const auto answer = std::dynamic_pointer_cast<Result>(next->Receive());
        ASSERT_TRUE(answer && answer->m_resultCode == Result::kSuccess);
        Crowds::Talk(*next, 2);
        players.push_back(std::move(next));
    }
    EXPECT_LT(std::ssize(players), kFiles);
    EXPECT_FALSE(FrameSocket::TryConnect(Server.Settings(), kPatience));
    player.Sync();
    // A new account that has said nothing made way for the last of them.
    EXPECT_TRUE(silent->HasClosed());

    players.pop_back();
    player.Sync();
    EXPECT_TRUE(FrameSocket::TryConnect(Server.Settings(), kPatience));
    player.Sync();
}

TEST_F(ServerAccounts, StrangersKeepRoomForLoginsAndTheOldestGivesWayToTheNewest) {
    constexpr int kStrangers = 120;
    constexpr int kLogins = 12;
    ProtocolPlayer player = JoinUnderFileLimit(kManyFiles);

    // Each of them would be a newcomer reading the intro.
    std::vector<std::unique_ptr<FrameSocket>> strangers;
    int toldNoAccountYet = 0;
    for (int i = 0; i < kStrangers; ++i) {
        std::unique_ptr<FrameSocket> stranger = FrameSocket::TryConnect(Server.Settings(), kPatience);
        if (stranger) {
            stranger->Send(WithCurrentRules<LogicMessageTestServerCompatibility>());
            const auto answer = std::dynamic_pointer_cast<Result>(stranger->Receive());
            toldNoAccountYet += answer && answer->m_resultCode == Result::kNoAccountYet;
            strangers.push_back(std::move(stranger));
        }
    }
    EXPECT_EQ(toldNoAccountYet, kStrangers);

    // All of them at once, with no time for anybody's limit to run out.
    EXPECT_EQ(Crowds::LoginsThatSucceed(Server, kLogins, kPatience), kLogins);
    EXPECT_EQ(strangers.front()->Receive(), nullptr);
    EXPECT_TRUE(strangers.back()->IsOpen());
    player.Sync();
}

TEST_F(ServerAccounts, NewAccountsThatSayNothingAndReplacedSessionsLeaveRoomForLogins) {
    constexpr int kSilentAccounts = 100;
    constexpr int kRepeatedLogins = 110;
    constexpr int kLogins = 12;
    ProtocolPlayer player = JoinUnderFileLimit(kManyFiles);

    // A newcomer who says something, as a client does in its first level, is a player like any other.
    const std::unique_ptr<FrameSocket> speaking = Crowds::SilentNewAccount(Server, kPatience);
    speaking->Send(LogicMessageKeepAlive());
    const std::unique_ptr<FrameSocket> firstSilent = Crowds::SilentNewAccount(Server, kPatience);
    std::vector<std::unique_ptr<FrameSocket>> silent;
    for (int i = 0; i < kSilentAccounts; ++i) {
        silent.push_back(Crowds::SilentNewAccount(Server, kPatience));
    }
    EXPECT_EQ(Crowds::LoginsThatSucceed(Server, kLogins, kPatience), kLogins);
    player.Sync();
    // Those who came before the crowd stay. Each of the crowd made way for the next, once a quarter of the 96
    // connections that the files allow were new accounts.
    EXPECT_FALSE(speaking->HasClosed());
    EXPECT_FALSE(firstSilent->HasClosed());
    EXPECT_FALSE(silent.front()->HasClosed());
    EXPECT_TRUE(silent[kSilentAccounts / 2]->HasClosed());
    silent.clear();
    player.Sync();

    std::vector<std::unique_ptr<FrameSocket>> sessions;
    EXPECT_EQ(Crowds::LogInAgainAndAgain(Server, Server.AddAccount("Bo"), kRepeatedLogins, sessions, kPatience),
              kRepeatedLogins);
    EXPECT_EQ(Crowds::LoginsThatSucceed(Server, kLogins, kPatience), kLogins);
    // The replaced session still learnt why.
    const auto notice = LastNotice(*sessions.front());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->reason, 3);
    EXPECT_FALSE(sessions.back()->HasClosed());

    // A newcomer's silence is allowed for as long as the intro's, and a player's for good.
    Server.Advance(std::chrono::seconds(Tables().Globals.BackgroundReloadSec));
    EXPECT_FALSE(firstSilent->HasClosed());
    Server.Advance(1min);
    EXPECT_TRUE(firstSilent->HasClosed());
    EXPECT_FALSE(speaking->HasClosed());
    player.Sync();
}

/// Where files run short, a login makes room among those who are silent now: the newest of them gives way, so that a
/// crowd pushes out only its own, and those in a match or who keep talking stay whenever they came.
TEST_F(ServerAccounts, CrowdsThatSpokeOnceOrLoggedInSilentlyMakeRoomForLogins) {
    constexpr int kCrowd = 96;
    constexpr int kLogins = 12;
    ProtocolPlayer player = JoinUnderFileLimit(kManyFiles);
    ProtocolPlayer paused = Join("Paused");
    const std::unique_ptr<FrameSocket> pausedNewcomer = Crowds::NewAccountThatSpeaksOnce(Server, kPatience);
    ASSERT_TRUE(pausedNewcomer);

    std::vector<std::unique_ptr<FrameSocket>> spokeOnce;
    for (int i = 0; i < kCrowd; ++i) {
        spokeOnce.push_back(Crowds::NewAccountThatSpeaksOnce(Server, kPatience));
    }
    EXPECT_EQ(Crowds::LoginsThatStay(Server, kLogins, kPatience), kLogins);
    player.Sync();
    // The newest of the crowd gave way first, and was told that it had been away.
    const auto notice = LastNotice(*spokeOnce.back());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->reason, 2);

    std::vector<AccountInfo> accounts;
    for (int i = 0; i < kCrowd; ++i) {
        accounts.push_back(Server.AddAccount(fmt::format("Crowd{}", i)));
    }
    const std::vector<std::unique_ptr<FrameSocket>> silentLogins = Crowds::SilentLogins(Server, accounts, kPatience);
    EXPECT_EQ(Crowds::LoginsThatStay(Server, kLogins, kPatience), kLogins);
    player.Sync();

    // After every crowd come two who are in a match and have said nothing for a while, and one who keeps talking:
    // though they are the newest, they stay.
    ProtocolPlayer mia = Join("Mia");
    mia.Request(LogicMessageStartMPCombat());
    ProtocolPlayer max = Join("Max");
    max.Request(LogicMessageStartMPCombat());
    Server.Advance(3s);
    mia.Expect<LogicMessageLevelData>();
    max.Expect<LogicMessageLevelData>();
    Server.Advance(1min);
    ProtocolPlayer talker = Join("Talker");
    talker.Sync();
    talker.Sync();
    EXPECT_EQ(Crowds::LoginsThatStay(Server, kLogins, kPatience), kLogins);
    EXPECT_TRUE(silentLogins.back() == nullptr || silentLogins.back()->HasClosed());
    for (ProtocolPlayer* stayed : {&player, &paused, &mia, &max, &talker}) {
        EXPECT_NO_THROW(stayed->Sync());
    }
    EXPECT_FALSE(pausedNewcomer->HasClosed());
}

/// What a session has sent counts as soon as it comes, though a busy server serves it later: a player whose requests
/// wait behind another's backlog is talking, and a login that comes meanwhile makes room elsewhere.
TEST_F(ServerAccounts, ASessionWhoseRequestsWaitDoesNotGiveWay) {
    constexpr int kCrowd = 70;
    constexpr int kFlood = 3'000;
    ProtocolPlayer player = JoinUnderFileLimit(kManyFiles);
    std::vector<AccountInfo> accounts;
    for (int i = 0; i < kCrowd; ++i) {
        accounts.push_back(Server.AddAccount(fmt::format("Crowd{}", i)));
    }
    const std::vector<std::unique_ptr<FrameSocket>> crowd = Crowds::SilentLogins(Server, accounts, kPatience);
    ProtocolPlayer flooder = Join("Flooder");
    flooder.Sync();
    flooder.Sync();
    ProtocolPlayer talker = Join("Talker");
    const AccountInfo newcomer = Server.AddAccount("Newcomer");
    ProtocolPlayer login(Server);

    // The flood keeps the server in its passes, so that what the talker and the newcomer send next waits together.
    LogicMessageSearchForAlliance search;
    search.SearchTerm = "Nowhere to be found";
    std::vector<uint8_t> flood;
    for (int i = 0; i < kFlood; ++i) {
        const std::vector<uint8_t> frame = flooder.Frame(search);
        flood.insert(flood.end(), frame.begin(), frame.end());
    }
    flooder.SendBytes(flood);
    std::vector<uint8_t> twoWords = talker.Frame(search);
    twoWords.insert(twoWords.end(), twoWords.begin(), twoWords.end());
    talker.SendBytes(twoWords);
    login.Send(LoginRequest(newcomer));

    EXPECT_EQ(login.Expect<Result>().m_resultCode, Result::kSuccess);
    EXPECT_NO_THROW({
        talker.Expect<LogicMessageAlliancesSearchResponse>();
        talker.Expect<LogicMessageAlliancesSearchResponse>();
    });
    EXPECT_TRUE(talker.IsConnected());
    player.Sync();
}

TEST_F(ServerAccounts, WaitsAWhileBeforeItTriesAgainToAcceptWithoutAFileToSpare) {
    ProtocolPlayer player = Join("Ada");
    // A sanitizer may need a file the first time that it checks a type, so the server meets them all beforehand.
    player.Sync();
    Server.LimitOpenFiles(Server.NextFile());
    const int knock = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(Server.Port()), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(knock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    FrameSocket stranger(knock, Server.Settings(), kPatience);
    stranger.Send(LogicMessageRequestHandshake());
    // The server may hear the knock and the first request in one pass and answer the request first, so the files are
    // given back only after a second answer, which comes in a later pass than the failed accept.
    player.Sync();
    player.Sync();
    Server.LimitOpenFiles(kFiles);
    // Were it trying again and again, it would greet the stranger at once.
    constexpr int kWhileMs = 100;
    pollfd answer{.fd = knock, .events = POLLIN};
    EXPECT_EQ(poll(&answer, 1, kWhileMs), 0);

    Server.Advance(1s);
    uint8_t handshake = 0;
    EXPECT_EQ(recv(WhenReadable(knock, kPatience), &handshake, 1, 0), 1);
    EXPECT_EQ(handshake, Server.Settings().Handshake);
}

TEST_F(ServerAccounts, ALinkCodeServesOnceAndExpires) {
    const AccountInfo account = Server.AddAccount("Ada");
    ProtocolPlayer oldDevice(Server, account);
    ProtocolPlayer newDevice = Join("Guest");
    const auto newCode = [&] {
        oldDevice.Send(LogicMessageRequestNewLinkCode());
        return oldDevice.Expect<LogicMessageNotifyClientOfLinkCode>();
    };

    const auto stale = newCode();
    Server.Advance(std::chrono::seconds(stale.NumSecondsRemaining));
    EXPECT_EQ(InfoAfter(newDevice, RequestOf<LogicMessageLinkToDeviceWithCode>(stale.Code)),
              SimpleInfoType::DeviceLinkCodeNotFound);

    const auto link = RequestOf<LogicMessageLinkToDeviceWithCode>(newCode().Code);
    EXPECT_THAT(link.Code, testing::MatchesRegex("[a-z0-9]{12}"));
    EXPECT_EQ(InfoAfter(oldDevice, link), SimpleInfoType::AccountAlreadyLinked);
    newDevice.Send(link);
    const auto found = newDevice.Expect<LogicMessageFoundOtherBoundAccount>();
    EXPECT_EQ(found.OtherAccountName, "Ada");
    EXPECT_EQ(InfoAfter(newDevice, link), SimpleInfoType::DeviceLinkCodeNotFound);

    EXPECT_EQ(AnswerTo(LoginRequest({found.OtherAccountInfo->m_Id, found.OtherAccountInfo->m_password})),
              Result::kSuccess);
    EXPECT_EQ(AnswerTo(LoginRequest(account)), Result::kSuccess);
}

/// The owner's device stays logged in and gives one code after another, as a crowd of devices takes them.
TEST_F(ServerAccounts, AnAccountKeepsThePasswordsOfTheDevicesSeenLast) {
    const AccountInfo owner = Server.AddAccount("Ada");
    ProtocolPlayer taker = Join("Guest");
    std::vector<AccountInfo> devices;
    const auto move = [&](ProtocolPlayer& giver, int count) {
        for (int i = 0; i < count; ++i) {
            giver.Send(LogicMessageRequestNewLinkCode());
            taker.Send(
                RequestOf<LogicMessageLinkToDeviceWithCode>(giver.Expect<LogicMessageNotifyClientOfLinkCode>().Code));
            const LogicAccount moved = taker.Expect<LogicMessageFoundOtherBoundAccount>().OtherAccountInfo.value();
            devices.push_back({moved.m_Id, moved.m_password});
        }
    };
    const auto logsIn = [&](const AccountInfo& device) { return AnswerTo(LoginRequest(device)) == Result::kSuccess; };

    // The owner's and the new devices' passwords come to two more than are kept, and the owner's device is seen at
    // each move: the first two new devices give way.
    {
        ProtocolPlayer giver(Server, owner);
        move(giver, Store::kPasswordsKept + 1);
    }
    EXPECT_FALSE(logsIn(devices[0]));
    EXPECT_FALSE(logsIn(devices[1]));
    // A device seen again by its login no longer gives way for the next move, but the one after it does.
    EXPECT_TRUE(logsIn(devices[2]));
    {
        ProtocolPlayer giver(Server, owner);
        move(giver, 1);
    }
    EXPECT_FALSE(logsIn(devices[3]));
    for (const AccountInfo& device : {devices[2], devices[4], devices.back(), owner}) {
        EXPECT_TRUE(logsIn(device));
    }
}

TEST_F(ServerAccounts, RunsByItsOwnClockStopsOnASignalAndSharesNoPort) {
    const TempFolder folder;
    EXPECT_EQ(ChildProcess("tessaryn-server", {"--data-dir", folder.Path(), "--port", std::to_string(Server.Port())})
                  .Finish(),
              3);

    EnsureTablesAreLoaded();
    ChildProcess server("tessaryn-server", {"--data-dir", folder.Path(), "--port", "0"});
    const std::string greeting = server.ReadLine();
    const auto peer = FrameSocket::Connect(LoopbackSettings(std::stoi(greeting.substr(greeting.rfind(':') + 1))));
    peer->Send(WithCurrentRules<LogicMessageRequestNewAccount>());
    for (const int32_t type : {Result::kType, LogicMessageFullPlayerUpdate::kType, LogicMessageLevelData::kType,
                               LogicMessageCheckpoint::kType}) {
        EXPECT_EQ(peer->Receive()->MessageType(), type);
    }
    EXPECT_EQ(server.Finish(SIGTERM), 0);
}

} // namespace
