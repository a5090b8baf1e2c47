#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/math/Geometry.h"

namespace engine {

inline void PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << rect.x << ',' << rect.y << " size " << rect.width << 'x' << rect.height;
}

/// Matches a Vec2 or Vec3 whose x and y are these, give or take rounding.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ',' << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

MATCHER_P4(IsRect, x, y, width, height, "") {
    return glm::distance(arg.Position(), Vec2(x, y)) < 0.01f && glm::distance(arg.Size(), Vec2(width, height)) < 0.01f;
}

} // namespace engine
