#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Sound;
} // namespace engine

/// Plays one piece of music at a time, and cross-fades to the next. The music is on while its node is active.
class MusicPlayer : public engine::Component {
public:
    /// The main source, and the one that carries the incoming music during a cross-fade.
    std::vector<engine::Handle<engine::AudioSource>> MusicSources;
    const engine::Sound* IntroMusicSting = nullptr;
    const engine::Sound* HomeUIMusic = nullptr;
    const engine::Sound* CombatMusic = nullptr;

    void PlayIntroStringMusic();
    /// These two wait for the end of the intro's sting.
    void PlayHomeUIMusic() { PlayLooping(HomeUIMusic); }
    void PlayCombatMusic() { PlayLooping(CombatMusic); }

    /// While the music is off, the clip is kept for when it comes on. The last request wins, also over a cross-fade
    /// that is still running.
    void SetMusic(const engine::Sound* clip);
    /// For when the main source stops.
    void EnqueueMusic(const engine::Sound* clip) { m_queuedMusic = clip; }

    void SetSourceVolume(size_t index, float volume);
    float MasterVolume() const { return m_masterVolume; }
    void SetMasterVolume(float volume);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

private:
    void PlayLooping(const engine::Sound* clip);
    engine::Routine CrossFade(float speed, const engine::Sound* nextMusic);

    std::array<float, 2> BaseSourceVolumes{1, 1};
    const engine::Sound* m_playingMusic = nullptr;
    const engine::Sound* m_lastMusic = nullptr;
    const engine::Sound* m_queuedMusic = nullptr;
    float m_masterVolume = 1;
    bool m_crossFading = false;
    /// The clip that the running cross-fade leads to, and the fade itself.
    const engine::Sound* m_fadingTo = nullptr;
    engine::RoutineHandle m_crossFade;
};
