/*
 * Computes MD5 digests of bytes, texts and files, all through the one overload that calls OpenSSL.
 */
#include "Logic/data/MD5Helper.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include <openssl/evp.h>

#include "Logic/LogicConfig.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/Bytes.h"

MD5Digest MD5Helper::getMD5Hash(std::span<const uint8_t> bytes) {
    MD5Digest digest;
    // The null argument declines the digest's length, which for MD5 is the 16 bytes that MD5Digest
    // holds.
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

MD5Digest MD5Helper::getMD5Hash(const std::string& filename) {
    ITextFileReader& reader = *LogicConfig::CustomTextReader;
    // Created before the read, so that its destructor also runs when readAllText throws.
    const TextFileCloser closer(reader);
    std::string text;
    reader.readAllText(filename, text);
    return getMD5Hash(AsBytes(text));
}

int32_t MD5Helper::Calculate32BitHash(std::string_view input) {
    const MD5Digest digest = getMD5Hash(AsBytes(input));
    return BinaryReader(digest).ReadInt32();
}

// Works byte by byte. A digest of zeros leaves the other unchanged, so GetOverallMD5 can start
// from one, and the order of its values does not matter.
MD5Digest MD5Helper::XOR(const MD5Digest& a, const MD5Digest& b) {
    MD5Digest result;
    std::ranges::transform(a, b, result.begin(), std::bit_xor<uint8_t>());
    return result;
}
