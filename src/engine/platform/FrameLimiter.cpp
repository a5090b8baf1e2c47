#include "engine/platform/FrameLimiter.h"

#include <algorithm>
#include <thread>

namespace engine {

void FrameLimiter::Wait(int framesPerSecond) {
    using namespace std::chrono;
    // Counting from when the last frame was due keeps oversleeping from adding up, while a slow frame is not made up
    // for with a burst of quick ones.
    const nanoseconds period = nanoseconds(seconds(1)) / std::max(framesPerSecond, 1);
    m_due = std::max(m_due + period, steady_clock::now());
    std::this_thread::sleep_until(m_due);
}

} // namespace engine
