#pragma once

#include <cstdint>

#include "Logic/math/LogicVector2.h"
#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;

/// The oriented box of a fighter or structure.
struct LogicOBB {
    LogicVector2 Center;
    /// Half the size along Right (x) and along Forward (y).
    LogicVector2 Extents;
    LogicVector2 Right;
    LogicVector2 Forward;

    bool operator==(const LogicOBB&) const = default;

    void SetPositionAndHeadingAngle(LogicVector2 pos, int32_t headingAngleFP);
    LogicVector2 ClosestPointTo(LogicVector2 p) const;

    void CalculateChecksum(int32_t& checksum) const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& debugger, int32_t objectId) const;
    flatbuffers::Offset<OBBSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& builder) const;
    void LoadFromFB(const OBBSaveData& record);
};
