#include "client/shell/audio/MusicPlayer.h"

#include <utility>

#include "engine/Prelude.h"
#include "engine/audio/AudioSource.h"

ENGINE_COMPONENT(MusicPlayer, MusicSources, IntroMusicSting, HomeUIMusic, CombatMusic);

namespace {

constexpr size_t kMainSource = 0;
constexpr size_t kIncomingSource = 1;
constexpr float kCrossFadesPerSecond = 0.5f;

void PlayFrom(engine::AudioSource& source, const engine::Sound* clip, float seconds) {
    source.Stop();
    source.Clip = clip;
    source.SetTime(seconds);
    source.Play();
}

} // namespace

void MusicPlayer::PlayIntroStringMusic() {
    MusicSources.at(kMainSource)->Loop = false;
    SetMusic(IntroMusicSting);
}

void MusicPlayer::PlayLooping(const engine::Sound* clip) {
    // While the sting gives way to a loop it still counts as playing, and a request would wait for that loop's end.
    if (m_playingMusic == IntroMusicSting && !m_crossFading) {
        EnqueueMusic(clip);
        return;
    }
    MusicSources.at(kMainSource)->Loop = true;
    SetMusic(clip);
}

void MusicPlayer::SetMusic(const engine::Sound* clip) {
    if (!GetNode().IsActiveInHierarchy()) {
        m_lastMusic = clip;
    } else if (clip != (m_crossFading ? m_fadingTo : m_playingMusic)) {
        // During a fade, the music that counts is the one it leads to. Asking for that again leaves the fade running,
        // and so the handle that a later request stops it by.
        m_crossFade = StartRoutine(CrossFade(kCrossFadesPerSecond, clip));
    }
}

void MusicPlayer::SetSourceVolume(size_t index, float volume) {
    BaseSourceVolumes.at(index) = volume;
    MusicSources.at(index)->Volume = m_masterVolume * volume;
}

void MusicPlayer::SetMasterVolume(float volume) {
    m_masterVolume = volume;
    for (size_t i = 0; i < BaseSourceVolumes.size(); ++i) {
        SetSourceVolume(i, BaseSourceVolumes[i]);
    }
}

engine::Routine MusicPlayer::CrossFade(float speed, const engine::Sound* nextMusic) {
    engine::AudioSource& main = *MusicSources.at(kMainSource);
    engine::AudioSource& incoming = *MusicSources.at(kIncomingSource);
    float position = 0;
    bool mainHasIt = false;
    if (m_crossFading) {
        // Two screen changes within one fade: left to run, that fade would end on the music of the first of them.
        m_crossFade.Stop();
        mainHasIt = nextMusic == m_playingMusic && main.IsPlaying();
    } else if (m_playingMusic) {
        m_crossFading = true;
        m_fadingTo = nextMusic;
        SetSourceVolume(kIncomingSource, 0);
        PlayFrom(incoming, nextMusic, 0);
        for (float t = 0; t < 1; t += engine::Time::UnscaledDelta() * speed) {
            SetSourceVolume(kMainSource, 1 - t);
            SetSourceVolume(kIncomingSource, t);
            co_await engine::NextFrame();
        }
        position = incoming.Time();
    }
    SetSourceVolume(kMainSource, 1);
    // The music that was fading out and is wanted again goes on where it is.
    if (!mainHasIt) {
        PlayFrom(main, nextMusic, position);
    }
    incoming.Stop();
    incoming.Clip = nullptr;
    SetSourceVolume(kIncomingSource, 0);
    m_crossFading = false;
    m_fadingTo = nullptr;
    m_playingMusic = nextMusic;
}

void MusicPlayer::Update() {
    engine::AudioSource& source = *MusicSources.at(kMainSource);
    if (m_queuedMusic && !source.IsPlaying()) {
        source.Loop = true;
        SetMusic(std::exchange(m_queuedMusic, nullptr));
    }
}

void MusicPlayer::OnEnabled() {
    // Once played, the clip is no longer news: a later switch-on would bring it back over whatever came since.
    if (const engine::Sound* clip = std::exchange(m_lastMusic, nullptr)) {
        SetMusic(clip);
    }
}

void MusicPlayer::OnDisabled() {
    m_playingMusic = nullptr;
    m_crossFading = false;
    m_fadingTo = nullptr;
}
