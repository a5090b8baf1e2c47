/*
 * Carries out everything that changes who is in a corporation, in what role and on what terms. A
 * request loads the corporation afresh, refuses what is not allowed, and then changes, saves and
 * announces. Every way in ends in Admit and every way out in Dismiss, so the member list, the
 * players' records and the presence stay in step there. Roles live in the players' records alone,
 * while the list of members and invitations lives in the corporation's, which has to be saved
 * after a change. Notable events are also posted to the corporation's stream.
 */
#include "local_server/social/Membership.h"

#include <algorithm>
#include <string>

#include "Logic/Text.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/player/alliance/LogicAlliance.h"
#include "local_server/Refusal.h"
#include "local_server/Services.h"
#include "local_server/player/Profile.h"
#include "local_server/social/Chat.h"
#include "local_server/social/Corporation.h"
#include "local_server/social/Stream.h"

namespace {

using Role = AllianceMemberRole;

constexpr const char* kRoleTooLow = "TID_SERVER_ROLE_TOO_LOW";
constexpr int32_t kHour = 3600;
/// How long after asking a player whose request was declined must wait to ask that corporation again, so that its
/// officers are not asked over and over.
constexpr int32_t kAskAgainAfterDecline = 24 * kHour;

/// What a leader can set, from either of the two requests.
struct Terms {
    LogicBadge Badge;
    std::string Description;
    AllianceJoinType JoinType;
    int32_t Region;
    int32_t MinInfluence;
    // Used as an index into LogicAlliance::InactivityInSeconds when the corporation is described.
    InactivityToleranceType Tolerance;
};

// Two icons are looked up in one table and two colours in another, and a single missing one makes
// the badge unfit.
bool Exists(const LogicBadge& badge) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    return tables.m_lstBadgeIconData.Find(badge.SymbolIdx) && tables.m_lstBadgeIconData.Find(badge.BorderIdx) &&
           tables.m_lstBadgeColorData.Find(badge.Color1Idx) && tables.m_lstBadgeColorData.Find(badge.Color2Idx);
}

// Every check stands before the first write, so refused terms leave the record as it was. Saving
// is left to the caller: Edit does it directly, Create through Admit.
void SetTerms(Corporation& corporation, const Terms& terms) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    RefuseUnless(Profile::IsFitText(terms.Description, tables.Globals.MaxAllianceDescriptionLength),
                 "TID_SERVER_BAD_TEXT");
    // A negative tolerance becomes a huge number as size_t, so the one comparison refuses values
    // beyond either end of the table.
    RefuseUnless(Exists(terms.Badge) && tables.m_lstRegions.Find(terms.Region) && terms.MinInfluence >= 0 &&
                 terms.JoinType >= AllianceJoinType::OpenToAll && terms.JoinType <= AllianceJoinType::InviteOnly &&
                 static_cast<size_t>(terms.Tolerance) < LogicAlliance::InactivityInSeconds.size());

    LogicAllianceSaveDataT& record = *corporation.Record;
    record.Header->Badge = ToRecord<LogicBadgeSaveDataT>(terms.Badge);
    record.Description = terms.Description;
    record.JoinType = static_cast<int8_t>(terms.JoinType);
    record.AllianceRegion = terms.Region;
    record.MinInfluenceToJoin = terms.MinInfluence;
    record.InactivityTolerance = static_cast<int8_t>(terms.Tolerance);
}

void RequireCorporationsUnlocked(const Player& player) {
    const int32_t level = LogicDataTables::Instance->Globals.AlliancesUnlockLevel;
    RefuseUnless(LogicHumanPlayer::GetOneBasedXPLevel(player.Record.Xp) >= level);
}

// The type is tested along with the state, because IntParam holds a JoinRequestState only in a
// join request.
bool IsOpenJoinRequest(const LogicStreamEntry& entry) {
    return entry.EntryType == StreamEntryType::AllianceRequestJoin &&
           entry.IntParam == static_cast<int32_t>(JoinRequestState::Open);
}

// Changes the player's record only. The corporation's record holds no role that counts, so it need
// not be saved for this.
void SetRole(Player& player, Role role) {
    player.Record.AllianceRole = static_cast<int32_t>(role);
    player.Changed |= PlayerSaveFields::AllianceInfo;
}

} // namespace

void Membership::OnLoggedIn(const Player& player) {
    if (const auto corporation = Corporation::Find(m_services, player.Record.AllianceId)) {
        // Relies on the rule that a player whose record names a corporation is on its member list.
        // Corporation::Add and Remove keep both sides together.
        corporation->FindMember(player.Id)->LastLoginTimestamp = LogicTime::GetCurrentTimestamp();
        corporation->Save();
        Stream(m_services, *corporation).SendBacklog(player.Id);
        corporation->BroadcastPresence();
    }
}

// Nothing in the corporation's record changes here, so it is not saved; the others only learn the
// new number online.
void Membership::OnLoggedOut(const Player& player) {
    if (const auto corporation = Corporation::Find(m_services, player.Record.AllianceId)) {
        m_chat.WithdrawCall(player);
        corporation->BroadcastPresence();
    }
}

// Only gains count: with a score of 100, an influence of 30 makes it 130 and one of -20 leaves it
// at 100. The save comes before the broadcast, which reads the place on the board from the store.
void Membership::AddScore(const Player& player, int32_t influence) {
    if (const auto corporation = Corporation::Find(m_services, player.Record.AllianceId);
        corporation && influence > 0) {
        corporation->FindMember(player.Id)->ScoreContributed += influence;
        corporation->Save();
        corporation->BroadcastPresence();
    }
}

void Membership::Create(Player& player, const LogicMessageCreateAlliance& request) {
    const LogicGlobals& globals = LogicDataTables::Instance->Globals;
    RequireCorporationsUnlocked(player);
    RefuseUnless(player.Record.AllianceId == 0);
    // Trimmed before it is measured, so that blanks at the ends cannot make up the shortest
    // allowed length.
    const std::string name(TrimWhiteSpace(request.AllianceToCreate.m_allianceName));
    RefuseUnless(Profile::IsFitName(name, globals.MaxAllianceNameLength) &&
                     Text16::Length(name) >= static_cast<size_t>(globals.MinAllianceNameLength),
                 "TID_SERVER_BAD_NAME");
    player.PayCredits(globals.CorporationCreationCost);

    Corporation corporation = Corporation::Found(m_services, name);
    // The terms have to be set before Admit, because that copies the badge to the founder, and a
    // newly founded corporation has none. Admit also does the first save.
    SetTerms(corporation, {request.AllianceToCreate.m_badge, request.Description, request.JoinType, request.Region,
                           request.MinInfluence, request.InactivityTolerance});
    Admit(corporation, player, Role::Leader);
}

void Membership::Edit(Player& player, const LogicMessageEditAlliance& request) {
    Corporation corporation = Corporation::Of(m_services, player);
    RefuseUnless(LogicAllianceMember::CanEditAllianceSettings(player.Role()), kRoleTooLow);
    // A request without a description keeps the present one. The corporation's name is not among
    // the terms and stays as it is.
    SetTerms(corporation,
             {request.AllianceEditInfo.m_badge, request.NewDescription.value_or(corporation.Record->Description),
              request.NewJoinType, request.Region, request.MinInfluence, request.InactivityTolerance});
    corporation.Save();
    // Each member's record carries its own copy of the badge, which would go on showing the old
    // one without this. It includes members who are offline.
    for (const int64_t memberId : corporation.MemberIds()) {
        corporation.Brand(m_services.players.Get(memberId));
    }
    Stream(m_services, corporation).Post(Stream::NewEntry(StreamEntryType::AllianceSettingsChanged, player));
}

// The usual obstacles are answered with a notice of their own. Being a member already and a lack
// of room are tested before the invitation, so an invited player cannot enter a full corporation
// either.
void Membership::Join(Player& player, const LogicMessageJoinAlliance& request) {
    const auto answer = [&](SimpleInfoType type) { m_services.sessions.Inform(player.Id, type); };
    RequireCorporationsUnlocked(player);
    std::optional<Corporation> corporation = Corporation::Find(m_services, request.AllianceId);
    if (!corporation) {
        return answer(SimpleInfoType::CannotJoinAlliance_InternalServerError);
    }
    if (corporation->FindMember(player.Id)) {
        return answer(SimpleInfoType::CannotJoinAlliance_AlreadyInTheAlliance);
    }
    if (corporation->IsFull()) {
        return answer(SimpleInfoType::CannotJoinAlliance_Full);
    }

    const LogicAllianceSaveDataT& terms = *corporation->Record;
    // An invitation stands above the terms: who has one needs neither the influence nor an
    // officer's consent, and may enter even where the type is invite-only.
    if (std::ranges::count(terms.ServerPendingInvites, player.Id) == 0) {
        const auto joinType = static_cast<AllianceJoinType>(terms.JoinType);
        if (joinType == AllianceJoinType::InviteOnly) {
            return answer(SimpleInfoType::CannotJoinAlliance_AllianceIsInviteOnly);
        }
        RefuseUnless(player.Influence() >= terms.MinInfluenceToJoin, "TID_SERVER_NEEDS_INFLUENCE",
                     std::to_string(terms.MinInfluenceToJoin));
        // Tested after the influence, so a player below the minimum cannot even apply. Applying
        // does not touch the corporation they are in now.
        if (joinType == AllianceJoinType::ApplyToJoin) {
            PostJoinRequest(*corporation, player);
            return answer(SimpleInfoType::AllianceJoinRequestSent);
        }
    }
    // The old corporation is left only once nothing can stop the entry any more. It is a different
    // one from the target, whose members were turned back above, so Quit does not make the copy
    // loaded here out of date.
    if (player.Record.AllianceId != 0) {
        Quit(player);
    }
    Admit(*corporation, player, Role::Member);
}

// The player must be in no corporation by now: Corporation::Add overwrites the id in their record
// without taking them off another member list. Room must have been tested as well.
void Membership::Admit(Corporation& corporation, Player& player, Role role) {
    Stream stream(m_services, corporation);
    // Done for every way in, so that no officer elsewhere can still accept a request and pull the
    // player out of the corporation just joined.
    CloseJoinRequests(player);
    corporation.Add(player, role);
    corporation.Save();

    m_services.players.Publish(player);
    // Only its founder comes in as the leader, and is told what they have made rather than that they joined it.
    if (role == Role::Leader) {
        m_services.sessions.Tell(player.Id, "TID_SERVER_CORP_CREATED", corporation.Name());
    } else {
        m_services.sessions.Inform(player.Id, SimpleInfoType::AllianceJoined, corporation.Name());
    }
    // Sent before the line about their coming is posted, so that line is not yet part of the
    // backlog.
    stream.SendBacklog(player.Id);
    PostComingOrGoing(corporation, player, StreamEntryType::AllianceJoin);
    corporation.BroadcastPresence();
}

/// One that is open is enough, and one that was declined stands for a while.
void Membership::PostJoinRequest(const Corporation& corporation, const Player& player) {
    Stream stream(m_services, corporation);
    const std::vector<LogicStreamEntry> requests = stream.EntriesFrom(player, StreamEntryType::AllianceRequestJoin);
    if (std::ranges::any_of(requests, IsOpenJoinRequest)) {
        return;
    }
    // The last entry is taken as the latest request, and only a declined one makes the player
    // wait. After one that met a full corporation they may ask again at once.
    if (!requests.empty() && requests.back().IntParam == static_cast<int32_t>(JoinRequestState::Rejected)) {
        // Counted from the asking, not from the answer. The hours are rounded up: asked 19800
        // seconds ago, 66600 remain, and (66600 + 3599) / 3600 gives 19, where plain division
        // would say 18. At exactly 0 the request goes through.
        const int32_t wait = requests.back().Timestamp + kAskAgainAfterDecline - LogicTime::GetCurrentTimestamp();
        RefuseUnless(wait <= 0, "TID_SERVER_JOIN_DECLINED_WAIT", std::to_string((wait + kHour - 1) / kHour));
    }
    LogicStreamEntry entry = Stream::NewEntry(StreamEntryType::AllianceRequestJoin, player);
    entry.IntParam = static_cast<int32_t>(JoinRequestState::Open);
    stream.Post(std::move(entry));
}

// Looks through the player's requests in all corporations. One that was already answered keeps its
// state, and one whose corporation no longer exists is passed over.
void Membership::CloseJoinRequests(const Player& player) {
    for (const Store::StreamRow& row : m_services.store.LoadStreamEntriesFrom(
             player.Id, static_cast<int32_t>(StreamEntryType::AllianceRequestJoin))) {
        LogicStreamEntry entry = Stream::Read(row.Entry);
        if (const auto corporation = Corporation::Find(m_services, row.AllianceId);
            corporation && IsOpenJoinRequest(entry)) {
            entry.IntParam = static_cast<int32_t>(JoinRequestState::JoinedAnother);
            Stream(m_services, *corporation).Update(entry);
        }
    }
}

void Membership::AnswerJoinRequest(Player& player, const LogicMessageRespondToAllianceJoinRequest& request) {
    Corporation corporation = Corporation::Of(m_services, player);
    RefuseUnless(LogicAllianceMember::CanRespondToJoinRequests(player.Role()), kRoleTooLow);
    Stream stream(m_services, corporation);
    LogicStreamEntry entry = stream.Get(request.RequestID);
    // A request is answered once. If two officers respond, the second is refused, as is an answer
    // to one that was closed because the player joined elsewhere.
    RefuseUnless(IsOpenJoinRequest(entry));

    JoinRequestState state = JoinRequestState::Rejected;
    if (request.Response) {
        // Lack of room matters only to a yes; a no is recorded as a rejection even when the
        // corporation is full.
        state = corporation.IsFull() ? JoinRequestState::AllianceFull : JoinRequestState::Accepted;
    }
    entry.IntParam = static_cast<int32_t>(state);
    entry.StringParam = player.Record.Name;
    // Has to happen before Admit, whose CloseJoinRequests marks every request still open as
    // JoinedAnother. Stored as accepted by then, this one is left alone.
    stream.Update(entry);

    const int64_t applicantId = entry.sender->PlayerID;
    if (state == JoinRequestState::Rejected) {
        m_services.sessions.Tell(applicantId, "TID_SERVER_JOIN_DECLINED", corporation.Name());
    } else if (state == JoinRequestState::AllianceFull) {
        m_services.sessions.Inform(applicantId, SimpleInfoType::CannotJoinAlliance_Full);
    } else {
        Player& applicant = m_services.players.Get(applicantId);
        // The applicant may have joined another corporation's list before asking here, and leaves
        // it only now that they are accepted.
        if (applicant.Record.AllianceId != 0) {
            Quit(applicant);
        }
        Admit(corporation, applicant, Role::Member);
    }
}

void Membership::Leave(Player& player, const LogicMessageLeaveAlliance&) {
    // Refuses a player who is in no corporation, so the notice below goes only to one who has
    // really left.
    Quit(player);
    m_services.sessions.Inform(player.Id, SimpleInfoType::AllianceLeft);
}

void Membership::Quit(Player& player) {
    Corporation corporation = Corporation::Of(m_services, player);
    // Read before Dismiss, which sets the role back to an ordinary member's; afterwards the leader
    // could no longer be told apart.
    const bool wasLeader = player.Role() == Role::Leader;
    Dismiss(corporation, player);
    // With the last member gone there is nobody to lead it or to read its stream, so it is deleted
    // and neither of the steps below is taken. AppointSuccessor depends on this, as it needs at
    // least one member.
    if (corporation.MemberIds().empty()) {
        m_services.store.DeleteAlliance(corporation.Id());
        return;
    }
    // A leader hands over before going, so that the stream names them while they are still there.
    if (wasLeader) {
        AppointSuccessor(corporation, player);
    }
    PostComingOrGoing(corporation, player, StreamEntryType::AllianceLeft);
}

/// A player's latest coming or going takes the place of those before it, so that one who joins and leaves again and
/// again holds one entry of the stream, and pushes none of its lines out.
void Membership::PostComingOrGoing(const Corporation& corporation, const Player& player, StreamEntryType type) {
    Stream stream(m_services, corporation);
    // The old entries go before the new one is posted, or it would be deleted with them. Entries
    // about a kick are of another type and stay.
    for (const StreamEntryType earlier : {StreamEntryType::AllianceJoin, StreamEntryType::AllianceLeft}) {
        for (const LogicStreamEntry& entry : stream.EntriesFrom(player, earlier)) {
            stream.Delete(entry.ID);
        }
    }
    stream.Post(Stream::NewEntry(type, player));
}

/// The client empties its chat when it sees itself in no corporation, so that update goes out at once.
void Membership::Dismiss(Corporation& corporation, Player& player) {
    // The call is withdrawn while the player's record still names the corporation, since Remove
    // sets that id to 0. The presence goes out last, so that it counts the members who are left.
    m_chat.WithdrawCall(player);
    corporation.Remove(player);
    corporation.Save();
    m_services.players.Publish(player);
    corporation.BroadcastPresence();
}

/// The highest in rank, and among equals the longest in the corporation.
void Membership::AppointSuccessor(const Corporation& corporation, const Player& formerLeader) {
    const auto roleOf = [this](int64_t playerId) { return m_services.players.Get(playerId).Role(); };
    // A lower role number is a higher rank, so the smallest wins, and of equals the first in the
    // list is taken: with roles 2, 1 and 1 it is the second member. The former leader is off the
    // list already and cannot be chosen.
    Player& successor = m_services.players.Get(std::ranges::min(corporation.MemberIds(), {}, roleOf));
    SetRole(successor, Role::Leader);
    m_services.sessions.Tell(successor.Id, "TID_SERVER_YOU_LEAD", corporation.Name());
    Stream(m_services, corporation)
        .Post(Stream::NewEntry(StreamEntryType::AllianceMemberPromoted, successor, formerLeader.Record.Name));
}

void Membership::Invite(Player& player, const LogicMessageSendAllianceInvite& request) {
    const Corporation corporation = Corporation::Of(m_services, player);
    RefuseUnless(LogicAllianceMember::CanInvite(player.Role()), kRoleTooLow);
    const Player& guest = OrRefuse(m_services.players.Find(request.InvitedPlayerId));
    // Only a player without a corporation can be invited. Whether there is room is not asked here
    // but when they join.
    RefuseUnless(guest.Record.AllianceId == 0);

    std::vector<int64_t>& invites = corporation.Record->ServerPendingInvites;
    // Taken out before it is added, so that a player stands in the list once however often they
    // are invited, and moves to its end: with 7 and 9 waiting, inviting 7 again gives 9, 7.
    std::erase(invites, guest.Id);
    invites.push_back(guest.Id);
    corporation.Save();
    m_services.sessions.Tell(player.Id, "TID_SERVER_INVITE_SENT", guest.Record.Name);
    m_services.sessions.Tell(guest.Id, "TID_SERVER_INVITED", corporation.Name());
}

void Membership::ChangeRole(Player& player, const LogicMessagePromoteOrDemoteAllianceMember& request) {
    const Corporation corporation = Corporation::Of(m_services, player);
    Player& target = FellowMember(corporation, request.TargetPlayerId);
    // Promoting and demoting have separate rules, each weighing the role of the one who asks
    // against the target's.
    const auto isAllowed = request.Promote ? LogicAllianceMember::CanPromote : LogicAllianceMember::CanDemote;
    RefuseUnless(isAllowed(player.Role(), target.Role()), kRoleTooLow);

    // One step at a time, and upwards means a smaller number: promoting turns 2 into 1, demoting
    // turns 2 into 3. The sum has no limits of its own, so the check above has to come first.
    SetRole(target, static_cast<Role>(target.Record.AllianceRole + (request.Promote ? -1 : 1)));
    // There is one leader at a time. Whoever promotes another to leader gives up the post and
    // becomes a co-leader.
    if (target.Role() == Role::Leader) {
        SetRole(player, Role::CoLeader);
    }
    const auto type =
        request.Promote ? StreamEntryType::AllianceMemberPromoted : StreamEntryType::AllianceMemberDemoted;
    m_services.sessions.Tell(player.Id, request.Promote ? "TID_SERVER_PROMOTED" : "TID_SERVER_DEMOTED",
                             target.Record.Name);
    Stream(m_services, corporation).Post(Stream::NewEntry(type, target, player.Record.Name));
}

void Membership::Kick(Player& player, const LogicMessageKickAllianceMember& request) {
    Corporation corporation = Corporation::Of(m_services, player);
    Player& target = FellowMember(corporation, request.TargetPlayerId);
    RefuseUnless(LogicAllianceMember::CanKick(player.Role(), target.Role()), kRoleTooLow);

    // The target's name can still be read after this, because removal clears only what their
    // record says about the corporation.
    Dismiss(corporation, target);
    m_services.sessions.Tell(player.Id, "TID_SERVER_KICKED", target.Record.Name);
    m_services.sessions.Tell(target.Id, "TID_SERVER_YOU_WERE_KICKED", corporation.Name());
    Stream(m_services, corporation)
        .Post(Stream::NewEntry(StreamEntryType::AllianceMemberKicked, target, player.Record.Name));
}

// The corporation's own member list decides, so officers can act only on players of the
// corporation they are in.
Player& Membership::FellowMember(const Corporation& corporation, int64_t playerId) {
    RefuseUnless(corporation.FindMember(playerId) != nullptr);
    return m_services.players.Get(playerId);
}
