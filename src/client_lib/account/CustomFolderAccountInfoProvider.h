#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>

#include "client_lib/account/AccountInfoProvider.h"
#include "client_lib/account/CredentialVault.h"

/// Keeps the accounts in the file "login.info" of a folder: for each server index a line "version!id" and a line
/// with the sealed password. It reads the file once, and writes all of it anew at each change.
///
/// A password line that does not open, because the line is damaged or the key file is lost or replaced, is never
/// destroyed: before the first write, the file as it was read is kept as "login.info.unreadable-N". When an entry
/// does not open, the kept copies are tried, newest first, so that a key that comes back brings its account back.
class CustomFolderAccountInfoProvider : public AccountInfoProvider {
public:
    explicit CustomFolderAccountInfoProvider(std::filesystem::path folder);

    int64_t getAccountId(int32_t serverIndex) override;
    std::string getPassword(int32_t serverIndex) override;
    void saveAccountInfo(int32_t serverIndex, int64_t Id, const Guid& password) override;

private:
    static constexpr int32_t kServerCount = 3;

    /// What one file holds. A password that did not open keeps its line.
    struct Entries {
        std::array<int64_t, kServerCount> ids{kNoAccount, kNoAccount, kNoAccount};
        std::array<std::string, kServerCount> passwords;
        std::array<bool, kServerCount> isOpened{};
        /// Something in the file could not be taken, and a write would lose it.
        bool isDamaged = false;
    };

    void Initialize();
    /// Throws std::invalid_argument at a number that does not parse.
    void ReadEntries(const std::string& content, Entries& entries) const;
    void ReadEntry(std::istream& lines, int32_t serverIndex, Entries& entries) const;
    /// The copy of the file with that number, from 1 up.
    std::filesystem::path UnreadableCopy(int number) const;
    void TakeFromUnreadableCopies();
    void KeepUnreadableFile();
    std::string FileContent() const;

    const std::filesystem::path m_folder;
    const std::filesystem::path loginInfoFile;
    const CredentialVault m_vault;

    /// The network thread reads while logging in, and the main thread writes.
    std::mutex m_lock;
    bool m_isLoaded = false;
    /// The file as it was read, while it still has to be kept.
    std::optional<std::string> m_unreadableContent;
    Entries m_entries;
};
