#pragma once

#include <cstdint>

#include "Logic/math/LogicVector2.h"

/// One triangle of a hull, in the hull's local space.
struct LogicTriangle {
    LogicVector2 p1;
    LogicVector2 p2;
    LogicVector2 p3;

    bool operator==(const LogicTriangle&) const = default;

    /// Edges and corners count as inside. A triangle without area contains every point.
    bool IsPointInside(LogicVector2 p) const;
    /// The point itself when it is inside, which leaves closestDistSq alone; otherwise the nearest point of an edge.
    LogicVector2 GetClosestPointTo(LogicVector2 point, bool& isInside, int32_t& closestDistSq) const;
};
