/*
 * Encrypts short secrets with AES-256-GCM into text lines and opens them again. Sealing and
 * opening share one cipher routine and one box layout: nonce, text, tag. The key is read from its
 * file at each call, and only sealing may create it.
 */
#include "client_lib/account/CredentialVault.h"

#include <memory>
#include <span>
#include <stdexcept>

#include <openssl/evp.h>

#include "Logic/io/Bytes.h"
#include "Logic/io/Files.h"

namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

/// Enciphers or deciphers, in place, a box that holds a nonce, the text and a tag.
bool Transform(std::span<uint8_t> box, std::span<const uint8_t> key, bool seal) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    // The box must hold at least 28 bytes, or this subtraction wraps around. Seal builds it that
    // way and Open checks it first.
    const auto text = box.subspan(kNonceSize, box.size() - kNonceSize - kTagSize);
    uint8_t* tag = box.last(kTagSize).data();
    int written = 0;
    // The order matters: when opening, the tag has to be set before the final step, which verifies
    // it; when sealing, the tag exists only after that step. The nonce is read from the start of
    // the box.
    return context && EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, key.data(), box.data(), seal) == 1 &&
           EVP_CipherUpdate(context, text.data(), &written, text.data(), static_cast<int>(text.size())) == 1 &&
           (seal || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1) &&
           EVP_CipherFinal_ex(context, tag, &written) == 1 &&
           (!seal || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1);
}

} // namespace

std::string CredentialVault::Seal(std::string_view secret) const {
    // Each call fills in a new nonce, because GCM loses its protection when one repeats under the
    // same key. A secret of 36 characters makes a box of 12 + 36 + 16 = 64 bytes.
    std::vector<uint8_t> box(kNonceSize);
    FillWithSecretBytes(box);
    box.insert(box.end(), secret.begin(), secret.end());
    box.resize(box.size() + kTagSize);

    const auto key = ReadKey();
    // A key file of the wrong length counts as none and is replaced, after which lines sealed
    // under the former key no longer open.
    if (!Transform(box, key ? *key : CreateKey(), true)) {
        throw std::runtime_error("Cannot seal the password");
    }
    return ToHex(box);
}

std::optional<std::string> CredentialVault::Open(std::string_view line) const {
    const auto key = ReadKey();
    auto box = FromHex(line);
    if (!key || !box || box->size() < kNonceSize + kTagSize || !Transform(*box, *key, false)) {
        return std::nullopt;
    }
    return std::string(box->begin() + kNonceSize, box->end() - kTagSize);
}

std::optional<std::vector<uint8_t>> CredentialVault::ReadKey() const {
    const auto content = Files::TryRead(m_keyFile);
    if (!content || content->size() != kKeySize) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(content->begin(), content->end());
}

std::vector<uint8_t> CredentialVault::CreateKey() const {
    std::vector<uint8_t> key(kKeySize);
    FillWithSecretBytes(key);
    // Written before the key is used, so that a failure here leaves nothing sealed under a key
    // that was not stored.
    Files::WriteAtomically(m_keyFile, AsText(key), Files::Access::OwnerOnly);
    return key;
}
