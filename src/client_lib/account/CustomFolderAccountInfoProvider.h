#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <mutex>
#include <string>

#include "client_lib/account/AccountInfoProvider.h"
#include "client_lib/account/CredentialVault.h"

/// Keeps the accounts in the file "login.info" of a folder: for each server index a line "version!id" and a line
/// with the sealed password. It reads the file once, and writes all of it anew at each change.
class CustomFolderAccountInfoProvider : public AccountInfoProvider {
public:
    explicit CustomFolderAccountInfoProvider(std::filesystem::path folder);

    int64_t getAccountId(int32_t serverIndex) override;
    std::string getPassword(int32_t serverIndex) override;
    void saveAccountInfo(int32_t serverIndex, int64_t Id, const Guid& password) override;

private:
    static constexpr int32_t kServerCount = 3;

    void Initialize();
    void ReadEntry(std::istream& lines, int32_t serverIndex);
    std::string FileContent() const;

    const std::filesystem::path m_folder;
    const std::filesystem::path loginInfoFile;
    const CredentialVault m_vault;

    /// The network thread reads while logging in, and the main thread writes.
    std::mutex m_lock;
    bool m_isLoaded = false;
    std::array<int64_t, kServerCount> m_ids{kNoAccount, kNoAccount, kNoAccount};
    std::array<std::string, kServerCount> m_passwords;
};
