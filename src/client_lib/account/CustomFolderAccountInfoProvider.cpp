/*
 * Loads the accounts on first use, answers from memory, and rewrites the whole file when one is
 * saved. The public methods take the lock and then call Initialize; the private ones rely on the
 * lock being held already. Passwords pass through the vault on the way in and out. Content that
 * could not be read fully is remembered at loading and copied aside before the first write
 * replaces it.
 */
#include "client_lib/account/CustomFolderAccountInfoProvider.h"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Logic/io/Files.h"
#include "client_lib/ClientApplication.h"

namespace {

/// More copies than a player could ever make by losing keys.
constexpr size_t kMostUnreadableCopies = 1000;

std::optional<std::string> NextLine(std::istream& lines) {
    std::string line;
    if (!std::getline(lines, line)) {
        return std::nullopt;
    }
    // Accepts files with Windows line ends; the '\r' would otherwise become part of the id or the
    // password.
    if (line.ends_with('\r')) {
        line.pop_back();
    }
    return line;
}

// The whole text must be a number: "11" passes, while "", "11x" and a value too large for 64 bits
// throw. A minus sign is accepted, so that kNoAccount can be read back.
int64_t ParseNumber(std::string_view text) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("a version or an id is not a number");
    }
    return number;
}

} // namespace

// The initializers use m_folder, so it has to stay declared before the file path and the vault.
CustomFolderAccountInfoProvider::CustomFolderAccountInfoProvider(std::filesystem::path folder)
    : m_folder(std::move(folder)), loginInfoFile(m_folder / "login.info"), m_vault(m_folder / "login.key") {}

int64_t CustomFolderAccountInfoProvider::getAccountId(int32_t serverIndex) {
    const std::scoped_lock lock(m_lock);
    Initialize();
    return serverIndex >= 0 && serverIndex < kServerCount ? m_entries.ids[serverIndex] : kNoAccount;
}

std::string CustomFolderAccountInfoProvider::getPassword(int32_t serverIndex) {
    const std::scoped_lock lock(m_lock);
    Initialize();
    // A password that did not open is returned as its line from the file, not as a GUID.
    return serverIndex >= 0 && serverIndex < kServerCount ? m_entries.passwords[serverIndex] : "";
}

void CustomFolderAccountInfoProvider::saveAccountInfo(int32_t serverIndex, int64_t Id, const Guid& password) {
    const std::scoped_lock lock(m_lock);
    Initialize();
    // Throws std::out_of_range at an unknown index, before anything has changed.
    m_entries.ids.at(serverIndex) = Id;
    m_entries.passwords.at(serverIndex) = password.ToString();
    m_entries.isOpened.at(serverIndex) = true;
    try {
        // Has to come before the write. If the copy cannot be made, the exception skips the write
        // and the file on disk stays as it was. The new entry still holds in memory, and the next
        // save tries both steps again.
        KeepUnreadableFile();
        Files::WriteAtomically(loginInfoFile, FileContent(), Files::Access::OwnerOnly);
    } catch (const std::exception& error) {
        ClientApplication::ThreadSafeAddLog(fmt::format("Unable to save log {}", error.what()));
    }
}

std::filesystem::path CustomFolderAccountInfoProvider::UnreadableCopy(int number) const {
    return m_folder / fmt::format("login.info.unreadable-{}", number);
}

void CustomFolderAccountInfoProvider::Initialize() {
    // The flag is set before reading, so a failed load is not repeated and later calls work with
    // whatever entries were read.
    if (std::exchange(m_isLoaded, true)) {
        return;
    }
    std::optional<std::string> content;
    try {
        std::filesystem::create_directories(m_folder);
        content = Files::Read(loginInfoFile);
        ReadEntries(*content, m_entries);
    } catch (const std::invalid_argument& error) {
        // The rest of the file is unread too.
        m_entries.isDamaged = true;
        ClientApplication::ThreadSafeAddLog(fmt::format("Unable to read account info: {}", error.what()));
    } catch (const std::exception& error) {
        // Other errors, such as a file that ends early, do not count as damage by themselves; the
        // entries read up to then stand.
        ClientApplication::ThreadSafeAddLog(fmt::format("Unable to read account info: {}", error.what()));
    }
    // ReadEntry can also set this without throwing, when a password line does not open.
    if (!m_entries.isDamaged) {
        return;
    }
    m_unreadableContent = content;
    try {
        TakeFromUnreadableCopies();
    } catch (const std::exception& error) {
        ClientApplication::ThreadSafeAddLog(fmt::format("Unable to read account info: {}", error.what()));
    }
}

// Fills the entries in place, so that the caller still has those before the fault when this
// throws.
void CustomFolderAccountInfoProvider::ReadEntries(const std::string& content, Entries& entries) const {
    std::istringstream lines(content);
    for (int32_t serverIndex = 0; serverIndex < kServerCount; ++serverIndex) {
        ReadEntry(lines, serverIndex, entries);
    }
}

void CustomFolderAccountInfoProvider::ReadEntry(std::istream& lines, int32_t serverIndex, Entries& entries) const {
    const auto heading = NextLine(lines);
    if (!heading) {
        throw std::runtime_error("the file ends early");
    }
    // Both lines are taken before the version is checked, so that a skipped entry does not shift
    // the next one. The last line may be missing, since an empty password at the end of the file
    // leaves nothing to read.
    const std::string password = NextLine(lines).value_or("");

    // For "11!42" the mark is at 2, which gives version 11 and id 42. With no mark or another
    // version, the entry keeps its defaults and is not marked as damaged.
    const size_t mark = heading->find('!');
    if (mark == std::string::npos || ParseNumber(heading->substr(0, mark)) != CURRENT_ACCOUNT_VERSION) {
        ClientApplication::ThreadSafeAddLog("Found old version account, ignoring");
        return;
    }
    entries.ids[serverIndex] = ParseNumber(heading->substr(mark + 1));
    // Older files hold the GUID in the clear. A line that will not open stays as it is too, so that saving another
    // account does not destroy it while its key file is only mislaid.
    const auto opened = m_vault.Open(password);
    entries.passwords[serverIndex] = opened.value_or(password);
    // Judged by the resulting text, so a GUID in the clear counts as opened just like a sealed
    // one.
    entries.isOpened[serverIndex] = Guid::TryParse(entries.passwords[serverIndex]).has_value();
    // Without an account there is no password to lose, so such an entry is never damage.
    entries.isDamaged = entries.isDamaged || (entries.ids[serverIndex] != kNoAccount && !entries.isOpened[serverIndex]);
}

void CustomFolderAccountInfoProvider::TakeFromUnreadableCopies() {
    // Evaluated anew for each copy, so an entry recovered from a newer copy is not replaced by an
    // older one.
    const auto isUnopened = [this](int32_t i) { return m_entries.ids[i] != kNoAccount && !m_entries.isOpened[i]; };
    std::vector<std::string> copies;
    // The copies are numbered without gaps from 1, so the first missing number ends the search.
    while (copies.size() < kMostUnreadableCopies) {
        auto content = Files::TryRead(UnreadableCopy(static_cast<int>(copies.size()) + 1));
        if (!content) {
            break;
        }
        copies.push_back(std::move(*content));
    }
    for (size_t number = copies.size(); number >= 1; --number) {
        // Starts empty for each copy, so that nothing carries over from the one before.
        Entries kept;
        try {
            ReadEntries(copies[number - 1], kept);
        } catch (const std::exception&) {
            // What it holds before the fault is still worth a try.
        }
        for (int32_t i = 0; i < kServerCount; ++i) {
            if (isUnopened(i) && kept.ids[i] != kNoAccount && kept.isOpened[i]) {
                ClientApplication::ThreadSafeAddLog(fmt::format("The account of server index {} opens from {}", i,
                                                                UnreadableCopy(static_cast<int>(number)).string()));
                // The id and the password are taken from the same copy, so that they belong
                // together.
                m_entries.ids[i] = kept.ids[i];
                m_entries.passwords[i] = kept.passwords[i];
                m_entries.isOpened[i] = true;
            }
        }
    }
}

// Stores the content under the first free number, unless a copy reached before that is identical.
// With two different copies present, it becomes number 3. The content is forgotten only after
// that, so a failed write is tried again at the next save.
void CustomFolderAccountInfoProvider::KeepUnreadableFile() {
    if (!m_unreadableContent) {
        return;
    }
    for (int number = 1; number <= static_cast<int>(kMostUnreadableCopies); ++number) {
        const auto kept = Files::TryRead(UnreadableCopy(number));
        if (!kept) {
            Files::WriteAtomically(UnreadableCopy(number), *m_unreadableContent, Files::Access::OwnerOnly);
            ClientApplication::ThreadSafeAddLog(
                fmt::format("Kept the account file that cannot be read as {}", UnreadableCopy(number).string()));
        }
        if (!kept || kept == m_unreadableContent) {
            m_unreadableContent.reset();
            return;
        }
    }
    // saveAccountInfo catches this and leaves the account file unwritten.
    throw std::runtime_error("there is no room to keep the account file that cannot be read");
}

std::string CustomFolderAccountInfoProvider::FileContent() const {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < kServerCount; ++i) {
        lines.push_back(fmt::format("{0}!{1}", CURRENT_ACCOUNT_VERSION, m_entries.ids[i]));
        const std::string& password = m_entries.passwords[i];
        // A GUID is sealed afresh at each write, which also converts one that was stored in the
        // clear. Other text is an unopened line or empty, and goes back unchanged; sealing it
        // would wrap it a second time.
        lines.push_back(Guid::TryParse(password) ? m_vault.Seal(password) : password);
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}
