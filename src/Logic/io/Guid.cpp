/*
 * Converts identifiers between 16 bytes and their hyphenated text, using one table of hyphen
 * positions for both directions.
 */
#include "Logic/io/Guid.h"

#include <algorithm>

#include "Logic/io/Bytes.h"

namespace {

constexpr size_t kTextLength = 36;
constexpr std::array<size_t, 4> kHyphens = {8, 13, 18, 23};

} // namespace

Guid Guid::NewRandom() {
    Guid guid;
    FillWithSecretBytes(guid.Bytes);
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    if (text.size() != kTextLength || !std::ranges::all_of(kHyphens, [&](size_t at) { return text[at] == '-'; })) {
        return std::nullopt;
    }
    std::string digits(text);
    std::erase(digits, '-');

    Guid guid;
    const auto bytes = FromHex(digits);
    // A further hyphen among the digits is caught here: erasing it leaves 31 digits, which FromHex
    // refuses, and two leave only 15 bytes.
    if (!bytes || bytes->size() != guid.Bytes.size()) {
        return std::nullopt;
    }
    std::ranges::copy(*bytes, guid.Bytes.begin());
    return guid;
}

std::string Guid::ToString() const {
    std::string text = ToHex(Bytes);
    // The positions are those in the finished text, so they have to be inserted in ascending
    // order.
    for (const size_t at : kHyphens) {
        text.insert(at, 1, '-');
    }
    return text;
}
