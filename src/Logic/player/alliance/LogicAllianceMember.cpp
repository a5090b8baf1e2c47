/*
 * Decides what each corporation role may do and loads a member from its save record. Actions on
 * another member compare the two roles, whereas general rights compare one role with a lowest
 * permitted rank through RanksAtLeast.
 */
#include "Logic/player/alliance/LogicAllianceMember.h"

#include "Logic/LogicConfig.h"
#include "Logic/math/LogicTime.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

/// A number that is no role, as a record may hold, reaches no rank.
bool RanksAtLeast(AllianceMemberRole role, AllianceMemberRole lowest) {
    // With Elder (2) as the lowest, CoLeader (1) passes and Member (3) fails. The first test stops
    // negative numbers, which would otherwise outrank the leader.
    return role >= AllianceMemberRole::Leader && role <= lowest;
}

} // namespace

bool LogicAllianceMember::CanPromote(AllianceMemberRole promoterRole, AllianceMemberRole targetRole) {
    // Nobody stands above Leader, so a leader cannot be promoted. A CoLeader (1) may promote an
    // Elder (2) but not another CoLeader, as the ranks must differ.
    return targetRole > AllianceMemberRole::Leader && promoterRole < targetRole;
}

bool LogicAllianceMember::CanDemote(AllianceMemberRole demoterRole, AllianceMemberRole targetRole) {
    // Member is the bottom rank and cannot be lowered further.
    return targetRole < AllianceMemberRole::Member && demoterRole < targetRole;
}

bool LogicAllianceMember::CanKick(AllianceMemberRole kickerRole, AllianceMemberRole targetRole) {
    return kickerRole < targetRole;
}

bool LogicAllianceMember::CanEditAllianceSettings(AllianceMemberRole role) {
    return RanksAtLeast(role, AllianceMemberRole::CoLeader);
}

bool LogicAllianceMember::CanSendAllianceMessages(AllianceMemberRole role) {
    return RanksAtLeast(role, AllianceMemberRole::CoLeader);
}

bool LogicAllianceMember::CanRespondToJoinRequests(AllianceMemberRole role) {
    return RanksAtLeast(role, AllianceMemberRole::Elder);
}

bool LogicAllianceMember::CanInvite(AllianceMemberRole role) {
    return RanksAtLeast(role, AllianceMemberRole::Elder);
}

void LogicAllianceMember::LoadFromFB(const LogicAllianceMemberSaveData& sd) {
    PlayerInfo = LoadOne<LogicPlayerInfo>(Required(sd.Player(), "Player"));
    Role = static_cast<AllianceMemberRole>(sd.Role());
    ActiveWithinInactivityTolerancePeriod = sd.ActiveWithinTolerancePeriod();
    LastLoginTs = sd.LastLoginTimestamp();
    // On the server, -1 is replaced by the present time, so the member counts as just seen;
    // elsewhere the -1 is kept.
    if (LogicConfig::IsServer && LastLoginTs == -1) {
        LastLoginTs = LogicTime::GetCurrentTimestamp();
    }
    m_leaderboardScoreContributed = sd.ScoreContributed();
    m_leaderboardSeasonContributed = sd.SeasonContributed();
}
