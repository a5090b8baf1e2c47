/*
 * Keeps an oriented box as a centre, two half sizes and two perpendicular axes of length 1000, and
 * finds the point of the box nearest to a given one. Setting a pose derives both axes from one
 * heading, so the search itself needs no trigonometry. The same four vectors feed the checksum,
 * its debug listing and the save record, which have to be kept in step.
 */
#include "Logic/math/LogicOBB.h"

#include <string_view>

#include <fmt/core.h>

#include "Logic/level/ChecksumDebugger.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

/// The part of the offset that lies along the axis, cut off at the box's side.
LogicVector2 ProjectWithin(LogicVector2 offset, LogicVector2 axis, int32_t extent) {
    // The dot product carries the axis length of 1000, which the division removes. With axis (0,
    // 1000), offset (30, 70) and extent 50, along is 70000 / 1000 = 70, is cut to 50 and gives (0,
    // 50).
    const int32_t along = axis.Dot(offset) / LogicMath::kOneFP;
    axis.MultiplyByScalarFP(along > extent ? extent : LogicMath::Max(along, -extent));
    return axis;
}

LogicVector2 LoadRequired(const Vec2* field, std::string_view name) {
    const Vec2& vector = Required(field, name);
    return {vector.X(), vector.Y()};
}

} // namespace

void LogicOBB::SetPositionAndHeadingAngle(LogicVector2 pos, int32_t headingAngleFP) {
    Center = pos;
    Forward = LogicVector2::CreateUnitVectorFromGameHeadingAngle(headingAngleFP);
    // Forward turned by a quarter: heading 0 gives Forward (0, 1000) and Right (1000, 0). Extents
    // is left as it was.
    Right = {Forward.y, -Forward.x};
}

LogicVector2 LogicOBB::ClosestPointTo(LogicVector2 p) const {
    const LogicVector2 offset = p - Center;
    // Because the axes are perpendicular, each one can be cut off by itself and the two parts
    // added.
    return Center + ProjectWithin(offset, Right, Extents.x) + ProjectWithin(offset, Forward, Extents.y);
}

void LogicOBB::CalculateChecksum(int32_t& checksum) const {
    checksum += Center.x + Center.y * LogicMath::Primes[12];
    checksum += Extents.x + Extents.y * LogicMath::Primes[11];
    checksum += Right.x + Right.y * LogicMath::Primes[8];
    checksum += Forward.x + Forward.y * LogicMath::Primes[10];
}

void LogicOBB::CalculateChecksumDebugInfo(ChecksumDebugger& debugger, int32_t objectId) const {
    const std::string prefix = fmt::format("OBB_{}_", objectId);
    debugger.addParam(prefix + "center_x", Center.x);
    debugger.addParam(prefix + "center_y", Center.y);
    debugger.addParam(prefix + "extents_x", Extents.x);
    debugger.addParam(prefix + "extents_y", Extents.y);
    debugger.addParam(prefix + "right_x", Right.x);
    debugger.addParam(prefix + "right_y", Right.y);
    debugger.addParam(prefix + "forward_x", Forward.x);
    debugger.addParam(prefix + "forward_y", Forward.y);
}

flatbuffers::Offset<OBBSaveData> LogicOBB::SaveToFB(flatbuffers::FlatBufferBuilder& builder) const {
    const Vec2 center(Center.x, Center.y);
    const Vec2 extents(Extents.x, Extents.y);
    const Vec2 right(Right.x, Right.y);
    const Vec2 forward(Forward.x, Forward.y);
    return CreateOBBSaveData(builder, &center, &extents, &right, &forward);
}

void LogicOBB::LoadFromFB(const OBBSaveData& record) {
    // The axes are restored as saved, since the record holds no heading to derive them from.
    Center = LoadRequired(record.Center(), "Center");
    Extents = LoadRequired(record.Extents(), "Extents");
    Right = LoadRequired(record.Right(), "Right");
    Forward = LoadRequired(record.Forward(), "Forward");
}
