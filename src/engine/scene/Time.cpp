/*
 * Keeps the frame clock that Scene resets and advances.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
    s_delta = s_unscaledDelta = 0;
    s_now = s_unscaledNow = 0;
    s_scale = 1;
    s_frameCount = 0;
}

void Time::Advance(double realSeconds) {
    // After a stall of 2 seconds at scale 1, both deltas and Now() grow by 1/3, but UnscaledNow()
    // by 2.
    s_unscaledDelta = std::min(static_cast<float>(realSeconds), kLongestFrame);
    s_delta = s_unscaledDelta * s_scale;
    s_unscaledNow += realSeconds;
    s_now += s_delta;
    ++s_frameCount;
}

} // namespace engine
