#pragma once

#include <cstdint>
#include <span>

#include "engine/scene/Color.h"

/// The colours that one layer of a portrait offers, read from its row's list of red, green and blue.
class PortraitPalette {
public:
    explicit PortraitPalette(std::span<const int32_t> channels) : m_channels(channels) {}

    int Count() const { return static_cast<int>(m_channels.size() / kChannels); }

    /// The first colour for an index that is out of range, and white when there is none.
    engine::Color At(uint8_t index) const {
        if (Count() == 0) {
            return engine::Color::White();
        }
        const auto rgb = m_channels.subspan(index < Count() ? index * kChannels : 0);
        return engine::Color::FromBytes(rgb[0], rgb[1], rgb[2]);
    }

    /// The next or the previous index, going round at the ends.
    uint8_t Step(uint8_t index, bool forward) const {
        if (forward) {
            return static_cast<uint8_t>(index + 1 < Count() ? index + 1 : 0);
        }
        return static_cast<uint8_t>(index > 0 && index <= Count() ? index - 1 : Count() - 1);
    }

private:
    static constexpr size_t kChannels = 3;

    std::span<const int32_t> m_channels;
};
