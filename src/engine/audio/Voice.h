#pragma once

#include <cstdint>

namespace engine {

class Sound;

/// One playing of a sound. It runs on the scene's clock, whether or not the mixer has a channel for it.
struct Voice {
    /// New for each start and each jump within the clip; it tells the mixer when to start its channel again.
    uint64_t Id = 0;
    const Sound* Clip = nullptr;
    /// The time that this frame took had passed before the voice began.
    int64_t StartFrame = 0;
    /// Seconds into the clip.
    double Time = 0;
    bool Loop = false;
    /// On top of its source's volume.
    float Volume = 1;

    // How the listener hears it, as of the last AudioSource::CollectVoices.
    float Gain = 1;
    /// From -1 at the left to 1 at the right.
    float Pan = 0;
    int Priority = 0;
};

} // namespace engine
