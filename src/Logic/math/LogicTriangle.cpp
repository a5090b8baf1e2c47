/*
 * Tests a point against a triangle in fixed-point integers and finds the nearest point of its
 * outline. The search over the edges runs only after the inside test has failed.
 */
#include "Logic/math/LogicTriangle.h"

#include "Logic/math/LogicMath.h"

namespace {

int32_t CrossFP(LogicVector2 a, LogicVector2 b) {
    return LogicMath::FPMultiply(a.x, b.y) + LogicMath::FPMultiply(-a.y, b.x);
}

bool IsFraction(int32_t valueFP) {
    return valueFP >= 0 && valueFP <= LogicMath::kOneFP;
}

} // namespace

bool LogicTriangle::IsPointInside(LogicVector2 p) const {
    const int32_t area = CrossFP(p3 - p2, p1 - p3);
    // The weights of p1 and p2, where 1000 is the whole; the third is what remains. The winding
    // does not matter, as its sign is in both cross products. For corners (0, 0), (1000, 0), (0,
    // 1000) and point (250, 250) the weights are 500, 250 and 250.
    const int32_t weight1FP = LogicMath::FPDivide(CrossFP(p3 - p2, p - p3), area);
    const int32_t weight2FP = LogicMath::FPDivide(CrossFP(p1 - p3, p - p3), area);
    return IsFraction(weight1FP) && IsFraction(weight2FP) && IsFraction(LogicMath::kOneFP - weight1FP - weight2FP);
}

LogicVector2 LogicTriangle::GetClosestPointTo(LogicVector2 point, bool& isInside, int32_t& closestDistSq) const {
    isInside = IsPointInside(point);
    if (isInside) {
        return point;
    }
    LogicVector2 closest = LogicMath::ClosestPointToLineSegment(p1, p2, point);
    closestDistSq = LogicVector2::DistanceSquared(point, closest);
    for (const LogicVector2 edgeStart : {p1, p2}) {
        const LogicVector2 candidate = LogicMath::ClosestPointToLineSegment(edgeStart, p3, point);
        const int32_t distSq = LogicVector2::DistanceSquared(point, candidate);
        // On a tie the earlier edge wins, so the order of the edges affects the result.
        if (distSq < closestDistSq) {
            closest = candidate;
            closestDistSq = distSq;
        }
    }
    return closest;
}
