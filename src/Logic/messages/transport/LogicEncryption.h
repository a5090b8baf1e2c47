#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// The cipher of frame bodies: AES-128 in CBC mode with PKCS#7 padding. Each body is enciphered on its own with the
/// same key and vector. That hides the traffic from a casual reader, but proves nothing about who sent it.
class LogicEncryption {
public:
    static constexpr size_t kBlockSize = 16;

    /// Both texts are one block of ASCII characters.
    LogicEncryption(std::string_view passPhrase, std::string_view initVector);

    std::vector<uint8_t> Encrypt(std::span<const uint8_t> plainText) const;
    /// Throws if the length or the padding is wrong.
    std::vector<uint8_t> Decrypt(std::span<const uint8_t> cipher) const;

private:
    std::vector<uint8_t> Transform(std::span<const uint8_t> input, bool encrypt) const;

    std::vector<uint8_t> Key;
    std::vector<uint8_t> IV;
};
