#pragma once

#include <chrono>

namespace engine {

/// Holds the main loop to a frame rate by sleeping.
class FrameLimiter {
public:
    /// Sleeps until the next frame is due.
    void Wait(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point m_due;
};

} // namespace engine
