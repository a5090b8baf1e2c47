#pragma once

#include <cstdint>
#include <string>

#include "Logic/data/LogicBadge.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/save/SaveRecordsFwd.h"

/// The summary of a corporation that searches, leaderboards and the requests to found or edit one carry.
class LogicAllianceHeader {
public:
    static int32_t GetMaxAllowedMembers();

    void LoadFromFB(const LogicAllianceHeaderSaveData& sd);

    void Fields(auto& stream) {
        stream(m_allianceId, m_allianceName, m_numMembers, m_leaderboardScore, m_leaderboardSeason, m_badge);
    }
    void Package(BinaryWriter& writer) const { writer(*this); }
    void Unpackage(BinaryReader& reader) { reader(*this); }

    int64_t m_allianceId = 0;
    std::string m_allianceName;
    uint8_t m_numMembers = 0;
    int32_t m_leaderboardScore = 0;
    int32_t m_leaderboardSeason = 0;
    LogicBadge m_badge = LogicBadge::GetDefaultBadge();
};
