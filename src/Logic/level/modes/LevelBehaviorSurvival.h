#pragma once

#include <cstdint>

#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicLevel;

/// Ends the match once no battleship is left. It has no state: being present is all there is to it.
class LevelBehaviorSurvival {
public:
    void Tick(LogicLevel& level) const;

    void CalculateChecksum(int32_t& /*checksum*/) const {}
    void CalculateChecksumDebugInfo(ChecksumDebugger& /*h*/) const {}
    flatbuffers::Offset<LogicBehaviorSurvivalSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicBehaviorSurvivalSaveData& /*record*/) {}
};
