/*
 * Checks how the client's connection starts, fails and ends, with the server's side played by the
 * script. A network thread does the socket work, and a loss reaches the host when the main thread
 * runs its update, which is why the tests run frames or call updateFromMainThread before they look
 * at Losses. Some tests use the whole application, and others build a connection manager of their
 * own to choose its callback and time limits or to feed it errors directly.
 */
#include <atomic>

#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/messages/transport/TcpConnection.h"
#include "client_lib/ClientFixture.h"
#include "client_lib/connection/ServerConnectionManager.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using ByteList = std::vector<uint8_t>;

class Connection : public ClientFixture {
protected:
    // The clock is a static hook that one test replaces, so it is put back for the tests that
    // follow.
    ~Connection() override { ServerConnectionManager::Now = &ServerConnectionManager::Clock::now; }

    // Start clears Losses, so the first entry belongs to the present connection even when a test
    // connects several times.
    int32_t FirstLoss() {
        UpdateUntil([this] { return !Losses.empty(); });
        return Losses.front();
    }
};

TEST_F(Connection, EachKindOfLossHasItsCode) {
    LogicMessageDisconnectForReason loggedInElsewhere;
    loggedInElsewhere.reason = 3;
    LogicMessageLinkToDeviceWithCode tooLong;
    // A frame gives its length in two bytes, so 65,535 is the most it can state and this message
    // cannot be sent.
    tooLong.Code.assign(70'000, 'x');

    const struct {
        const char* Name;
        std::function<void()> Cause;
        int32_t Code;
    } cases[] = {
        {"sent away", [&] { Server.Send(loggedInElsewhere); }, 103},
        {"banned", [&] { SendLoginResult(LogicMessageLoginResult::kAccountBanned); }, 4},
        {"reset", [&] { Server.Reset(); }, -1},
        {"impossible frame",
         [&] {
             // The first two bytes announce a length of 65,535. The client gives up on that at
             // once and does not wait for the rest.
             Server.SendBytes(ByteList{0xFF, 0xFF, 0});
         },
         -1},
        {"unsendable message", [&] { App->SendMessageToServer(tooLong); }, -1},
    };
    for (const auto& test : cases) {
        Connect();
        test.Cause();
        EXPECT_EQ(FirstLoss(), test.Code) << test.Name;
    }
}

TEST_F(Connection, AnOrderlyCloseIsNoticedAtTheNextSend) {
    // The receive buffer holds 65,534 bytes, so a frame with a longer body can never be completed.
    ByteList tooLargeToHold(65'534);
    // The length reads 0xFFFD, low byte first, which is 65,533. With its two length bytes the
    // frame takes 65,535, one more than the buffer holds, and the 65,534 bytes sent here fill the
    // buffer exactly.
    tooLargeToHold[0] = 0xFD;
    tooLargeToHold[1] = 0xFF;
    const struct {
        const char* Name;
        std::function<void()> Cause;
    } cases[] = {
        {"peer closes", [&] { Server.Close(); }},
        {"frame that cannot fit", [&] { Server.SendBytes(tooLargeToHold); }},
    };
    for (const auto& test : cases) {
        Connect();
        test.Cause();
        UpdateUntil([this] {
            // Waiting alone would not bring out the loss, so every frame sends something until a
            // send finds the connection closed.
            App->SendMessageToServer(LogicMessageKeepAlive());
            std::this_thread::sleep_for(1ms);
            return !Losses.empty();
        });
        EXPECT_EQ(Losses.front(), -2) << test.Name;
        EXPECT_THAT(Log(), testing::Not(HasSubstr("Decrypt error"))) << test.Name;
    }
}

TEST_F(Connection, WithNoServerItReportsOnceAndStillTakesMessages) {
    Server.StopListening();
    Start();
    EXPECT_EQ(FirstLoss(), -2);
    App->SendMessageToServer(LogicMessageKeepAlive());
    // Neither a message sent after the loss nor the shutdown may add a second report.
    App->Shutdown();
    App->Update(0);
    EXPECT_THAT(Losses, ElementsAre(-2));
    EXPECT_THAT(Log(), testing::Not(HasSubstr("crashed")));
}

TEST_F(Connection, AWrongHandshakeFailsTheAttemptAndTheNextOneIsMade) {
    const uint8_t signature = Server.Settings().Handshake;
    // The first answer is the right byte with one too many behind it, the second a wrong byte. The
    // cast wraps 255 to 0, so the second differs from the signature whatever its value.
    for (const ByteList& answer : {ByteList{signature, signature}, ByteList{static_cast<uint8_t>(signature + 1)}}) {
        Start();
        Server.AcceptSilently();
        Server.SendBytes(answer);
        Server.Accept();
        Server.Expect<LogicMessageTestServerCompatibility>();
    }
}

TEST_F(Connection, ASilentPeerHoldsUpNeitherTheNextAttemptNorTheEnd) {
    // The first attempt may wait 300 ms for the handshake and the second without limit. So the
    // second accept depends on the time-out, and the join returns only if Stop can break off a
    // wait that has none.
    ServerConnectionManager manager(Server.Settings(), [](int32_t) {}, {0, 1}, {/*ms*/ 300, /*none*/ 0});
    std::thread network(&ServerConnectionManager::StartServerConnectionThread, &manager);
    Server.AcceptSilently();
    Server.AcceptSilently();
    manager.Stop();
    network.join();
    manager.updateFromMainThread();
    EXPECT_THAT(Losses, IsEmpty());
}

TEST_F(Connection, BadFramesAndFailedHandlersDoNotStopTheMessagesBehindThem) {
    Connect();
    // The length 3 matches the three bytes behind it, so the frame is complete and fails at
    // decryption. The next body decrypts but names type 0x4E22, which is 20002 and unknown.
    Server.SendBytes(ByteList{3, 0, 1, 2, 3});
    Server.SendPlainBody(ByteList{0x22, 0x4E});
    Server.Send(LogicMessageHandshakeComplete());
    // An update without a player record makes its handler throw, and the exception leaves through
    // Deliver. The second Deliver shows that the messages behind it are still handled.
    Server.Send(LogicMessageFullPlayerUpdate());
    EXPECT_THROW(Deliver(), std::exception);
    EXPECT_EQ(App->LocalPlayer(), nullptr);

    Deliver();
    EXPECT_THAT(Log(), HasSubstr("Decrypt error"));
    EXPECT_THAT(Log(), HasSubstr("Invalid message type [20002] from connection [127.0.0.1]"));
    EXPECT_THAT(Losses, IsEmpty());
}

TEST_F(Connection, MessagesLeaveInOrder) {
    Connect();
    constexpr int64_t kCount = 500;
    LogicMessageAskForPlayerInfo request;
    for (; request.PlayerId < kCount; ++request.PlayerId) {
        App->SendMessageToServer(request);
    }
    for (int64_t i = 0; i < kCount; ++i) {
        ASSERT_EQ(Server.Expect<LogicMessageAskForPlayerInfo>().PlayerId, i);
    }
}

TEST_F(Connection, KeepsAliveAfterTwentyIdleSecondsUnlessPaused) {
    // The clock hook is a plain function pointer, so its lambda can capture nothing and has to
    // reach these through static storage. They are atomic because the network thread reads the
    // clock while the test moves it.
    static std::atomic<int> seconds;
    static std::atomic<int> readings;
    ServerConnectionManager::Now = []() noexcept {
        ++readings;
        return ServerConnectionManager::Clock::time_point(std::chrono::seconds(seconds));
    };
    const auto expectNoKeepAliveAfter = [this](int idleSeconds) {
        seconds += idleSeconds;
        const int start = readings;
        // Waits until the clock has been read several times since it moved, so that the network
        // thread has had its chance to send a keep-alive. One sent by then would arrive ahead of
        // the request below and fail its Expect.
        UpdateUntil([&] { return readings > start + 2; });
        App->SendMessageToServer(LogicMessageAskForPlayerInfo());
        Server.Expect<LogicMessageAskForPlayerInfo>();
    };
    Connect();
    expectNoKeepAliveAfter(20);
    ClientApplication::SetKeepAlive(false);
    expectNoKeepAliveAfter(100);

    ClientApplication::SetKeepAlive(true);
    seconds += 21;
    Server.Expect<LogicMessageKeepAlive>();
}

TEST_F(Connection, AFailureOnTheNetworkThreadIsLoggedAndReportedAsALoss) {
    // The callback runs on the network thread and throws there. The thread has to end by itself,
    // as nothing calls Stop before the join.
    ServerConnectionManager manager(Server.Settings(), [](int32_t) { throw std::runtime_error(": no login"); }, {0},
                                    {0});
    std::thread network(&ServerConnectionManager::StartServerConnectionThread, &manager);
    Server.Accept();
    network.join();
    manager.updateFromMainThread();
    ClientApplication::UpdateLogs();
    EXPECT_THAT(Losses, ElementsAre(-1));
    EXPECT_THAT(Log(), HasSubstr("Server connection thread crashed: no login"));
}

TEST_F(Connection, OnlyErrorsOfTheCurrentServerCountAndTheyMakeOneReport) {
    ServerConnectionManager manager(Server.Settings(), [](int32_t) {}, {}, {});
    // The current server becomes number 1, so the error for index 0 comes from a connection
    // already given up.
    ServerConnectionManager::MoveToNextServer();
    manager.HandleConnectionError(TcpConnection::kSocketTimedOut, 0);
    manager.updateFromMainThread();
    ClientApplication::UpdateLogs();
    EXPECT_THAT(Losses, IsEmpty());
    EXPECT_THAT(Log(), HasSubstr("Ignoring connection error [10060] for server index 0, current server is 1"));

    // A failed login says more than the time-out that follows it.
    ServerConnectionManager::FailResultCodeToDiplayToUser = LogicMessageLoginResult::kAccountBanned;
    manager.HandleConnectionError(TcpConnection::kSocketReset, 1);
    manager.HandleConnectionError(TcpConnection::kSocketTimedOut, 1);
    manager.updateFromMainThread();
    // The second update would repeat the loss if the first had not used it up.
    manager.updateFromMainThread();
    EXPECT_THAT(Losses, ElementsAre(LogicMessageLoginResult::kAccountBanned));
}

} // namespace
