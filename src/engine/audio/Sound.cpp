/*
 * Find reads a sound's header on the first request for its name and keeps the result for good.
 * Failures are kept as null too, so neither the search nor the warning is repeated. Load opens the
 * file just long enough to check and note its format. Decode opens it anew with a stream of its
 * own and changes nothing in the sound.
 */
#include "engine/audio/Sound.h"

#include <array>
#include <bit>
#include <cmath>
#include <map>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/platform/Resources.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

// Closes the stream when it goes out of scope, but only if it was opened. Not copyable, since two
// copies would clear the same stream.
struct VorbisFile {
    explicit VorbisFile(const std::filesystem::path& path) : IsOpen(ov_fopen(path.c_str(), &Stream) == 0) {}
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;
    ~VorbisFile() {
        if (IsOpen) {
            ov_clear(&Stream);
        }
    }

    OggVorbis_File Stream{};
    bool IsOpen;
};

} // namespace

const Sound* Sound::Find(std::string_view name) {
    static std::map<std::string, std::unique_ptr<Sound>, std::less<>> known;
    auto entry = known.find(name);
    if (entry == known.end()) {
        entry = known.emplace(name, Load(name)).first;
        if (!entry->second && !name.empty()) {
            LogWarning("Missing sound {}", name);
        }
    }
    return entry->second.get();
}

std::unique_ptr<Sound> Sound::Load(std::string_view name) {
    const auto path = Resources::Find("sounds", name, ".ogg");
    if (!path) {
        return nullptr;
    }
    VorbisFile file(*path);
    const vorbis_info* format = file.IsOpen ? ov_info(&file.Stream, -1) : nullptr;
    // The mixer has formats for one and two channels only. A file without samples, or whose length
    // cannot be told, is refused as well.
    if (!format || format->channels > 2 || ov_pcm_total(&file.Stream, -1) <= 0) {
        return nullptr;
    }
    auto sound = std::make_unique<Sound>();
    sound->m_name = name;
    sound->m_file = *path;
    sound->m_length = static_cast<float>(ov_time_total(&file.Stream, -1));
    sound->m_channels = format->channels;
    sound->m_sampleRate = static_cast<int>(format->rate);
    return sound;
}

std::vector<int16_t> Sound::Decode() const {
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSigned = 1;
    std::vector<int16_t> samples;
    // Rounded up to whole seconds, so that appending need not reallocate: 2.5 seconds of stereo at
    // 44100 reserve 264600 samples.
    samples.reserve(static_cast<size_t>(std::ceil(m_length)) * static_cast<size_t>(m_sampleRate * m_channels));
    std::array<int16_t, 4096> block{};
    for (VorbisFile file(m_file); file.IsOpen;) {
        const long bytes = ov_read(&file.Stream, reinterpret_cast<char*>(block.data()), sizeof(block), kBigEndian,
                                   sizeof(int16_t), kSigned, nullptr);
        // Zero is the end and a negative number an error; either way, what was decoded so far is
        // returned.
        if (bytes <= 0) {
            break;
        }
        // A read may fill only part of the block. It reports bytes, and 4096 of them are 2048
        // samples.
        samples.insert(samples.end(), block.begin(), block.begin() + bytes / 2);
    }
    return samples;
}

void ParseField(std::string_view text, const Sound*& sound) {
    sound = Sound::Find(text);
    if (!sound && !text.empty()) {
        throw FieldError("there is no sound \"" + std::string(text) + '"');
    }
}

} // namespace engine
