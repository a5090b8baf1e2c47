#pragma once

#include <cstdint>

#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicLevel;

/// Two teams capture sectors. The better average wins at the time limit, which a team that holds them all brings
/// forward.
class LevelBehaviorSectorCapture {
public:
    /// The average capture progress of each team, in thousandths of a percent.
    int32_t Team0ScoreFP = 0;
    int32_t Team1ScoreFP = 0;

    void Tick(LogicLevel& lvl);
    void UpdateScore(LogicLevel& lvl);
    void OnLevelTimeLimitReached(LogicLevel& lvl);

    void CalculateChecksum(int32_t& checksum) const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h) const;
    flatbuffers::Offset<LogicBehaviorSectorCaptureSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicBehaviorSectorCaptureSaveData& record);
};
