#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Sound;
struct Voice;

/// Makes the sources' voices audible, giving the sound device's channels to the most important of them. Without a
/// device it does nothing.
class Mixer {
public:
    static constexpr size_t kChannels = 32;

    enum class Destination { Loudspeaker, Memory };

    explicit Mixer(Destination destination = Destination::Loudspeaker);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Once a frame, after the scene's turn.
    void Update();
    /// For when no frames run, as while the window is minimised.
    void SetPaused(bool paused);

    /// Plays that much more into memory: pairs of left and right samples. Only the limiter holds them within -1 and
    /// 1, so without it a mix beyond full scale shows here as samples beyond them.
    std::vector<float> Render(double seconds);

    /// How many channels are sounding.
    int BusyChannels() const;

private:
    struct Output;

    struct Channel {
        uint32_t Source = 0;
        /// 0 while it is free.
        uint64_t VoiceId = 0;
    };

    struct Buffer {
        /// 0 until the samples have been decoded.
        uint32_t Id = 0;
        std::future<std::vector<int16_t>> Samples;
    };

    void DropSilentMusic(const std::vector<Voice*>& voices);
    uint32_t BufferOf(const Sound& sound);
    void Start(Channel& channel, const Voice& voice);
    static void Follow(const Channel& channel, Voice& voice);

    const Destination m_destination;
    std::unique_ptr<Output> m_output;
    std::vector<Channel> m_channels;
    std::map<const Sound*, Buffer> m_buffers;
};

} // namespace engine
