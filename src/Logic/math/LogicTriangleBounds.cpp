/*
 * Keeps a hull's triangles in local space and moves only its position and heading, so following
 * the ship never touches the corners. A query takes the world point into local space, asks the
 * triangles there and brings the answer back; rotation and shift keep distances, so the comparison
 * holds in both spaces, apart from rounding. Saving flattens the triangles into coordinate lists,
 * and loading groups them again through the same helper as the constructor.
 */
#include "Logic/math/LogicTriangleBounds.h"

#include <fmt/core.h>

#include "Logic/level/ChecksumDebugger.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

std::vector<LogicTriangle> Triangulate(std::span<const LogicVector2> corners) {
    std::vector<LogicTriangle> triangles;
    // Adding to i rather than subtracting from size() matters, because the unsigned size would
    // wrap for fewer than two corners.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        triangles.push_back({corners[i], corners[i + 1], corners[i + 2]});
    }
    return triangles;
}

/// Rounds each product by itself, so the result is not that of LogicMath::RotateVector.
LogicVector2 Rotate(LogicVector2 v, int32_t angleFP) {
    // Only whole degrees count. The division cuts toward zero, so 45900 turns by 45 and -45900 by
    // -45, and the two transforms stay opposite to each other.
    const auto [cosFP, sinFP] = LogicMath::VectorFromPolarCoords(angleFP / LogicMath::kOneFP, LogicMath::kOneFP);
    return {LogicMath::FPMultiply(v.x, cosFP) - LogicMath::FPMultiply(v.y, sinFP),
            LogicMath::FPMultiply(v.x, sinFP) + LogicMath::FPMultiply(v.y, cosFP)};
}

} // namespace

LogicTriangleBounds::LogicTriangleBounds(std::span<const LogicVector2> corners) : Triangles(Triangulate(corners)) {}

void LogicTriangleBounds::SetPositionAndHeadingAngle(LogicVector2 pos, int32_t headingAngleFP) {
    m_pos = pos;
    m_orientationFp = headingAngleFP;
}

LogicVector2 LogicTriangleBounds::TransformPointToLocalSpace(LogicVector2 worldPoint) const {
    // The exact reverse order of TransformPointToWorldSpace: the shift comes off first, then the
    // rotation.
    return Rotate(worldPoint - m_pos, -m_orientationFp);
}

LogicVector2 LogicTriangleBounds::TransformPointToWorldSpace(LogicVector2 localPoint) const {
    return Rotate(localPoint, m_orientationFp) + m_pos;
}

// Without triangles, best stays at the local origin and the result is the hull's position.
LogicVector2 LogicTriangleBounds::ClosestPointTo(LogicVector2 p) const {
    const LogicVector2 localPoint = TransformPointToLocalSpace(p);
    LogicVector2 best;
    int32_t bestDistSq = INT32_MAX;
    for (const LogicTriangle& triangle : Triangles) {
        bool isInside = false;
        int32_t distSq = 0;
        const LogicVector2 candidate = triangle.GetClosestPointTo(localPoint, isInside, distSq);
        // An inside point is at distance zero, so no other triangle can be nearer. This check has
        // to come before distSq is used, which GetClosestPointTo does not set in this case.
        if (isInside) {
            return TransformPointToWorldSpace(candidate);
        }
        if (distSq < bestDistSq) {
            best = candidate;
            bestDistSq = distSq;
        }
    }
    return TransformPointToWorldSpace(best);
}

void LogicTriangleBounds::CalculateChecksum(int32_t& checksum) const {
    // Only the pose is summed; the triangles take no part.
    checksum += m_pos.x + m_pos.y * LogicMath::Primes[2] + m_orientationFp;
}

void LogicTriangleBounds::CalculateChecksumDebugInfo(ChecksumDebugger& debugger, int32_t objectID) const {
    const std::string prefix = fmt::format("TBNDS_{}_", objectID);
    debugger.addParam(prefix + "pos_x", m_pos.x);
    debugger.addParam(prefix + "pos_y", m_pos.y);
    debugger.addParam(prefix + "anglefp", m_orientationFp);
}

flatbuffers::Offset<LogicTriangleBoundsSaveData> LogicTriangleBounds::SaveToFB(
    flatbuffers::FlatBufferBuilder& builder) const {
    std::vector<int32_t> xs;
    std::vector<int32_t> ys;
    for (const LogicTriangle& triangle : Triangles) {
        // Each triangle adds three entries to both lists, in the order p1, p2, p3, which
        // Triangulate relies on when loading.
        xs.insert(xs.end(), {triangle.p1.x, triangle.p2.x, triangle.p3.x});
        ys.insert(ys.end(), {triangle.p1.y, triangle.p2.y, triangle.p3.y});
    }
    const Vec2 center(m_pos.x, m_pos.y);
    return CreateLogicTriangleBoundsSaveDataDirect(builder, &xs, &ys, &center, m_orientationFp);
}

void LogicTriangleBounds::LoadFromFB(const LogicTriangleBoundsSaveData& record) {
    const Vec2& center = Required(record.Center(), "Center");
    SetPositionAndHeadingAngle({center.X(), center.Y()}, record.OrientationFP());

    const auto xs = Items(record.VertPositionsX());
    // Rounds down to whole triangles: 7 x values give 6 corners.
    const size_t numCorners = xs.size() - xs.size() % 3;
    const auto ys = SiblingItems(record.VertPositionsY(), numCorners, "VertPositionsY");
    std::vector<LogicVector2> corners;
    for (size_t i = 0; i < numCorners; ++i) {
        corners.emplace_back(xs[i], ys[i]);
    }
    Triangles = Triangulate(corners);
}
