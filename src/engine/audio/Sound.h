#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A clip in assets/sounds. Only its header is read until the mixer wants to play it. Sounds are never unloaded, so a
/// pointer to one stays valid.
class Sound {
public:
    /// The clip "sounds/`name`.ogg". Null for an empty name; null, and logged once, for a missing or broken file.
    static const Sound* Find(std::string_view name);

    const std::string& Name() const { return m_name; }
    /// In seconds.
    float Length() const { return m_length; }
    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; }

    /// The channels' samples in turn. Safe on any thread.
    std::vector<int16_t> Decode() const;

private:
    static std::unique_ptr<Sound> Load(std::string_view name);

    std::string m_name;
    std::filesystem::path m_file;
    float m_length = 0;
    int m_channels = 0;
    int m_sampleRate = 0;
};

/// Lets a template name a sound. Throws when there is none of that name.
void ParseField(std::string_view text, const Sound*& sound);

} // namespace engine
