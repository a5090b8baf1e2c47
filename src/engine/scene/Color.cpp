/*
 * Converts colours between float channels and hexadecimal text, and blends them channel by
 * channel.
 */
#include "engine/scene/Color.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/math/Smoothing.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    // Alpha starts at 255 because seven characters fill only three channels: 7 / 2 is 3, while 9 /
    // 2 is 4.
    std::array<uint8_t, 4> channels{0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        const char* digits = text.data() + 1 + 2 * i;
        if (std::from_chars(digits, digits + 2, channels[i], 16).ptr != digits + 2) {
            return std::nullopt;
        }
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
    // Clamping keeps each channel to two digits; 0.5 gives 127.5, which rounds to 128 and prints
    // as 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace engine
