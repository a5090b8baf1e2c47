#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Two lower-case digits a byte.
std::string ToHex(std::span<const uint8_t> bytes);
/// Nothing unless the text is whole pairs of hexadecimal digits.
std::optional<std::vector<uint8_t>> FromHex(std::string_view text);

/// Random bytes good enough for keys and passwords.
void FillWithSecretBytes(std::span<uint8_t> bytes);
