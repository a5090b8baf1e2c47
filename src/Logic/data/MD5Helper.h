#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

using MD5Digest = std::array<uint8_t, 16>;

/// The digests by which client and server compare their data files. They detect differences, not tampering.
class MD5Helper {
public:
    MD5Helper() = delete;

    static MD5Digest getMD5Hash(std::span<const uint8_t> bytes);
    /// The digest of a file's text as the configured reader decodes it: line endings count, a byte-order mark does not.
    static MD5Digest getMD5Hash(const std::string& filename);
    /// The first four bytes of the digest, as a little-endian number.
    static int32_t Calculate32BitHash(std::string_view input);
    static MD5Digest XOR(const MD5Digest& a, const MD5Digest& b);

    template <class Digests>
    static MD5Digest GetOverallMD5(Digests&& values) {
        MD5Digest result{};
        for (const MD5Digest& value : values) {
            result = XOR(result, value);
        }
        return result;
    }
};
