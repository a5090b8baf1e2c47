#pragma once

#include <cstdint>

#include "Logic/data/LogicPlayerInfo.h"
#include "Logic/player/PlayerEnums.h"
#include "Logic/save/SaveRecordsFwd.h"

/// A member of a corporation, and the rules of what each role may do.
class LogicAllianceMember {
public:
    using AllianceMemberRole = ::AllianceMemberRole;

    static bool CanPromote(AllianceMemberRole promoterRole, AllianceMemberRole targetRole);
    static bool CanDemote(AllianceMemberRole demoterRole, AllianceMemberRole targetRole);
    static bool CanKick(AllianceMemberRole kickerRole, AllianceMemberRole targetRole);
    static bool CanEditAllianceSettings(AllianceMemberRole role);
    static bool CanSendAllianceMessages(AllianceMemberRole role);
    static bool CanRespondToJoinRequests(AllianceMemberRole role);
    static bool CanInvite(AllianceMemberRole role);

    void LoadFromFB(const LogicAllianceMemberSaveData& sd);

    /// Members are the same when they are the same player.
    bool Equals(const LogicAllianceMember& other) const { return PlayerInfo.Equals(other.PlayerInfo); }
    int32_t GetHashCode() const { return PlayerInfo.GetHashCode(); }

    LogicPlayerInfo PlayerInfo;
    AllianceMemberRole Role = AllianceMemberRole::Leader;
    /// -1 when it is not known.
    int32_t LastLoginTs = 0;
    bool ActiveWithinInactivityTolerancePeriod = true;
    int32_t m_leaderboardScoreContributed = 0;
    int32_t m_leaderboardSeasonContributed = 0;
};
