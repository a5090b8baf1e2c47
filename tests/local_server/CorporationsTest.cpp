/*
 * Plays clients against a test server to check what a corporation does: founding, joining, roles,
 * its stream of entries, the limit on posting, calls for a teammate, and what is left after a
 * crash or a failed write. Players send requests through Ask, Send or raw bytes, then take the
 * replies and pushed news out of their own inboxes. Those inboxes carry over from step to step, so
 * many tests empty one before an action to see just what that action brings. Server.Advance moves
 * the clock to refill a posting allowance, to end a wait or to bring a match along.
 */
#include <limits>

#include <fmt/format.h>

#include "Logic/LogicLevelListener.h"
#include "Logic/data/Compression.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/ChatMessages.h"
#include "Logic/messages/LockstepMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/alliance/LogicAlliance.h"
#include "Logic/save/FlatBufferHelper.h"
#include "local_server/ServerFixture.h"
#include "local_server/store/Database.h"
#include "support/network/FrameSocket.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using Role = AllianceMemberRole;
using ChangeRole = LogicMessagePromoteOrDemoteAllianceMember;

constexpr const char* kRoleTooLow = "TID_SERVER_ROLE_TOO_LOW";
constexpr const char* kTooFast = "TID_SERVER_CHAT_TOO_FAST";
/// A member may post this many entries at once, and one more each second.
constexpr int32_t kPostsAtOnce = 8;

// GoogleTest builds a new fixture for each test, so no corporation, inbox or spent allowance
// passes from one test to the next. The helpers are static and work on the player they are handed,
// which lets one test use them for several players in turn.
class ServerCorporations : public ServerFixture {
protected:
    // Returns the id from the founder's own player state, not from the reply. A failed founding is
    // recorded by EXPECT_EQ but does not stop the test, so the caller then goes on with whatever
    // id the player holds.
    static int64_t Found(ProtocolPlayer& founder, const std::string& name, AllianceJoinType type,
                         int32_t minInfluence = 0) {
        LogicAllianceHeader header;
        header.m_allianceName = name;
        // An id and a score that a client has no say in. The first test shows that the server
        // keeps neither: a search gives a score of 0, and joining 777 finds no corporation.
        header.m_allianceId = 777;
        header.m_leaderboardScore = 777;
        EXPECT_EQ(Ask(founder, LogicMessageCreateAlliance(header, "Hello", type, 0, minInfluence, {})), kDone);
        return founder.Player().AllianceId;
    }

    // Reads the outcome from the notice and ignores the text that Ask returns. Refusals that are
    // known by a text id, such as too little influence, are checked by calling Ask directly.
    static SimpleInfoType TryToJoin(ProtocolPlayer& player, int64_t allianceId) {
        Ask<LogicMessageJoinAlliance>(player, allianceId);
        return player.Expect<LogicMessageSimpleInfo>().SimpleInfoType;
    }

    /// All that have come since the last call.
    static std::vector<LogicStreamEntry> Entries(ProtocolPlayer& player) {
        // Take gives nothing once no such message is left, which ends the loop. The news is used
        // up by this, so a bare call with its result ignored serves to clear the way for the next
        // check.
        std::vector<LogicStreamEntry> entries;
        while (const auto news = player.Take<LogicMessageAllianceChatEntries>()) {
            entries.insert(entries.end(), news->m_lstChatEntries.begin(), news->m_lstChatEntries.end());
        }
        return entries;
    }

    // Uses up the earlier entries as well, so a test that needs them must call Entries instead.
    // With no entry at all, size() - 1 wraps round to the largest value and at() throws, rather
    // than reading outside the vector.
    static LogicStreamEntry LastEntry(ProtocolPlayer& player) {
        const auto entries = Entries(player);
        return entries.at(entries.size() - 1);
    }

    // The answer depends on who asks: a pending invitation is shown to the player it is for, and a
    // stranger to it sees an empty list.
    static LogicAlliance Details(ProtocolPlayer& player, int64_t allianceId) {
        player.Send(LogicMessageAskForAllianceInfo(allianceId));
        return LoadOne<LogicAlliance>(
            *SaveBuffer<LogicAllianceSaveData>(player.Expect<LogicMessageAllianceInfo>().AllianceData));
    }

    // Kept apart from Bo so that a test can log the same account in again on a new connection. It
    // has to be declared before Bo, because members are initialised in the order of their
    // declaration. Bo gets no Veteran progress, and he is the one turned away by the corporation
    // that asks for 50 influence.
    const AccountInfo BoAccount = Server.AddAccount("Bo");
    ProtocolPlayer Ada = Join("Ada", Progress::Veteran);
    ProtocolPlayer Bo{Server, BoAccount};
    ProtocolPlayer Cy = Join("Cy", Progress::Veteran);
};

TEST_F(ServerCorporations, AreFoundAndJoinedOnTheirOwnTerms) {
    const int32_t credits = Ada.Player().StoredCredits();
    const int64_t nova = Found(Ada, "Nova Guild", AllianceJoinType::ApplyToJoin);
    const int64_t elite = Found(Cy, "Elite", AllianceJoinType::OpenToAll, 50);
    EXPECT_EQ(Ada.Player().StoredCredits(), credits - Tables().Globals.CorporationCreationCost);

    LogicMessageSearchForAlliance search;
    // Lower case with a space at either end still finds "Nova Guild", so the search ignores case
    // and outer spaces and is content with part of a name.
    search.SearchTerm = " nova ";
    Ask(Bo, search);
    const auto results = Bo.Expect<LogicMessageAlliancesSearchResponse>().SearchResults;
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].m_allianceId, nova);
    EXPECT_EQ(results[0].m_leaderboardScore, 0);

    EXPECT_EQ(Ask<LogicMessageJoinAlliance>(Bo, elite), "TID_SERVER_NEEDS_INFLUENCE");
    EXPECT_EQ(TryToJoin(Bo, 777), SimpleInfoType::CannotJoinAlliance_InternalServerError);
    EXPECT_EQ(TryToJoin(Ada, nova), SimpleInfoType::CannotJoinAlliance_AlreadyInTheAlliance);
    EXPECT_EQ(TryToJoin(Bo, nova), SimpleInfoType::AllianceJoinRequestSent);
    // Applying twice gets the same answer twice but puts one request before the officers, as the
    // size check below shows.
    EXPECT_EQ(TryToJoin(Bo, nova), SimpleInfoType::AllianceJoinRequestSent);
    const auto requests = Entries(Ada);
    ASSERT_EQ(requests.size(), 1u);

    // Cy leads another corporation, so his yes must not count. He tries before Ada does, while the
    // request is still open; afterwards he could be refused just because it had been answered.
    EXPECT_NE(Ask<LogicMessageRespondToAllianceJoinRequest>(Cy, requests[0].ID, true), kDone);
    EXPECT_EQ(Ask<LogicMessageRespondToAllianceJoinRequest>(Ada, requests[0].ID, true), kDone);
    const LogicStreamEntry answered = Entries(Ada).at(0);
    // The answer comes as the same entry with a new state, not as a second entry, so whoever shows
    // the stream has to replace by ID.
    EXPECT_EQ(answered.ID, requests[0].ID);
    EXPECT_EQ(answered.IntParam, static_cast<int32_t>(JoinRequestState::Accepted));
    EXPECT_EQ(Bo.Expect<LogicMessageAllianceMembersOnline>().NumOnline, 2);
    EXPECT_EQ(Bo.Player().AllianceName, "Nova Guild");
    // Bo joined after Ada and yet she is at the back, so the list does not run from the first to
    // join to the last.
    EXPECT_EQ(Details(Bo, nova).m_lstMembers.back().PlayerInfo.PlayerName, "Ada");

    // From one corporation to another by way of none. The last to leave dissolves it.
    EXPECT_EQ(TryToJoin(Ada, elite), SimpleInfoType::AllianceJoined);
    LogicHumanPlayer onTheWay;
    // The update taken from the inbox shows the step between the two corporations, while
    // Ada.Player() has already moved on to the new one.
    onTheWay.LoadFromFB(Ada.Expect<LogicMessagePartialPlayerUpdate>().m_playerBinary, PlayerSaveFields::All);
    EXPECT_EQ(onTheWay.AllianceId, 0);
    EXPECT_EQ(Ada.Player().AllianceId, elite);
    // Bo's new role comes from Ada's going and not from a request of his own, so he has to catch
    // up before his state is read.
    Bo.Sync();
    EXPECT_EQ(Bo.Player().AllianceRole, Role::Leader);
    EXPECT_EQ(Ask(Bo, LogicMessageLeaveAlliance()), kDone);
    EXPECT_THAT(Details(Bo, nova).m_lstMembers, testing::IsEmpty());
}

// Each no is told to the applicant, and after a decline the officers are not asked again the same day.
TEST_F(ServerCorporations, AnApplicantHearsTheNoAndWaitsADayAfterADecline) {
    const int64_t nova = Found(Ada, "Nova", AllianceJoinType::ApplyToJoin);
    // Answers as Ada, throws away the stream news that this brings her and returns what Bo was
    // told. If he was told nothing, an empty message is returned, so that the comparison fails
    // instead of the test reading a missing value.
    const auto answer = [&](int64_t requestId, bool yes) {
        Ask<LogicMessageRespondToAllianceJoinRequest>(Ada, requestId, yes);
        Entries(Ada);
        return Bo.Take<LogicMessageSimpleInfo>().value_or(LogicMessageSimpleInfo());
    };
    EXPECT_EQ(TryToJoin(Bo, nova), SimpleInfoType::AllianceJoinRequestSent);
    const LogicMessageSimpleInfo declined = answer(LastEntry(Ada).ID, false);
    EXPECT_EQ(declined.TID, "TID_SERVER_JOIN_DECLINED");
    EXPECT_EQ(declined.Param, "Nova");
    EXPECT_FALSE(declined.IsError);

    // 23 hours are still within the wait, and the one hour added below makes 24, at which Bo may
    // apply again.
    Server.Advance(std::chrono::hours(23));
    EXPECT_EQ(Ask<LogicMessageJoinAlliance>(Bo, nova), "TID_SERVER_JOIN_DECLINED_WAIT");
    EXPECT_THAT(Entries(Ada), testing::IsEmpty()) << "The officers were asked again";
    Server.Advance(std::chrono::hours(1));
    EXPECT_EQ(TryToJoin(Bo, nova), SimpleInfoType::AllianceJoinRequestSent);
    // Taken before the corporation fills up, since each member who joins adds an entry and Bo's
    // request would no longer be the last.
    const int64_t again = LastEntry(Ada).ID;

    // A yes that finds no room is a no as well.
    for (int i = 1; i < Tables().Globals.MaxAllianceMembers; ++i) {
        ProtocolPlayer member = Join("Member " + std::to_string(i), Progress::Veteran);
        // A plain join would leave a request here, as it did for Bo; the invitation is what lets
        // the new member straight in.
        Ask<LogicMessageSendAllianceInvite>(Ada, member.Id());
        TryToJoin(member, nova);
    }
    EXPECT_EQ(answer(again, true).SimpleInfoType, SimpleInfoType::CannotJoinAlliance_Full);
}

TEST_F(ServerCorporations, RolesDecideWhoMayDoWhat) {
    const int64_t nova = Found(Ada, "Nova", AllianceJoinType::InviteOnly);
    EXPECT_EQ(TryToJoin(Bo, nova), SimpleInfoType::CannotJoinAlliance_AllianceIsInviteOnly);
    EXPECT_EQ(Ask<LogicMessageSendAllianceInvite>(Ada, Bo.Id()), kDone);
    EXPECT_THAT(Details(Bo, nova).Server_PendingInvites, ElementsAre(Bo.Id())) << "His own invitation";
    EXPECT_THAT(Details(Cy, nova).Server_PendingInvites, testing::IsEmpty()) << "Nobody else's";
    EXPECT_EQ(TryToJoin(Bo, nova), SimpleInfoType::AllianceJoined);

    LogicMessageEditAlliance edit;
    // The name is in the edit to show that it is not taken over: once Ada has sent this, the badge
    // symbol is 2 but the corporation is still "Nova".
    edit.AllianceEditInfo.m_allianceName = "Renamed";
    edit.AllianceEditInfo.m_badge.SymbolIdx = 2;
    EXPECT_EQ(Ask(Bo, edit), kRoleTooLow);
    EXPECT_EQ(Ask<LogicMessageSendAllianceInvite>(Bo, Cy.Id()), kRoleTooLow);
    // Nobody has applied in this test, so the refusal for the role comes ahead of one for a
    // missing request.
    EXPECT_EQ(Ask<LogicMessageRespondToAllianceJoinRequest>(Bo, int64_t{1}, true), kRoleTooLow);
    EXPECT_EQ(Ask<ChangeRole>(Bo, Bo.Id(), true), kRoleTooLow);
    EXPECT_EQ(Ask<ChangeRole>(Bo, Ada.Id(), false), kRoleTooLow);
    EXPECT_EQ(Ask<LogicMessageKickAllianceMember>(Bo, Ada.Id()), kRoleTooLow);
    // Ada's role would do, but Cy is no member, so the refusal is a different one from those
    // above.
    EXPECT_EQ(Ask<LogicMessageKickAllianceMember>(Ada, Cy.Id()), kRefused);
    EXPECT_EQ(Ask<LogicMessageSendAllianceChatLine>(Cy, "Psst"), "TID_SERVER_NOT_IN_CORP");

    EXPECT_EQ(Ask(Ada, edit), kDone);
    EXPECT_EQ(LastEntry(Bo).EntryType, StreamEntryType::AllianceSettingsChanged);
    EXPECT_EQ(Bo.Player().AllianceBadge.SymbolIdx, 2);
    EXPECT_EQ(Bo.Player().AllianceName, "Nova");
    EXPECT_EQ(Details(Bo, nova).m_description, "Hello");
    // Ada has just made the same edit with success, so this refusal is for the value and not for
    // her role.
    edit.InactivityTolerance = InactivityToleranceType{6};
    EXPECT_EQ(Ask(Ada, edit), kRefused);

    // Each yes lifts Bo by one rank. The third hands him the lead, and since there is one leader,
    // Ada drops to co-leader. That is why the kick that was refused to Bo above now works against
    // her.
    for (const Role role : {Role::Elder, Role::CoLeader, Role::Leader}) {
        EXPECT_EQ(Ask<ChangeRole>(Ada, Bo.Id(), true), kDone);
        Bo.Sync();
        EXPECT_EQ(Bo.Player().AllianceRole, role);
    }
    EXPECT_EQ(Ada.Player().AllianceRole, Role::CoLeader);
    EXPECT_EQ(Ask<LogicMessageKickAllianceMember>(Bo, Ada.Id()), kDone);
    Ada.Sync();
    EXPECT_EQ(Ada.Player().AllianceId, 0);
}

TEST_F(ServerCorporations, AFoundingAndAHandOverAreToldForWhatTheyAre) {
    // Uses up the player's notices and turns them into pairs of text id and parameter. A join
    // notice is known by its type, so it is given a text id here and can be compared in the same
    // way as the rest.
    const auto told = [](ProtocolPlayer& player) {
        std::vector<std::pair<std::string, std::string>> texts;
        while (const auto info = player.Take<LogicMessageSimpleInfo>()) {
            const bool isJoined = info->SimpleInfoType == SimpleInfoType::AllianceJoined;
            texts.emplace_back(isJoined ? "TID_HUD_MSG_CORP_JOINED" : info->TID, info->Param);
        }
        return texts;
    };
    const int64_t nova = Found(Ada, "Nova", AllianceJoinType::OpenToAll);
    // Exactly one notice: the founder hears of the founding and is not told besides that she has
    // joined, although the stream does get a join entry.
    EXPECT_THAT(told(Ada), ElementsAre(testing::Pair("TID_SERVER_CORP_CREATED", "Nova")));
    EXPECT_EQ(LastEntry(Ada).EntryType, StreamEntryType::AllianceJoin);
    EXPECT_EQ(TryToJoin(Bo, nova), SimpleInfoType::AllianceJoined) << "A member who joins is told so, as before";
    TryToJoin(Cy, nova);
    // Clears Cy's view of the joins, so that the two entries counted below both come from Ada's
    // leaving.
    Entries(Cy);

    // Bo has been in it longest, so he takes over; the stream says so while Ada is still there to do it.
    EXPECT_EQ(Ask(Ada, LogicMessageLeaveAlliance()), kDone);
    const auto handOver = Entries(Cy);
    ASSERT_EQ(handOver.size(), 2u);
    EXPECT_EQ(handOver[0].EntryType, StreamEntryType::AllianceMemberPromoted);
    // In a promotion the sender is the one who rises, and StringParam names the one who handed
    // over.
    EXPECT_EQ(handOver[0].sender->PlayerName, "Bo");
    EXPECT_EQ(handOver[0].StringParam, "Ada");
    EXPECT_EQ(handOver[1].EntryType, StreamEntryType::AllianceLeft);
    EXPECT_EQ(handOver[1].sender->PlayerName, "Ada");
    // TryToJoin has already used up the join notices of Bo and Cy, so whatever is left comes from
    // the change of leader.
    EXPECT_THAT(told(Bo), ElementsAre(testing::Pair("TID_SERVER_YOU_LEAD", "Nova")));
    EXPECT_THAT(told(Cy), testing::IsEmpty());
}

TEST_F(ServerCorporations, TheStreamIsBoundedAndComesBackAtLogin) {
    TryToJoin(Bo, Found(Ada, "Nova", AllianceJoinType::OpenToAll));
    const LogicGlobals& globals = Tables().Globals;
    std::string line;
    // Each of these characters takes three bytes in UTF-8, so a limit of 100 would make a line of
    // 300 bytes. That this line is kept and one more character is refused shows that the limit
    // counts characters, not bytes.
    for (int32_t i = 0; i < globals.MaxChatLineLength; ++i) {
        line += "星";
    }
    EXPECT_EQ(Ask<LogicMessageSendAllianceChatLine>(Ada, line + "!"), "TID_SERVER_BAD_TEXT");
    for (int32_t i = 0; i < globals.MaxChatMessages; ++i) {
        // Moves the clock by eight seconds before posts 0, 8, 16 and so on, which gives back the
        // eight posts of the group before. Without it the later lines would be refused and the
        // stream would not fill up.
        if (i % kPostsAtOnce == 0) {
            Server.Advance(std::chrono::seconds(kPostsAtOnce));
        }
        Ada.Send(RequestOf<LogicMessageSendAllianceChatLine>(line));
    }
    // Reactions and calls for a teammate use up the same allowance as lines, so Ada needs it
    // refilled for the three requests that she makes below.
    Server.Advance(std::chrono::seconds(kPostsAtOnce));
    const int64_t id = LastEntry(Ada).ID;
    Ask<LogicMessageSetChatReaction>(Ada, id, uint8_t{1});
    Ask<LogicMessageSetChatReaction>(Bo, id, uint8_t{2});
    // Takes Ada's reaction back, which leaves Bo's as the one expected after the restart.
    Ask<LogicMessageSetChatReaction>(Ada, id, LogicStreamEntry::INVALID_REACTION);
    Ask<LogicMessageSetChatIdSeen>(Bo, id);
    // An older id must not move the mark back: at the end it still stands at id.
    Ask<LogicMessageSetChatIdSeen>(Bo, id - 1);
    EXPECT_EQ(Ask<LogicMessageShareReplay>(Bo, int64_t{1}, "Not mine"), kRefused);
    Ask(Ada, LogicMessageAskForAllianceTeammate());

    Server.Kill();
    Server.Start();
    ProtocolPlayer later(Server, BoAccount);
    const auto backlog = Entries(later);
    // One short of the limit because of the open call. With a limit of 100, the call pushes the
    // oldest of 100 lines out and is itself not brought back after the restart, which leaves 99.
    EXPECT_EQ(std::ssize(backlog), globals.MaxChatMessages - 1);
    EXPECT_TRUE(std::ranges::is_sorted(backlog, {}, &LogicStreamEntry::ID));
    EXPECT_EQ(backlog.back().entryLine, line);
    EXPECT_THAT(backlog.back().Reactions, ElementsAre(testing::Pair(Bo.Id(), 2)));
    EXPECT_EQ(later.Player().LastAllianceStreamEntrySeen, id);
}

// Each coming and going is an entry that no allowance counts, so an outsider who joins and leaves again and again
// must not push the members' lines out of the stream: his latest coming or going is all that it keeps of him.
TEST_F(ServerCorporations, AnOutsiderWhoComesAndGoesPushesNoLineOut) {
    const int64_t nova = Found(Ada, "Nova", AllianceJoinType::OpenToAll);
    TryToJoin(Bo, nova);
    // The two who joined, and room for two more entries.
    const int32_t lines = Tables().Globals.MaxChatMessages - 4;
    for (int32_t i = 0; i < lines; ++i) {
        if (i % kPostsAtOnce == 0) {
            Server.Advance(std::chrono::seconds(kPostsAtOnce));
        }
        Ada.Send(RequestOf<LogicMessageSendAllianceChatLine>("Line " + std::to_string(i)));
    }
    // Ada's lines have to be in the stream before the visits begin, so that the visits are the
    // newest entries and would push at the lines.
    Ada.Sync();

    // If each coming and going stayed, 60 visits would make 120 entries where there is room for
    // two.
    constexpr int kVisits = 60;
    std::vector<uint8_t> visits;
    for (int i = 0; i < kVisits; ++i) {
        for (const auto& frame :
             {Cy.Frame(RequestOf<LogicMessageJoinAlliance>(nova)), Cy.Frame(LogicMessageLeaveAlliance())}) {
            visits.insert(visits.end(), frame.begin(), frame.end());
        }
    }
    Cy.SendBytes(visits);
    Cy.Sync();
    int joined = 0;
    while (const auto info = Cy.Take<LogicMessageSimpleInfo>()) {
        joined += info->SimpleInfoType == SimpleInfoType::AllianceJoined ? 1 : 0;
    }
    EXPECT_EQ(joined, kVisits) << "Every visit is made all the same";

    // A new login gets the stream as it stands now, whereas Bo's first connection was sent entries
    // that have since been dropped.
    ProtocolPlayer later(Server, BoAccount);
    const auto backlog = Entries(later);
    EXPECT_EQ(std::ranges::count(backlog, StreamEntryType::ChatLine, &LogicStreamEntry::EntryType), lines);
    // An entry may come without a sender, so that is tested before the id is read.
    const auto isCy = [&](const LogicStreamEntry& entry) { return entry.sender && entry.sender->PlayerID == Cy.Id(); };
    ASSERT_EQ(std::ranges::count_if(backlog, isCy), 1);
    EXPECT_EQ(backlog.back().EntryType, StreamEntryType::AllianceLeft);
    EXPECT_TRUE(isCy(backlog.back()));
    EXPECT_EQ(std::ranges::count(backlog, StreamEntryType::AllianceJoin, &LogicStreamEntry::EntryType), 2)
        << "The members' own comings stay";
}

TEST_F(ServerCorporations, AMemberWhoPostsTooMuchAtOnceIsToldToWait) {
    TryToJoin(Bo, Found(Ada, "Nova", AllianceJoinType::OpenToAll));
    Entries(Bo);
    const auto line = RequestOf<LogicMessageSendAllianceChatLine>(std::string("Hi"));
    const auto lines = [&](ProtocolPlayer& player) {
        return std::ranges::count(Entries(player), StreamEntryType::ChatLine, &LogicStreamEntry::EntryType);
    };
    const auto tooFast = [&](ProtocolPlayer& player) {
        int refusals = 0;
        while (const auto info = player.Take<LogicMessageSimpleInfo>()) {
            refusals += info->TID == kTooFast ? 1 : 0;
        }
        return refusals;
    };

    // All in one go, as a client that floods the stream would.
    std::vector<uint8_t> flood;
    // 24 posts against an allowance of 8: Bo must see 8 lines, and Ada must be refused 16 times.
    for (int32_t i = 0; i < 3 * kPostsAtOnce; ++i) {
        const std::vector<uint8_t> frame = Ada.Frame(line);
        flood.insert(flood.end(), frame.begin(), frame.end());
    }
    Ada.SendBytes(flood);
    Ada.Sync();
    EXPECT_EQ(lines(Bo), kPostsAtOnce);
    EXPECT_EQ(tooFast(Ada), 2 * kPostsAtOnce);
    // An entry that does exist, so that the reaction can be refused for nothing but the allowance.
    const int64_t last = Entries(Ada).back().ID;
    EXPECT_EQ(Ask<LogicMessageSetChatReaction>(Ada, last, uint8_t{1}), kTooFast) << "Reactions count too";
    EXPECT_EQ(Ask(Ada, LogicMessageAskForAllianceTeammate()), kTooFast);
    EXPECT_EQ(Ask(Bo, line), kDone) << "Each member has an allowance of their own";

    Server.Advance(1s);
    EXPECT_EQ(Ask(Ada, line), kDone);
    EXPECT_EQ(Ask(Ada, line), kTooFast);
    // 16 seconds would earn 16 posts at one a second, but the allowance stops at 8, so the ninth
    // post below is refused.
    Server.Advance(std::chrono::seconds(2 * kPostsAtOnce));
    for (int32_t i = 0; i < kPostsAtOnce; ++i) {
        EXPECT_EQ(Ask(Ada, line), kDone) << "The allowance comes back whole, and no more than whole";
    }
    EXPECT_EQ(Ask(Ada, line), kTooFast);
}

TEST_F(ServerCorporations, AMemberIsTimedToTheFractionOfASecond) {
    TryToJoin(Bo, Found(Ada, "Nova", AllianceJoinType::OpenToAll));
    const auto line = RequestOf<LogicMessageSendAllianceChatLine>(std::string("Hi"));
    // Counted from a whole second, the burst falls at 0.6 s, the refused post at 1.1 s and the
    // next good one at 1.6 s. A count in whole seconds would have let the post at 1.1 s through.
    // The refused try does not put off the refill either.
    Server.Advance(600ms);
    for (int32_t i = 0; i < kPostsAtOnce; ++i) {
        EXPECT_EQ(Ask(Ada, line), kDone);
    }
    Server.Advance(500ms);
    EXPECT_EQ(Ask(Ada, line), kTooFast) << "Half a second is not a second, though the clock has turned one";
    Server.Advance(500ms);
    EXPECT_EQ(Ask(Ada, line), kDone);
    Server.Advance(1s);
    EXPECT_EQ(Ask(Ada, line), kDone);
    EXPECT_EQ(Ask(Ada, line), kTooFast);
}

/// All of them in one go, so that they are served together.
std::vector<uint8_t> Pipeline(const ProtocolPlayer& player, const std::vector<const LogicMessage*>& requests) {
    std::vector<uint8_t> bytes;
    // The pointers are borrowed, so the requests must outlive the call. The same one may be listed
    // many times, as the flood of questions further down does.
    for (const LogicMessage* request : requests) {
        const std::vector<uint8_t> frame = player.Frame(*request);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return bytes;
}

// Keeps the order of the stream and leaves out joins, promotions and the like, so that tests can
// compare the texts alone.
std::vector<std::string> Lines(const std::vector<LogicStreamEntry>& entries) {
    std::vector<std::string> lines;
    for (const LogicStreamEntry& entry : entries) {
        if (entry.EntryType == StreamEntryType::ChatLine) {
            lines.push_back(entry.entryLine);
        }
    }
    return lines;
}

/// Of a player whose connection has closed.
std::vector<std::string> LinesHeard(const ProtocolPlayer& player) {
    std::vector<LogicStreamEntry> entries;
    // Looks through the inbox without taking anything out, which leaves it as it was for a later
    // Expect. The cast gives null for a message of another type, and that one is passed over.
    for (const auto& message : player.Inbox) {
        if (const auto* news = dynamic_cast<const LogicMessageAllianceChatEntries*>(message.get())) {
            entries.insert(entries.end(), news->m_lstChatEntries.begin(), news->m_lstChatEntries.end());
        }
    }
    return Lines(entries);
}

TEST_F(ServerCorporations, PipelinedRequestsAreRefusedAloneAndWhatIsAnsweredOutlivesACrash) {
    TryToJoin(Bo, Found(Ada, "Nova", AllianceJoinType::OpenToAll));
    Entries(Bo);
    Ada.Sync();
    // Drops what the founding and Bo's joining brought, so that the refusals collected below
    // belong to the pipelined requests.
    Ada.Inbox.clear();
    const auto one = RequestOf<LogicMessageSendAllianceChatLine>(std::string("One"));
    const auto tooLong =
        RequestOf<LogicMessageSendAllianceChatLine>(std::string(Tables().Globals.MaxChatLineLength + 1, 'x'));
    const auto gone = RequestOf<LogicMessageSetChatReaction>(int64_t{1'000'000}, uint8_t{1});
    const auto two = RequestOf<LogicMessageSendAllianceChatLine>(std::string("Two"));
    // The two bad requests stand between the two good lines. This shows that a refusal neither
    // undoes the line before it nor keeps the one after it from being served.
    Ada.SendBytes(Pipeline(Ada, {&one, &tooLong, &gone, &two}));
    Ada.Sync();
    EXPECT_THAT(Lines(Entries(Bo)), ElementsAre("One", "Two"));
    std::vector<std::string> refusals;
    while (const auto info = Ada.Take<LogicMessageSimpleInfo>()) {
        if (info->IsError) {
            refusals.push_back(info->TID);
        }
    }
    EXPECT_THAT(refusals, ElementsAre("TID_SERVER_BAD_TEXT", "TID_SERVER_ENTRY_GONE"));

    Server.Kill();
    Server.Start();
    ProtocolPlayer later(Server, BoAccount);
    const std::vector<std::string> kept = Lines(Entries(later));
    // Must stop the test when it fails, because end() - 2 below is not valid on a shorter vector.
    ASSERT_GE(kept.size(), 2u);
    EXPECT_THAT(std::vector(kept.end() - 2, kept.end()), ElementsAre("One", "Two"));
}

TEST_F(ServerCorporations, WhenTheStoreFailsNobodyIsToldOfALineThatItDidNotKeep) {
    TryToJoin(Bo, Found(Ada, "Nova", AllianceJoinType::OpenToAll));
    const int64_t last = LastEntry(Bo).ID;
    Bo.Inbox.clear();
    {
        // A second connection to the database of the running server. The block closes it again
        // before any line is sent.
        Database store(Server.DataFolder() / "server.sqlite");
        // Lets one more entry in and aborts the next. If last is 2, "One" is inserted while the
        // highest id is 2, which is not above 2; for "Two" it is already 3, and the insert fails.
        store.RunScript(
            fmt::format("CREATE TRIGGER no_room BEFORE INSERT ON stream WHEN (SELECT max(id) FROM stream) > "
                        "{} BEGIN SELECT RAISE(ABORT, 'full'); END",
                        last)
                .c_str());
    }
    const auto one = RequestOf<LogicMessageSendAllianceChatLine>(std::string("One"));
    const auto two = RequestOf<LogicMessageSendAllianceChatLine>(std::string("Two"));
    Ada.SendBytes(Pipeline(Ada, {&one, &two}));
    Ada.AwaitClose();
    Bo.AwaitClose();
    // Whether "One" gets through can depend on whether both lines fall into the same write, so the
    // test does not settle it. What must hold is that Ada and Bo heard the same, that neither
    // heard "Two", and that the store kept exactly what they heard.
    const std::vector<std::string> told = LinesHeard(Bo);
    EXPECT_EQ(LinesHeard(Ada), told);
    EXPECT_THAT(told, testing::Not(testing::Contains("Two")));
    Ada.Expect<LogicMessageDisconnectForReason>();

    Database(Server.DataFolder() / "server.sqlite").RunScript("DROP TRIGGER no_room");
    ProtocolPlayer later(Server, BoAccount);
    std::vector<std::string> kept = Lines(Entries(later));
    std::erase_if(kept, [](const std::string& line) { return line != "One" && line != "Two"; });
    EXPECT_EQ(kept, told);
}

/// Whoever was answered in a pass that the store could not keep hears that it failed, stranger or player, rather than
/// waiting for an answer that is gone.
TEST_F(ServerCorporations, WhenTheStoreFailsThoseAnsweredInThatPassAreToldSo) {
    constexpr int kFlood = 2'000;
    Found(Ada, "Nova", AllianceJoinType::OpenToAll);
    {
        Database store(Server.DataFolder() / "server.sqlite");
        // Unlike the trigger in the test before, this one refuses every new entry. It has to come
        // after the founding, which puts a join entry into the stream itself.
        store.RunScript("CREATE TRIGGER no_room BEFORE INSERT ON stream BEGIN SELECT RAISE(ABORT, 'full'); END");
    }
    const std::unique_ptr<FrameSocket> stranger = FrameSocket::Connect(Server.Settings(), 10s);

    // Cy's flood keeps the server in its passes, so that the stranger's login and Ada's line are served in one.
    LogicMessageAskForPlayerInfo question;
    question.PlayerId = std::numeric_limits<int64_t>::min();
    const std::vector<const LogicMessage*> flood(kFlood, &question);
    Cy.SendBytes(Pipeline(Cy, flood));
    // Bo's id with a newly made random Guid, so this login cannot succeed whichever way it is
    // answered.
    stranger->Send(LoginRequest({BoAccount.Id, Guid::NewRandom()}));
    const auto line = RequestOf<LogicMessageSendAllianceChatLine>(std::string("One"));
    Ada.SendBytes(Pipeline(Ada, {&question, &question, &question, &line}));

    const std::shared_ptr<LogicMessage> answer = stranger->Receive();
    ASSERT_TRUE(answer);
    const auto* result = dynamic_cast<const LogicMessageLoginResult*>(answer.get());
    const auto* notice = dynamic_cast<const LogicMessageDisconnectForReason*>(answer.get());
    // Timing decides which answer comes. A login answered in a pass that is kept gets its refusal,
    // and one that shares the pass with Ada's failing line gets the notice. Silence or a success
    // would be wrong.
    EXPECT_TRUE((result && result->m_resultCode != LogicMessageLoginResult::kSuccess) || notice);
    Ada.AwaitClose();
    Ada.Expect<LogicMessageDisconnectForReason>();
}

TEST_F(ServerCorporations, TeammatesEndUpInOneTeam) {
    const int64_t nova = Found(Ada, "Nova", AllianceJoinType::OpenToAll);
    TryToJoin(Bo, nova);
    TryToJoin(Cy, nova);
    Ask(Ada, LogicMessageAskForAllianceTeammate());
    const int64_t withdrawn = LastEntry(Bo).ID;
    Ask(Ada, LogicMessageCancelAskForAllianceTeammate());
    EXPECT_EQ(Bo.Expect<LogicMessageStreamEntryDeleted>().StreamEntryID, withdrawn);

    Ask(Ada, LogicMessageAskForAllianceTeammate());
    const LogicStreamEntry call = LastEntry(Bo);
    const auto join = RequestOf<LogicMessageJoinTeammateToCombat>(call.ID, static_cast<int32_t>(call.LongParam));
    // Ada has to try her own call before Bo answers it. After that the entry is gone, as Cy finds
    // out, and her refusal would prove nothing.
    EXPECT_EQ(Ask(Ada, join), kRefused);
    EXPECT_EQ(Ask(Bo, join), kDone);
    EXPECT_EQ(Ask(Cy, join), "TID_SERVER_ENTRY_GONE");
    EXPECT_EQ(Ada.Expect<LogicMessageStreamEntryDeleted>().StreamEntryID, call.ID);
    EXPECT_EQ(Ada.Expect<LogicMessageMatchmakingStatusUpdate>().Teammate.value().PlayerName, "Bo");

    Server.Advance(3s);
    const auto level = LogicLevel::Create(0, std::make_shared<LogicLevelListener>());
    // The level travels compressed, so it is unpacked and loaded into an empty one here, where the
    // teams can be compared.
    level->LoadFromFB(Compression::Decompress(Bo.Expect<LogicMessageLevelData>().m_levelBinaryCompressed));
    EXPECT_TRUE(level->TeamBased);
    EXPECT_EQ(level->GetParticipant(Ada.Id()).TeamID, level->GetParticipant(Bo.Id()).TeamID);
}

// Whether the one who joined his call cancels or drops while the match gathers, the caller is told who has gone.
TEST_F(ServerCorporations, ACallerIsToldWhenHisTeammateGoesBeforeTheBattle) {
    const int64_t nova = Found(Ada, "Nova", AllianceJoinType::OpenToAll);
    // Held by pointer so that the connection can be dropped in the middle of the test by
    // destroying the client.
    auto teammate = std::make_unique<ProtocolPlayer>(Server, Server.AddAccount("Dee", Progress::Veteran));
    TryToJoin(Bo, nova);
    TryToJoin(*teammate, nova);
    // Has the player join a new call of Ada's, then clears her inbox, so that told does not pick
    // up a status or a notice from the joining or from an earlier round.
    const auto answerTheCall = [&](ProtocolPlayer& player) {
        Ask(Ada, LogicMessageAskForAllianceTeammate());
        const LogicStreamEntry call = LastEntry(player);
        EXPECT_EQ(Ask<LogicMessageJoinTeammateToCombat>(player, call.ID, static_cast<int32_t>(call.LongParam)), kDone);
        Ada.Sync();
        Ada.Inbox.clear();
    };
    const auto told = [&] {
        // Passes over the updates that still show her in matchmaking and stops at the one that
        // ends it.
        while (Ada.Expect<LogicMessageMatchmakingStatusUpdate>().IsInMatchmaking) {
        }
        // Sent with the status.
        const auto info = Ada.Take<LogicMessageSimpleInfo>().value_or(LogicMessageSimpleInfo());
        EXPECT_EQ(info.TID, "TID_SERVER_TEAMMATE_LEFT");
        return info.Param;
    };

    answerTheCall(Bo);
    // In the test before, the battle is there after 3 seconds, so 1 second here and 2 seconds
    // below leave the match still gathering.
    Server.Advance(1s);
    Ask(Bo, LogicMessageCancelMatchmaking());
    EXPECT_EQ(told(), "Bo");

    answerTheCall(*teammate);
    Server.Advance(2s);
    // Ends Dee's connection without a cancel request, which is the other way for a teammate to go.
    teammate.reset();
    EXPECT_EQ(told(), "Dee");
    EXPECT_FALSE(Bo.Take<LogicMessageSimpleInfo>()) << "Only the one who was left behind is told";
}

} // namespace
