#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/Events.h"

union SDL_Event;

namespace engine {

/// Turns the window system's events into ours: y up, pixels in place of points, and small ids for fingers.
class EventTranslator {
public:
    /// Empty for an event that is of no interest.
    std::optional<Event> Translate(const SDL_Event& event, Vec2 sizeInPoints, Vec2 sizeInPixels);

private:
    int TouchId(int64_t finger, PointerEvent::Phase phase);

    /// Indexed by touch id; a lifted finger leaves its place free.
    std::vector<std::optional<int64_t>> m_fingers;
};

} // namespace engine
