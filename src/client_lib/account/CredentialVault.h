#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Seals passwords with AES-GCM under a random key that is made once for each installation and that only the user
/// can read. A copy of the account file alone is worth nothing.
class CredentialVault {
public:
    explicit CredentialVault(std::filesystem::path keyFile) : m_keyFile(std::move(keyFile)) {}

    /// One line of text. Makes the key if there is none yet.
    std::string Seal(std::string_view secret) const;
    /// Nothing if the line was altered or sealed under another key.
    std::optional<std::string> Open(std::string_view line) const;

private:
    std::optional<std::vector<uint8_t>> ReadKey() const;
    std::vector<uint8_t> CreateKey() const;

    std::filesystem::path m_keyFile;
};
