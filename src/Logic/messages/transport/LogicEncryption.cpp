/*
 * Enciphers and deciphers through one OpenSSL routine, where a flag picks the direction. Each call
 * makes its own context and starts again from the stored vector, so a body can be deciphered
 * without those before it.
 */
#include "Logic/messages/transport/LogicEncryption.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

LogicEncryption::LogicEncryption(std::string_view passPhrase, std::string_view initVector)
    : Key(passPhrase.begin(), passPhrase.end()), IV(initVector.begin(), initVector.end()) {
    // OpenSSL takes bare pointers and reads 16 bytes from each, so the sizes must be checked here.
    if (Key.size() != kBlockSize || IV.size() != kBlockSize) {
        throw std::invalid_argument("The cipher's key and vector must be 16 characters each");
    }
}

std::vector<uint8_t> LogicEncryption::Encrypt(std::span<const uint8_t> plainText) const {
    return Transform(plainText, true);
}

std::vector<uint8_t> LogicEncryption::Decrypt(std::span<const uint8_t> cipher) const {
    return Transform(cipher, false);
}

std::vector<uint8_t> LogicEncryption::Transform(std::span<const uint8_t> input, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Leaves room for the block that padding can add: 32 bytes become 48.
    std::vector<uint8_t> output(input.size() + kBlockSize);
    int whole = 0;
    int rest = 0;
    // The chain stops at the first failure; wrong padding shows up only in the final step.
    const bool done =
        context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Key.data(), IV.data(), encrypt) == 1 &&
        EVP_CipherUpdate(context.get(), output.data(), &whole, input.data(), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), output.data() + whole, &rest) == 1;
    if (!done) {
        throw std::runtime_error(encrypt ? "Cannot encipher the data" : "The cipher text has a bad length or padding");
    }
    // Enciphering 20 bytes gives 16 from the update and 16 from the final step, so 32 are kept.
    output.resize(whole + rest);
    return output;
}
