#include "Logic/Text.h"

#include <cstdint>

namespace {

/// The units of the code point that this byte starts, or 0 if it continues one.
size_t UnitsStartedBy(char character) {
    const auto byte = static_cast<uint8_t>(character);
    if ((byte & 0xC0) == 0x80) {
        return 0;
    }
    return byte >= 0xF0 ? 2 : 1;
}

} // namespace

size_t Text16::Length(std::string_view text) {
    size_t units = 0;
    for (const char character : text) {
        units += UnitsStartedBy(character);
    }
    return units;
}

std::string Text16::Cut(std::string_view text, size_t maxUnits) {
    size_t units = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        units += UnitsStartedBy(text[i]);
        if (units > maxUnits) {
            return std::string(text.substr(0, i));
        }
    }
    return std::string(text);
}
