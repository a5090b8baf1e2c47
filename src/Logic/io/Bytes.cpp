/*
 * Converts bytes to and from hexadecimal text and draws random bytes from OpenSSL.
 */
#include "Logic/io/Bytes.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>

std::string ToHex(std::span<const uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::optional<std::vector<uint8_t>> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // Parsing stops at the first character that is no digit, so "4g" would pass as 4 if the
        // end pointer were not compared as well.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) {
            return std::nullopt;
        }
    }
    return bytes;
}

void FillWithSecretBytes(std::span<uint8_t> bytes) {
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("The system has no source of random numbers");
    }
}
