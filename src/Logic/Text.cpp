/*
 * Trims and orders text, and measures UTF-8 in UTF-16 units from its lead bytes. Length and Cut
 * count through one helper, so a cut text measures within its limit.
 */
#include "Logic/Text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

/// The units of the code point that this byte starts, or 0 if it continues one.
size_t UnitsStartedBy(char character) {
    const auto byte = static_cast<uint8_t>(character);
    if ((byte & 0xC0) == 0x80) {
        return 0;
    }
    // Lead bytes from 0xF0 start code points above U+FFFF, which need a surrogate pair.
    return byte >= 0xF0 ? 2 : 1;
}

} // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

bool IsAlphabeticallyBefore(std::string_view a, std::string_view b) {
    // The unsigned parameter keeps bytes above 0x7F within what std::tolower accepts.
    const auto lowerCase = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(a, b, {}, lowerCase, lowerCase);
}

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
        // Only a lead byte raises the count, so i is a code point's start here.
        if (units > maxUnits) {
            return std::string(text.substr(0, i));
        }
    }
    return std::string(text);
}
