/*
 * Loads, changes and stores one corporation, and keeps what each member's own record says about it
 * in step. A caller gets an object from Found, Find or Of, changes it through Add, Remove or
 * Record, and then calls Save, since no change here saves itself. Counts and scores are worked out
 * from the member list whenever they are needed. Save also writes the summary from which boards
 * and searches are answered, so it has to come before a broadcast that reports the place on the
 * board.
 */
#include "local_server/social/Corporation.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "Logic/LogicCallbacks.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/player/alliance/LogicAlliance.h"
#include "Logic/save/SaveRecordError.h"
#include "local_server/Refusal.h"
#include "local_server/Services.h"
#include "local_server/player/Renewal.h"

namespace {

constexpr int32_t kSeasonLength = 4 * Renewal::kWeek;

} // namespace

// Seasons are numbered from timestamp 0 by whole division, so every moment within the same four
// weeks gives one number: nine weeks after 0 is season 9 / 4 = 2.
int32_t Corporation::CurrentSeason() {
    return LogicTime::GetCurrentTimestamp() / kSeasonLength;
}

Corporation::Corporation(Services& services, std::unique_ptr<LogicAllianceSaveDataT> record)
    : Record(std::move(record)), m_services(&services) {
    // The exchange stamps the record with the current season and yields the one it was stored
    // with. If they differ, the scores belong to a past season and start again from 0. This
    // happens in memory on each load, until a Save keeps it.
    if (std::exchange(Record->Header->LeaderboardSeason, CurrentSeason()) != CurrentSeason()) {
        for (const auto& member : Record->Members) {
            member->ScoreContributed = 0;
        }
    }
}

int32_t Corporation::SeasonEnd() {
    return Renewal::NextAfter(LogicTime::GetCurrentTimestamp(), kSeasonLength);
}

Corporation Corporation::Found(Services& services, const std::string& name) {
    auto record = std::make_unique<LogicAllianceSaveDataT>();
    record->Header = std::make_unique<LogicAllianceHeaderSaveDataT>();
    // The store hands out the id. The badge is still null here, so it has to be set before Add,
    // which copies it through Brand.
    record->Header->AllianceId = services.store.AddAlliance();
    record->Header->AllianceName = name;
    return {services, std::move(record)};
}

std::optional<Corporation> Corporation::Find(Services& services, int64_t allianceId) {
    const Store::Bytes bytes = services.store.LoadAlliance(allianceId);
    if (bytes.empty()) {
        return std::nullopt;
    }
    return Corporation(services, UnpackRecord<LogicAllianceSaveDataT>(bytes));
}

Corporation Corporation::Of(Services& services, const Player& player) {
    std::optional<Corporation> corporation = Find(services, player.Record.AllianceId);
    RefuseUnless(corporation.has_value(), "TID_SERVER_NOT_IN_CORP");
    return std::move(*corporation);
}

// Find brings the scores to the current season first, so an old record is summarised with 0 and
// not with a past season's total. An id gets its SaveSummary even when there is nothing to
// summarise, and then with an empty one.
void Corporation::SummariseUnsummarised(Services& services) {
    for (const int64_t id : services.store.UnsummarisedAllianceIds()) {
        std::optional<Store::Summary> summary;
        try {
            if (const auto corporation = Find(services, id)) {
                summary = corporation->Summary();
            }
        } catch (const SaveRecordError& error) {
            // One damaged record is left off the lists; it must not keep the server from starting for everyone.
            LogicCallbacks::Instance->LogErrorFormat("Corporation {} cannot be ranked: {}", id, error.what());
        }
        services.store.SaveSummary(id, summary);
    }
}

bool Corporation::IsFull() const {
    return std::ssize(Record->Members) >= LogicAllianceHeader::GetMaxAllowedMembers();
}

int32_t Corporation::Score() const {
    int32_t score = 0;
    for (const auto& member : Record->Members) {
        score += member->ScoreContributed;
    }
    return score;
}

LogicAllianceHeader Corporation::Header() const {
    // The stored header's own count and score are not relied on: both are set anew from the member
    // list.
    auto header = FromRecord<LogicAllianceHeader>(*Record->Header);
    header.m_numMembers = static_cast<uint8_t>(Record->Members.size());
    header.m_leaderboardScore = Score();
    return header;
}

std::vector<int64_t> Corporation::MemberIds() const {
    std::vector<int64_t> ids;
    for (const auto& member : Record->Members) {
        ids.push_back(member->Player->Id);
    }
    return ids;
}

// The pointer leads into the record, so a change through it is kept by the next Save. It must not
// be used after that member is removed or the corporation object is gone.
Corporation::Member* Corporation::FindMember(int64_t playerId) const {
    const auto found = std::ranges::find(Record->Members, playerId, [](const auto& each) { return each->Player->Id; });
    return found != Record->Members.end() ? found->get() : nullptr;
}

std::vector<uint8_t> Corporation::Describe(int64_t readerId) const {
    // All that follows works on a copy, because cards, roles and the reader's view of the
    // invitations do not belong in the stored record.
    LogicAllianceSaveDataT record(*Record);
    std::erase_if(record.ServerPendingInvites, [readerId](int64_t invited) { return invited != readerId; });
    record.Header->NumMembers = static_cast<uint8_t>(record.Members.size());
    record.Header->LeaderboardScore = Score();
    // Throws for an index outside the table. SetTerms refuses such a tolerance before it can get
    // into a record.
    const int32_t tolerance = LogicAlliance::InactivityInSeconds.at(record.InactivityTolerance);
    for (const auto& member : record.Members) {
        const Player& player = m_services->players.Get(member->Player->Id);
        member->Player = ToRecord<LogicPlayerInfoSaveDataT>(player.Card());
        member->Role = player.Record.AllianceRole;
        member->ActiveWithinTolerancePeriod =
            m_services->sessions.IsOnline(player.Id) ||
            LogicTime::GetSecondsSinceTimestamp(member->LastLoginTimestamp) <= tolerance;
    }
    // Ascending by score, then influence, then rank. A lower role number is a higher rank, so the
    // sign is turned: between equals with roles 3 and 1, -3 sorts before -1 and the lower rank
    // comes first.
    std::ranges::stable_sort(record.Members, {}, [](const auto& member) {
        return std::tuple(member->ScoreContributed, member->Player->InfluenceScore, -member->Role);
    });
    return PackToBytes(record);
}

// Tests neither for room nor for an earlier membership, so callers do that first. The member keeps
// only the player's id, and an invitation is used up by joining. Brand comes last and marks the
// role and id set here as changed too.
void Corporation::Add(Player& player, AllianceMemberRole role) {
    Member& member = AppendRecord(Record->Members);
    member.Player = std::make_unique<LogicPlayerInfoSaveDataT>();
    member.Player->Id = player.Id;
    member.LastLoginTimestamp = LogicTime::GetCurrentTimestamp();
    std::erase(Record->ServerPendingInvites, player.Id);

    player.Record.AllianceId = Id();
    player.Record.AllianceRole = static_cast<int32_t>(role);
    player.Record.HasEverJoinedAlliance = true;
    Brand(player);
}

void Corporation::Remove(Player& player) {
    std::erase_if(Record->Members, [&](const auto& member) { return member->Player->Id == player.Id; });
    // An id of 0 means that the player is in no corporation.
    player.Record.AllianceId = 0;
    player.Record.AllianceName.clear();
    player.Record.AllianceRole = static_cast<int32_t>(AllianceMemberRole::Member);
    player.Record.Badge.reset();
    player.Record.LastAllianceStreamEntrySeen = 0;
    player.Changed |= PlayerSaveFields::AllianceInfo;
}

void Corporation::Brand(Player& player) const {
    player.Record.AllianceName = Name();
    // The player gets a badge of their own, not a share in this one. The header's badge must not
    // be null.
    player.Record.Badge = std::make_unique<LogicBadgeSaveDataT>(*Record->Header->Badge);
    player.Changed |= PlayerSaveFields::AllianceInfo;
}

Store::Summary Corporation::Summary() const {
    BinaryWriter header;
    Header().Package(header);
    return {.Season = Record->Header->LeaderboardSeason,
            .Score = Score(),
            .Name = Name(),
            .Region = Record->AllianceRegion,
            .Members = static_cast<int32_t>(Record->Members.size()),
            .MinInfluence = Record->MinInfluenceToJoin,
            .IsInviteOnly = Record->JoinType == static_cast<int8_t>(AllianceJoinType::InviteOnly),
            .Invites = Record->ServerPendingInvites,
            .Header = header.TakeBytes()};
}

void Corporation::Save() const {
    m_services->store.SaveAlliance(Id(), PackToBytes(*Record), Summary());
}

void Corporation::Broadcast(const LogicMessage& message) const {
    m_services->sessions.Send(MemberIds(), message);
}

void Corporation::BroadcastPresence() const {
    const auto isOnline = [this](int64_t playerId) { return m_services->sessions.IsOnline(playerId); };
    LogicMessageAllianceMembersOnline presence;
    presence.NumTotal = static_cast<uint8_t>(Record->Members.size());
    presence.NumOnline = static_cast<uint8_t>(std::ranges::count_if(MemberIds(), isOnline));
    // The message has only 16 bits for the score, so a total of 40000 goes out as 32767 and does
    // not wrap to a negative number.
    presence.LeaderboardScore = static_cast<int16_t>(std::min<int32_t>(Score(), std::numeric_limits<int16_t>::max()));
    // A corporation without a place is reported as -1.
    presence.PositionOnLeaderboards =
        static_cast<int16_t>(m_services->store.AlliancePlace(Id(), CurrentSeason()).value_or(-1));
    Broadcast(presence);
}
