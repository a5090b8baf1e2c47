#pragma once

#include <cstdint>

#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicSector;

/// How far each of the two teams has got with capturing a sector. Progress never decreases.
class LogicSectorCapture {
public:
    /// A hundred percent, in thousandths.
    static constexpr int32_t kFullyCaptured = 100000;

    int32_t percentCaptureTeam0 = 0;
    int32_t percentCaptureTeam1 = 0;
    int32_t CaptureIncreasePerTickFp = 0;

    void Tick(const LogicSector& sector);
    bool IsFullyCapturedByTeam(int32_t teamId) const;
    void AddToTeamScoreForThisTick(int32_t teamId);

    void CalculateChecksum(int32_t& checksum, int32_t sectorNumber) const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t sectorNumber) const;
    flatbuffers::Offset<LogicSectorCaptureSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicSectorCaptureSaveData& record);
};
