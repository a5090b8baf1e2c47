#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Logic/math/LogicTriangle.h"
#include "Logic/math/LogicVector2.h"
#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;

/// A battleship's hull as a set of triangles that follows the ship, so that weapons can aim at its nearest point.
class LogicTriangleBounds {
public:
    std::vector<LogicTriangle> Triangles;

    LogicTriangleBounds() = default;
    /// Every three corners make a triangle; what is left over is ignored.
    explicit LogicTriangleBounds(std::span<const LogicVector2> corners);

    void SetPositionAndHeadingAngle(LogicVector2 pos, int32_t headingAngleFP);
    LogicVector2 TransformPointToLocalSpace(LogicVector2 worldPoint) const;
    LogicVector2 TransformPointToWorldSpace(LogicVector2 localPoint) const;
    /// Both points are in world space.
    LogicVector2 ClosestPointTo(LogicVector2 p) const;

    void CalculateChecksum(int32_t& checksum) const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& debugger, int32_t objectID) const;
    flatbuffers::Offset<LogicTriangleBoundsSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& builder) const;
    void LoadFromFB(const LogicTriangleBoundsSaveData& record);

private:
    LogicVector2 m_pos;
    int32_t m_orientationFp = 0;
};
