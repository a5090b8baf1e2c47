/*
 * Each source moves its own voices along the scene's clock in Animate, and the enabled sources are
 * listed so that CollectVoices can gather what they play. The place in the clip is read from the
 * running voice or, without one, from the bookmark that Pause and SetTime leave for the next Play.
 * Each start and each jump makes a voice with a new id.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

std::vector<AudioSource*> enabledSources;

// Ids start at 1, because 0 marks a free channel in the mixer.
uint64_t NewVoiceId() {
    static uint64_t last = 0;
    return ++last;
}

/// False once the voice has ended.
bool Advance(Voice& voice) {
    if (voice.StartFrame != Time::FrameCount()) {
        voice.Time += Time::UnscaledDelta();
    }
    if (voice.Loop) {
        // At 2.5 seconds a clip of 2 seconds goes on from 0.5, so a looping voice does not reach
        // its end.
        voice.Time = std::fmod(voice.Time, voice.Clip->Length());
    }
    return voice.Time < voice.Clip->Length();
}

Voice StartVoice(const Sound* clip, double time, float volume) {
    return {.Id = NewVoiceId(), .Clip = clip, .StartFrame = Time::FrameCount(), .Time = time, .Volume = volume};
}

} // namespace

ENGINE_COMPONENT(AudioSource, Clip, PlayOnEnable, Loop, Volume, Priority, SpatialBlend, MinDistance, MaxDistance,
                 Rolloff, Play, Stop);

void AudioSource::Play() {
    // Cleared first, so that Time below reads the bookmark. With the old voice still there,
    // playing a running clip again would carry on from its place instead of starting over.
    m_voice.reset();
    if (Clip && IsActiveAndEnabled()) {
        m_voice = StartVoice(Clip, Time(), 1);
    }
    m_bookmark = {};
}

void AudioSource::PlayOneShot(const Sound* sound, float volume) {
    if (sound && IsActiveAndEnabled()) {
        m_oneShots.push_back(StartVoice(sound, 0, volume));
    }
}

void AudioSource::Pause() {
    // Noted before Stop wipes both places. Pausing again without a voice keeps the earlier
    // bookmark.
    const Bookmark here = m_voice ? Bookmark{m_voice->Clip, m_voice->Time} : m_bookmark;
    Stop();
    m_bookmark = here;
}

void AudioSource::Stop() {
    m_voice.reset();
    m_oneShots.clear();
    m_bookmark = {};
}

float AudioSource::Time() const {
    return static_cast<float>(m_voice ? m_voice->Time : m_bookmark.Clip == Clip ? m_bookmark.Time : 0);
}

void AudioSource::SetTime(float seconds) {
    m_bookmark = {Clip, std::max(seconds, 0.0f)};
    if (m_voice) {
        m_voice = StartVoice(m_voice->Clip, m_bookmark.Time, 1);
    }
}

std::vector<Voice*> AudioSource::CollectVoices() {
    std::vector<Voice*> voices;
    for (AudioSource* source : enabledSources) {
        if (source->IsPlaying()) {
            source->AddVoices(voices);
        }
    }
    // The gain is negated to put the loudest first. Equals stay in the order they were collected.
    std::ranges::stable_sort(voices, {}, [](const Voice* voice) { return std::pair(voice->Priority, -voice->Gain); });
    return voices;
}

void AudioSource::OnEnabled() {
    enabledSources.push_back(this);
    if (PlayOnEnable) {
        Play();
    }
}

void AudioSource::OnDisabled() {
    Stop();
    std::erase(enabledSources, this);
}

void AudioSource::Animate() {
    if (m_voice) {
        // Once the voice runs on, a bookmark from SetTime is spent; the next Play then starts from
        // the beginning.
        m_bookmark = {};
        m_voice->Loop = Loop;
        // Taking the clip away, or putting in another, ends it.
        if (m_voice->Clip != Clip || !Advance(*m_voice)) {
            m_voice.reset();
        }
    }
    std::erase_if(m_oneShots, [](Voice& voice) { return !Advance(voice); });
}

void AudioSource::AddVoices(std::vector<Voice*>& voices) {
    const Vec3 offset = GetNode().WorldPosition() - AudioListener::Position();
    const float distance = glm::length(offset);
    const auto add = [&](Voice& voice) {
        // Half blended, an attenuation of 0.2 becomes a factor of 0.6.
        voice.Gain = voice.Volume * Volume * glm::mix(1.0f, Attenuation(distance), SpatialBlend);
        voice.Pan = distance > 0 ? SpatialBlend * offset.x / std::max(distance, MinDistance) : 0;
        voice.Priority = Priority;
        voices.push_back(&voice);
    };
    if (m_voice) {
        // A voice started since the last Animate does not have the flag yet.
        m_voice->Loop = Loop;
        add(*m_voice);
    }
    std::ranges::for_each(m_oneShots, add);
}

float AudioSource::Attenuation(float distance) const {
    // The second test also keeps the linear divisor below from being zero or negative.
    if (distance <= MinDistance || MaxDistance <= MinDistance) {
        return 1;
    }
    const float limited = std::min(distance, MaxDistance);
    // With distances from 2 to 10, a sound 6 away plays at 0.5 linearly and at a third
    // logarithmically.
    return Rolloff == Rolloff::Linear ? (MaxDistance - limited) / (MaxDistance - MinDistance) : MinDistance / limited;
}

} // namespace engine
