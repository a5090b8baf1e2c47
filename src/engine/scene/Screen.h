#pragma once

#include "engine/math/Geometry.h"

namespace engine {

/// The surface that is drawn to, as of this frame. Screen positions are pixels from its lower left corner.
class Screen {
public:
    static int Width() { return s_size.x; }
    static int Height() { return s_size.y; }
    static Vec2 Size() { return s_size; }
    static bool IsLandscape() { return Width() > Height(); }
    /// 0 when the display does not say.
    static float Dpi() { return s_dpi; }
    /// The part that nothing covers, which in a window is all of it.
    static Rect SafeArea() { return Rect::FromCorners({0, 0}, Size()); }

private:
    friend class Engine;

    static inline glm::ivec2 s_size{1080, 1920};
    static inline float s_dpi = 0;
};

} // namespace engine
