/*
 * Refreshes a corporation from a save record. Members and invites are replaced each time, but a
 * record without a header or description leaves the earlier one standing, so loading into a used
 * object can mix old and new.
 */
#include "Logic/player/alliance/LogicAlliance.h"

#include "Logic/save/FlatBufferHelper.h"

void LogicAlliance::LoadFromFB(const LogicAllianceSaveData& sd) {
    if (sd.Header()) {
        m_header = LoadOne<LogicAllianceHeader>(*sd.Header());
    }
    m_lstMembers = LoadAll<LogicAllianceMember>(sd.Members());
    Server_PendingInvites = LoadVector(sd.ServerPendingInvites());
    if (sd.Description()) {
        m_description = sd.Description()->str();
    }
    JoinType = static_cast<AllianceJoinType>(sd.JoinType());
    InactivityTolerance = static_cast<InactivityToleranceType>(sd.InactivityTolerance());
    AllianceRegion = sd.AllianceRegion();
    MinInfluenceToJoin = sd.MinInfluenceToJoin();
}
