#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldText.h"

namespace engine {

/// How a positional sound fades between its least and its greatest distance.
enum class Rolloff : uint8_t {
    /// Half as loud at twice the distance, and no quieter beyond the greatest.
    Logarithmic,
    /// Evenly down to silence.
    Linear,
};
ENGINE_ENUM(Rolloff, Logarithmic, Linear)

/// Plays one clip that can be looped, paused and sought, and any number of one-shots over it. It keeps real time by
/// itself, so clips end on time without a sound device too. It is silent, and starts nothing, while inactive.
class AudioSource : public Component {
public:
    /// What Play plays.
    const Sound* Clip = nullptr;
    bool PlayOnEnable = false;
    bool Loop = false;
    float Volume = 1;
    /// From 0, the most important, to 255. The least important fall silent when channels run out.
    int Priority = 128;

    /// From 0, heard alike everywhere, to 1, heard from the node's place.
    float SpatialBlend = 0;
    float MinDistance = 1;
    float MaxDistance = 500;
    engine::Rolloff Rolloff = Rolloff::Logarithmic;

    /// Plays the clip from its start, or from where it was paused or SetTime has put it since the last Play or Stop.
    void Play();
    void PlayOneShot(const Sound* sound, float volume = 1);
    /// Both also end the one-shots.
    void Pause();
    void Stop();
    /// One-shots count.
    bool IsPlaying() const { return m_voice || !m_oneShots.empty(); }

    /// Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

    /// The voices of all sources, as the listener hears them now; the most important first, then the loudest.
    static std::vector<Voice*> CollectVoices();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Animate() override;

private:
    /// A place to go on from, which holds only for the clip it was noted in.
    struct Bookmark {
        const Sound* Clip = nullptr;
        double Time = 0;
    };

    void AddVoices(std::vector<Voice*>& voices);
    float Attenuation(float distance) const;

    std::optional<Voice> m_voice;
    std::vector<Voice> m_oneShots;
    Bookmark m_bookmark;
};

} // namespace engine
