/*
 * Checks the client's handlers for server messages: that the registry is complete, that fields
 * reach the host in the right places, and what a first and a later player update do. The fixture
 * turns host calls into labelled text, so a test compares the whole sequence of calls at once.
 * Messages go either through the server and Deliver, or straight into ReceiveMessage, which
 * handles them before it returns.
 */
#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "Logic/math/LogicTime.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/EquipmentMessages.h"
#include "Logic/messages/LogicMessageGenerator.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "client_lib/ClientFixture.h"

using testing::ElementsAre;

namespace {

class Handlers : public ClientFixture {
protected:
    // The text lists the arguments in another order than the call does, with a label for each
    // number. Since every field gets its own value in the test, two swapped arguments show up in
    // the text.
    void OnPingReceived(int64_t level, int32_t target, uint8_t type, int64_t sender) override {
        Events.push_back(fmt::format("ping {} by {} at {} in {}", type, sender, target, level));
    }
    void OnAllianceOnlineMembersUpdated(int32_t online, int32_t total, int32_t score, int32_t position) override {
        Events.push_back(fmt::format("{} of {} online, score {}, position {}", online, total, score, position));
    }
    void OnSimpleInfoReceived(int32_t type, const std::string& param, bool error, const std::string& tid) override {
        Events.push_back(fmt::format("{} {}: {}({})", error ? "error" : "info", type, tid, param));
    }
    void OnRequestRefused(int32_t requestType) override { Events.push_back(fmt::format("refused {}", requestType)); }
    void SetCorpLeaderboardSeasonEndTs(int32_t end) override { Events.push_back(fmt::format("season {}", end)); }
    void SetRankedLevelDataIdx(int32_t row) override { Events.push_back(fmt::format("ranked {}", row)); }
};

TEST(HandlerRegistry, CoversEveryServerMessageButTheHandshake) {
    const MessageHandlers handlers = InitMessageHandlers();
    // Works in both directions: a known type without a handler fails, and so does a handler for a
    // type that no message has.
    for (int32_t type = 20000; type < 30000; ++type) {
        const bool needsOne =
            LogicMessageGenerator::createMessageFromType(type) && type != LogicMessageHandshakeComplete::kType;
        EXPECT_EQ(handlers.contains(type), needsOne) << type;
    }
}

TEST_F(Handlers, FieldsThatChangePlacesOnTheWayToTheHostKeepTheirMeaning) {
    LogicMessagePingedFromTeammate ping;
    ping.m_pingType = 1;
    ping.SenderPlayerId = 2;
    ping.TargetObjectID = 3;
    ping.LevelID = 4;
    LogicMessageAllianceMembersOnline members;
    members.NumOnline = 5;
    members.NumTotal = 6;
    members.LeaderboardScore = 7;
    LogicMessageSimpleInfo notice;
    notice.SimpleInfoType = SimpleInfoType::CustomTID;
    notice.TID = "key";
    notice.Param = "name";
    notice.IsError = true;

    Connect();
    Server.Send(ping);
    Server.Send(members);
    Server.Send(notice);
    // The same notice now also names a refused request, which adds a second call to the host
    // behind the error text.
    notice.RefusedRequest = LogicMessageUpgradeTurret::kType;
    Server.Send(notice);
    Deliver();
    EXPECT_THAT(Events, ElementsAre("ping 1 by 2 at 3 in 4", "5 of 6 online, score 7, position -1",
                                    "error 2: key(name)", "error 2: key(name)", "refused 10114"));
}

TEST_F(Handlers, OnlyTheFirstFullUpdateAnnouncesALevelAndEachSetsTheClock) {
    LogicMessageFullPlayerUpdate update;
    update.m_playerBinary = PlayerRecordWithShips({0});
    update.PlayerInInLevel = true;
    update.RankedLevelDataIdx = 3;
    Connect();
    App->ReceiveMessage(update);
    // Reads the flag and clears it in one step, so that the check after the second update sees
    // only what that update did.
    EXPECT_TRUE(std::exchange(App->LevelLoadImminent, false));

    // The first update leaves this field unset and no season is reported. Zero is a value like any
    // other, so the second update reports "season 0".
    update.CorpLeaderboardSeasonEndTs = 0;
    update.Timestamp = 5000;
    App->ReceiveMessage(update);
    EXPECT_FALSE(App->LevelLoadImminent);
    EXPECT_EQ(LogicTime::LastReferenceDate, LogicTime::GetEpoch() + std::chrono::seconds(5000));
    EXPECT_THAT(Events,
                ElementsAre("new player 0x7fffffff", "ranked 3", "old player 0x7fffffff", "season 0", "ranked 3"));
}

} // namespace
