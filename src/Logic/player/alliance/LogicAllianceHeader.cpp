/*
 * Loads a corporation's summary from a save record and reads the member limit from the global
 * settings, so the data tables must be loaded before the limit is asked for.
 */
#include "Logic/player/alliance/LogicAllianceHeader.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/save/FlatBufferHelper.h"

int32_t LogicAllianceHeader::GetMaxAllowedMembers() {
    return LogicDataTables::Instance->Globals.MaxAllianceMembers;
}

void LogicAllianceHeader::LoadFromFB(const LogicAllianceHeaderSaveData& sd) {
    m_allianceName = LoadString(sd.AllianceName());
    m_allianceId = sd.AllianceId();
    m_numMembers = sd.NumMembers();
    m_leaderboardScore = sd.LeaderboardScore();
    m_leaderboardSeason = sd.LeaderboardSeason();
    // Without a stored badge the present one stays, which in a new header is the default.
    if (sd.Badge()) {
        m_badge.LoadFromFB(*sd.Badge());
    }
}
