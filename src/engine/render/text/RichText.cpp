/*
 * Turns UTF-8 text into a list of characters, each with its byte offset and the colour of the
 * innermost open tag. At each position an opening tag is tried first, then a closing tag, and what
 * is neither is decoded as one character. The helpers cut what they accept off the front of the
 * remaining text, so each round moves forward by at least one byte.
 */
#include "engine/render/text/RichText.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kOpeningTag = "<color=";
// Limits the search for '>' to 17 bytes, so a stray "<color=" does not scan the rest of a long
// text.
constexpr size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();
constexpr std::string_view kClosingTag = "</color>";

/// Takes one character off the front; only one byte if that is malformed.
char32_t TakeCharacter(std::string_view& text) {
    constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<uint8_t>(text.front());
    // The leading one bits give the sequence's length: 0 for ASCII, 2 to 4 for a lead byte, and 1
    // for a stray continuation byte, which is invalid.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    bool valid = length >= 2 && length <= 4 && length <= text.size();
    // Keeps the lead byte's payload. For C3 A9 the length is 2, C3 & 1F is 3, and 3 << 6 | 29
    // makes E9, which is "é".
    char32_t code = lead & (0x7Fu >> length);
    for (size_t i = 1; valid && i < length; ++i) {
        valid = (text[i] & 0xC0) == 0x80;
        code = code << 6 | (text[i] & 0x3F);
    }
    // Refuses codes spelled with more bytes than they need, such as C0 80 for 0, as well as
    // surrogates and codes past Unicode's end.
    valid = valid && code >= kSmallestOfLength[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    text.remove_prefix(valid ? length : 1);
    return valid || length == 0 ? code : kReplacement;
}

/// Takes an opening tag off the front, if a well-formed one is there.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
    const size_t end = text.starts_with(kOpeningTag) ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<Color> color = Color::Parse(text.substr(kOpeningTag.size(), end - kOpeningTag.size()));
    // If the colour does not parse, the text is left untouched, and the tag is then shown letter
    // by letter.
    if (color) {
        text.remove_prefix(end + 1);
    }
    return color;
}

} // namespace

std::vector<RichCharacter> DecodeRichText(std::string_view text, bool readTags) {
    std::vector<RichCharacter> characters;
    // The colours of the tags still open, innermost last. It stays empty when tags are not read,
    // so closing tags are then shown too, as is one that has no opening tag.
    std::vector<Color> open;
    for (std::string_view rest = text; !rest.empty();) {
        if (const std::optional<Color> color = readTags ? TakeOpeningTag(rest) : std::nullopt) {
            open.push_back(*color);
        } else if (!open.empty() && rest.starts_with(kClosingTag)) {
            rest.remove_prefix(kClosingTag.size());
            open.pop_back();
        } else {
            // Taken before TakeCharacter shortens `rest`. In "éa" the "a" is at byte 2, because
            // "é" takes two.
            const size_t byte = text.size() - rest.size();
            characters.push_back({TakeCharacter(rest), byte, open.empty() ? std::nullopt : std::optional(open.back())});
        }
    }
    return characters;
}

} // namespace engine
