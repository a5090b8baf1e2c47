/*
 * Update takes the sorted voices, cuts them to the number of channels, frees the channels whose
 * voice is no longer among them, and then lets each voice follow its own channel or start on a
 * free one. Voices and channels are matched by id alone, so a voice that jumps in its clip gives
 * up its channel and starts again. Decoded samples are shared through buffers kept per sound.
 * Without a context there are no channels, which leaves Update with nothing to play.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

/// Anything longer, such as music, is decoded on another thread and joins in when it is ready.
constexpr float kLongestImmediateDecode = 4;
/// A minute of music decodes to ten megabytes, so it is only kept while it plays.
constexpr float kLongestKeptSound = 20;
/// Keeps a sound at the screen's edge from playing in one ear only.
constexpr float kWidestPan = 0.45f;
constexpr int kRenderRate = 48000;

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Adjust(ALuint source, const Voice& voice) {
    const float side = voice.Pan * kWidestPan;
    // OpenAL rejects a negative gain and would keep the previous one.
    alSourcef(source, AL_GAIN, std::max(voice.Gain, 0.0f));
    // The point lies one unit from the listener, in front and to the side, so only its direction
    // matters. A pan of 1 gives 0.45 to the right and about 0.89 ahead.
    alSource3f(source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
    alSourcei(source, AL_LOOPING, voice.Loop);
}

} // namespace

// Owns the device and its context. The context stays null when either cannot be had, and the mixer
// tests just that.
struct Mixer::Output {
    ALCdevice* Device;
    ALCcontext* Context = nullptr;

    explicit Output(Destination destination)
        : Device(destination == Destination::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr)) {
        // A fight and its music add up to more than full scale, and not every device has the limiter on by itself.
        std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
        if (destination == Destination::Memory) {
            attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT});
            attributes.insert(attributes.end(), {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRenderRate});
        }
        // OpenAL reads the list up to a closing zero.
        attributes.push_back(0);
        Context = Device ? alcCreateContext(Device, attributes.data()) : nullptr;
    }

    ~Output() {
        if (Context) {
            // A context has to be released before it is destroyed, and destroyed before its device
            // closes.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        if (Device) {
            alcCloseDevice(Device);
        }
    }
};

Mixer::Mixer(Destination destination) : m_destination(destination), m_output(std::make_unique<Output>(destination)) {
    if (!m_output->Context) {
        LogWarning("No sound device: playing without sound");
        return;
    }
    alcMakeContextCurrent(m_output->Context);
    // The sources have worked out the distance already.
    alDistanceModel(AL_NONE);
    m_channels.resize(kChannels);
    for (Channel& channel : m_channels) {
        alGenSources(1, &channel.Source);
    }
}

// This body runs before the members are destroyed, so the context is still current for these
// calls. The sources go first, because a buffer cannot be deleted while a source uses it. A decode
// still running on its thread is waited for when its future is destroyed.
Mixer::~Mixer() {
    for (const Channel& channel : m_channels) {
        alDeleteSources(1, &channel.Source);
    }
    for (const auto& [sound, buffer] : m_buffers) {
        alDeleteBuffers(1, &buffer.Id);
    }
}

void Mixer::Update() {
    std::vector<Voice*> voices = AudioSource::CollectVoices();
    // The list is sorted by importance, so of 40 voices the last 8 go unheard. They run on in
    // their sources and can get a channel later.
    voices.resize(std::min(voices.size(), m_channels.size()));

    for (Channel& channel : m_channels) {
        if (channel.VoiceId != 0 && std::ranges::count(voices, channel.VoiceId, &Voice::Id) == 0) {
            alSourceStop(channel.Source);
            // Stopping is not enough: a buffer still attached to a source could not be deleted by
            // DropSilentMusic.
            alSourcei(channel.Source, AL_BUFFER, 0);
            channel.VoiceId = 0;
        }
    }
    DropSilentMusic(voices);
    for (Voice* voice : voices) {
        if (const auto own = std::ranges::find(m_channels, voice->Id, &Channel::VoiceId); own != m_channels.end()) {
            Follow(*own, *voice);
        } else {
            // A free channel is sure to be found: there are no more voices than channels, and each
            // busy channel belongs to another voice in the list.
            Start(*std::ranges::find(m_channels, uint64_t{0}, &Channel::VoiceId), *voice);
        }
    }
}

void Mixer::SetPaused(bool paused) {
    if (m_output->Context) {
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_output->Device);
    }
}

std::vector<float> Mixer::Render(double seconds) {
    const auto pairs = static_cast<int>(seconds * kRenderRate);
    std::vector<float> samples(2 * static_cast<size_t>(pairs));
    // This call works on a loopback device alone, so the mixer must have been made for Memory.
    alcRenderSamplesSOFT(m_output->Device, samples.data(), pairs);
    return samples;
}

int Mixer::BusyChannels() const {
    return static_cast<int>(std::ranges::count_if(m_channels, IsSounding, &Channel::Source));
}

void Mixer::DropSilentMusic(const std::vector<Voice*>& voices) {
    std::erase_if(m_buffers, [&voices](const auto& entry) {
        const auto& [sound, buffer] = entry;
        // A sound without an id is still being decoded. Erasing it would destroy its future, which
        // blocks until the decode has finished.
        const bool isUnused = buffer.Id != 0 && sound->Length() > kLongestKeptSound &&
                              std::ranges::count(voices, sound, &Voice::Clip) == 0;
        if (isUnused) {
            alDeleteBuffers(1, &buffer.Id);
        }
        return isUnused;
    });
}

uint32_t Mixer::BufferOf(const Sound& sound) {
    const auto [entry, isNew] = m_buffers.try_emplace(&sound);
    Buffer& buffer = entry->second;
    if (isNew) {
        // In memory even long sounds are decoded on the spot, so what is rendered does not depend
        // on the speed of a thread.
        const bool wouldStall = m_destination == Destination::Loudspeaker && sound.Length() > kLongestImmediateDecode;
        const auto when = wouldStall ? std::launch::async : std::launch::deferred;
        buffer.Samples = std::async(when, &Sound::Decode, &sound);
    }
    // A deferred decode reports that it is deferred, not a timeout, so get runs it here and now.
    // One on a thread times out until it is ready. After get the future is no longer valid, so the
    // samples are uploaded once.
    if (buffer.Samples.valid() && buffer.Samples.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        const std::vector<int16_t> samples = buffer.Samples.get();
        alGenBuffers(1, &buffer.Id);
        alBufferData(buffer.Id, sound.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sound.SampleRate());
    }
    return buffer.Id;
}

void Mixer::Start(Channel& channel, const Voice& voice) {
    const uint32_t buffer = BufferOf(*voice.Clip);
    // The channel stays free, so Update tries again in the next frame. The voice's time runs on
    // meanwhile, and the sound joins in at the place it should have reached by then.
    if (buffer == 0) {
        return;
    }
    channel.VoiceId = voice.Id;
    alSourcei(channel.Source, AL_BUFFER, static_cast<ALint>(buffer));
    // The offset applies to the attached buffer, so it is set after the buffer and before playing.
    alSourcef(channel.Source, AL_SEC_OFFSET, static_cast<float>(voice.Time));
    Adjust(channel.Source, voice);
    alSourcePlay(channel.Source);
}

void Mixer::Follow(const Channel& channel, Voice& voice) {
    Adjust(channel.Source, voice);
    // The scene's clock leaves stalls out, but the music played on through them; a cross-fade needs the true place.
    if (voice.Loop && IsSounding(channel.Source)) {
        float seconds = 0;
        alGetSourcef(channel.Source, AL_SEC_OFFSET, &seconds);
        // This writes into the source's own voice, so its next Animate goes on from here.
        voice.Time = seconds;
    }
}

} // namespace engine
