#pragma once

#include <cstdint>
#include <utility>

#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicLevel;

/// Each of two teams has a base. When one is gone, or at the time limit, the team with the healthier base wins.
class LevelBehaviorBaseAssault {
public:
    int32_t team0BaseId = 0;
    int32_t team1BaseId = 0;

    void Tick(LogicLevel& level) const;
    void OnLevelTimeLimitReached(LogicLevel& level) const;
    /// The hit points of team 0's and team 1's base; 0 for a base that is gone.
    std::pair<int32_t, int32_t> GetBaseHealths(const LogicLevel& level) const;
    static void ProcessFinalScores(LogicLevel& level, std::pair<int32_t, int32_t> scores);

    void CalculateChecksum(int32_t& checksum) const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h) const;
    flatbuffers::Offset<LogicBehaviorAssaultSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicBehaviorAssaultSaveData& record);
};
