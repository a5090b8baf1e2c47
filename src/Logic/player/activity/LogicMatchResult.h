#pragma once

#include <cstdint>
#include <vector>

#include "Logic/level/LogicLevelParticipant.h"
#include "Logic/save/SaveRecordsFwd.h"

/// One of a player's recent matches, with enough to list it and to ask for its replay.
class LogicMatchResult {
public:
    void LoadFromFB(const LogicMatchResultSaveData& sd);

    int64_t LevelID = 0;
    int32_t ReplayVersion = 0;
    int32_t Timestamp = 0;
    std::vector<LogicLevelParticipant> Participants;
    /// 0 is first place.
    int32_t FinalPosition = 0;
    int32_t InfluenceDiff = 0;
    int32_t LevelDataIdx = 0;
};
