#pragma once

#include <cstdint>

namespace engine {

/// The time of the current frame, in seconds. It stands still within a frame. Scaled time runs at Scale() times the
/// speed of real (unscaled) time; frames go on at scale 0.
class Time {
public:
    /// A frame that took longer counts as this long, so that a stall does not make everything jump.
    static constexpr float kLongestFrame = 1.0f / 3;

    static float Delta() { return s_delta; }
    static float UnscaledDelta() { return s_unscaledDelta; }
    /// Scaled seconds since the start.
    static double Now() { return s_now; }
    /// Real seconds since the start, stalls and pauses included.
    static double UnscaledNow() { return s_unscaledNow; }
    static int64_t FrameCount() { return s_frameCount; }

    static float Scale() { return s_scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { s_scale = scale; }

private:
    friend class Scene;

    static void Reset();
    static void Advance(double realSeconds);

    static inline float s_delta = 0;
    static inline float s_unscaledDelta = 0;
    static inline float s_scale = 1;
    static inline double s_now = 0;
    static inline double s_unscaledNow = 0;
    static inline int64_t s_frameCount = 0;
};

} // namespace engine
