/*
 * Handles what members do in their corporation's chat: lines, reactions, shared replays and calls
 * for a teammate. The posting methods first ask Allow, then check the request, then change the
 * stream, and call Spend last, so a refused post uses up no allowance. Calls are stream entries
 * too, and the player's previous call is withdrawn before a new one is posted. AnswerCall turns
 * such an entry into a match for two through the matchmaker. The allowances are kept in
 * m_busyUntil by player id.
 */
#include "local_server/social/Chat.h"

#include <algorithm>
#include <utility>

#include "Logic/Text.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "local_server/Refusal.h"
#include "local_server/Services.h"
#include "local_server/matches/Matchmaker.h"
#include "local_server/player/Profile.h"
#include "local_server/social/Corporation.h"
#include "local_server/social/Stream.h"

namespace {

/// A member may post this many entries at once, and one more each time this much time passes, so that a flood from
/// one of them does not keep the server from everybody else. It is timed by when each post came in, not by when the
/// server reached it.
constexpr int32_t kPostsAtOnce = 8;
constexpr std::chrono::seconds kTimePerPost{1};
/// A post may come in this much early, as when the one before it was held up on its way, or read late by a busy loop.
constexpr std::chrono::milliseconds kGrace{250};
/// Members whose allowance is whole again are forgotten once there are this many.
constexpr size_t kPostersRemembered = 1024;

// Stream entries of different kinds share one set of ids, so an id from a request has to be
// checked for its kind.
bool IsCall(const LogicStreamEntry& entry) {
    return entry.EntryType == StreamEntryType::RequestTeammate;
}

/// The mode that the player has selected, or else the first one that two can play together.
const LogicLevelData& LevelForPair(const Player& player) {
    const LogicLevelData& selected = Matchmaker::SelectedLevel(player);
    if (selected.SupportsTeammate) {
        return selected;
    }
    return OrRefuse(LogicDataTables::Instance->m_lstLevels.FindIf(
        [&](const LogicLevelData& level) { return level.SupportsTeammate && player.HasUnlockedMode(level); }));
}

} // namespace

// Only tests the allowance. The stored time is when it will be whole again, one second further off
// for each post. After 7 posts at once, 7 + 1 seconds is within 8.25 and the eighth passes; the
// ninth would need 9 and is refused until 0.75 seconds have gone by.
void Chat::Allow(int64_t playerId) const {
    const auto found = m_busyUntil.find(playerId);
    const LogicTime::DateTime now = m_services.requestArrival;
    RefuseUnless(
        found == m_busyUntil.end() || found->second + kTimePerPost - now <= kPostsAtOnce * kTimePerPost + kGrace,
        "TID_SERVER_CHAT_TOO_FAST");
}

void Chat::Spend(int64_t playerId) {
    const LogicTime::DateTime now = m_services.requestArrival;
    if (m_busyUntil.size() >= kPostersRemembered) {
        // A time that has passed counts the same as no entry, so nothing is lost by erasing it.
        // Posters who are still busy stay, even if that leaves more than the limit.
        std::erase_if(m_busyUntil, [now](const auto& poster) { return poster.second <= now; });
    }
    LogicTime::DateTime& busyUntil = m_busyUntil[playerId];
    // Starting from now at the earliest means that quiet time is not saved up: after an hour of
    // silence a member still has the same 8 posts. It also lifts a newly created entry to the
    // present.
    busyUntil = std::max(busyUntil, now) + kTimePerPost;
}

void Chat::Say(int64_t playerId, const LogicMessageSendAllianceChatLine& request) {
    Allow(playerId);
    Player& player = m_services.players.Get(playerId);
    const Corporation corporation = Corporation::Of(m_services, player);
    LogicStreamEntry entry = Stream::NewEntry(StreamEntryType::ChatLine, player);
    // Trimmed before the checks, so surrounding spaces do not count towards the length.
    entry.entryLine = TrimWhiteSpace(request.m_chatLine);
    RefuseUnless(!Profile::IsBlank(entry.entryLine) &&
                     Profile::IsFitText(entry.entryLine, LogicDataTables::Instance->Globals.MaxChatLineLength),
                 "TID_SERVER_BAD_TEXT");
    Stream(m_services, corporation).Post(std::move(entry));
    Spend(playerId);
}

void Chat::React(int64_t playerId, const LogicMessageSetChatReaction& request) {
    // Reactions draw on the same allowance as lines, and taking one back costs as much as giving
    // it.
    Allow(playerId);
    Player& player = m_services.players.Get(playerId);
    const Corporation corporation = Corporation::Of(m_services, player);
    Stream stream(m_services, corporation);
    // This is a copy, so the change reaches the stream only through Update.
    LogicStreamEntry entry = stream.Get(request.StreamEntryId);
    if (request.Reaction == LogicStreamEntry::INVALID_REACTION) {
        entry.Reactions.erase(player.Id);
    } else {
        // Stored by player id, so a new reaction replaces the player's earlier one.
        entry.Reactions[player.Id] = request.Reaction;
    }
    stream.Update(entry);
    Spend(playerId);
}

void Chat::ShareReplay(int64_t playerId, const LogicMessageShareReplay& request) {
    Allow(playerId);
    Player& player = m_services.players.Get(playerId);
    const Corporation corporation = Corporation::Of(m_services, player);
    // A player can share only matches from their own recent list, not just any id.
    RefuseUnless(std::ranges::count(player.Record.RecentMatches, request.SSID, &LogicMatchResultSaveDataT::LevelID) >
                 0);
    RefuseUnless(Profile::IsFitText(request.ShareMsg, LogicDataTables::Instance->Globals.MaxAllianceMessageLength),
                 "TID_SERVER_BAD_TEXT");
    LogicStreamEntry entry = Stream::NewEntry(StreamEntryType::AllianceShareReplay, player);
    entry.entryLine = request.ShareMsg;
    // The meaning of this field depends on the kind of entry: here the match to replay, in a call
    // the level to play.
    entry.LongParam = request.SSID;
    Stream(m_services, corporation).Post(std::move(entry));
    Spend(playerId);
}

void Chat::MarkSeen(Player& player, const LogicMessageSetChatIdSeen& request) {
    if (player.Record.AllianceId != 0) {
        // The mark only moves forward, so a request with an older id cannot make read entries
        // unread.
        player.Record.LastAllianceStreamEntrySeen = std::max(player.Record.LastAllianceStreamEntrySeen, request.ChatId);
        player.Changed |= PlayerSaveFields::AllianceInfo;
    }
}

void Chat::CallForTeammate(int64_t playerId, const LogicMessageAskForAllianceTeammate&) {
    Allow(playerId);
    Player& player = m_services.players.Get(playerId);
    const Corporation corporation = Corporation::Of(m_services, player);
    RefuseUnless(m_matchmaker.IsAvailable(player));
    // Leaves the player with one open call at most in this corporation, so an older one cannot be
    // answered as well.
    WithdrawCall(player);
    LogicStreamEntry entry = Stream::NewEntry(StreamEntryType::RequestTeammate, player);
    // The level is fixed when the call is made. AnswerCall reads it from the entry, so a later
    // change of the caller's selection has no effect.
    entry.LongParam = LevelForPair(player).DataIndex();
    entry.IntParam = player.Zone();
    Stream(m_services, corporation).Post(std::move(entry));
    Spend(playerId);
}

void Chat::AnswerCall(Player& player, const LogicMessageJoinTeammateToCombat& request) {
    const Corporation corporation = Corporation::Of(m_services, player);
    const LogicStreamEntry call = Stream(m_services, corporation).Get(request.StreamEntryID);
    // The id may name an entry of another kind, and players cannot answer their own call.
    RefuseUnless(IsCall(call) && call.sender->PlayerID != player.Id);
    const Player& caller = m_services.players.Get(call.sender->PlayerID);
    // The caller was available when posting, but may since have gone offline or into a match, so
    // both are checked now.
    RefuseUnless(m_matchmaker.IsAvailable(player) && m_matchmaker.IsAvailable(caller) &&
                 m_services.sessions.IsOnline(caller.Id));
    WithdrawCall(caller);
    // The one who answers may have a call open too, which must not remain once the match is
    // arranged.
    WithdrawCall(player);
    // The call was copied out of the stream, so its level can still be read after the entry is
    // deleted.
    m_matchmaker.Enqueue({caller.Id, player.Id}, LogicDataTables::Instance->m_lstLevels[call.LongParam], false);
}

void Chat::WithdrawCall(const Player& player) {
    const std::vector<Store::StreamRow> calls =
        m_services.store.LoadStreamEntriesFrom(player.Id, static_cast<int32_t>(StreamEntryType::RequestTeammate));
    // Spares the lookup of the corporation when there is nothing to withdraw.
    if (calls.empty()) {
        return;
    }
    if (const auto corporation = Corporation::Find(m_services, player.Record.AllianceId)) {
        Stream stream(m_services, *corporation);
        for (const Store::StreamRow& call : calls) {
            // The rows are found by player, so they may include a call in another corporation,
            // which this stream does not hold.
            if (call.AllianceId == corporation->Id()) {
                stream.Delete(call.Id);
            }
        }
    }
}

void Chat::WithdrawAllCalls() {
    for (const Store::StreamRow& call :
         m_services.store.LoadStreamEntriesOfKind(static_cast<int32_t>(StreamEntryType::RequestTeammate))) {
        // The calls can belong to different corporations, so each is looked up by its row; a call
        // whose corporation is not found is passed over.
        if (const auto corporation = Corporation::Find(m_services, call.AllianceId)) {
            Stream(m_services, *corporation).Delete(call.Id);
        }
    }
}
