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

std::optional<std::string> NextLine(std::istream& lines) {
    std::string line;
    if (!std::getline(lines, line)) {
        return std::nullopt;
    }
    if (line.ends_with('\r')) {
        line.pop_back();
    }
    return line;
}

int64_t ParseNumber(std::string_view text) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("a version or an id is not a number");
    }
    return number;
}

} // namespace

CustomFolderAccountInfoProvider::CustomFolderAccountInfoProvider(std::filesystem::path folder)
    : m_folder(std::move(folder)), loginInfoFile(m_folder / "login.info"), m_vault(m_folder / "login.key") {}

int64_t CustomFolderAccountInfoProvider::getAccountId(int32_t serverIndex) {
    const std::scoped_lock lock(m_lock);
    Initialize();
    return serverIndex >= 0 && serverIndex < kServerCount ? m_ids[serverIndex] : kNoAccount;
}

std::string CustomFolderAccountInfoProvider::getPassword(int32_t serverIndex) {
    const std::scoped_lock lock(m_lock);
    Initialize();
    return serverIndex >= 0 && serverIndex < kServerCount ? m_passwords[serverIndex] : "";
}

void CustomFolderAccountInfoProvider::saveAccountInfo(int32_t serverIndex, int64_t Id, const Guid& password) {
    const std::scoped_lock lock(m_lock);
    Initialize();
    m_ids.at(serverIndex) = Id;
    m_passwords.at(serverIndex) = password.ToString();
    try {
        Files::WriteAtomically(loginInfoFile, FileContent(), Files::Access::OwnerOnly);
    } catch (const std::exception& error) {
        ClientApplication::ThreadSafeAddLog(fmt::format("Unable to save log {}", error.what()));
    }
}

void CustomFolderAccountInfoProvider::Initialize() {
    if (std::exchange(m_isLoaded, true)) {
        return;
    }
    try {
        std::filesystem::create_directories(m_folder);
        std::istringstream lines(Files::Read(loginInfoFile));
        for (int32_t serverIndex = 0; serverIndex < kServerCount; ++serverIndex) {
            ReadEntry(lines, serverIndex);
        }
    } catch (const std::exception& error) {
        ClientApplication::ThreadSafeAddLog(fmt::format("Unable to read account info: {}", error.what()));
    }
}

void CustomFolderAccountInfoProvider::ReadEntry(std::istream& lines, int32_t serverIndex) {
    const auto heading = NextLine(lines);
    if (!heading) {
        throw std::runtime_error("the file ends early");
    }
    const std::string password = NextLine(lines).value_or("");

    const size_t mark = heading->find('!');
    if (mark == std::string::npos || ParseNumber(heading->substr(0, mark)) != CURRENT_ACCOUNT_VERSION) {
        ClientApplication::ThreadSafeAddLog("Found old version account, ignoring");
        return;
    }
    m_ids[serverIndex] = ParseNumber(heading->substr(mark + 1));
    // Older files hold the GUID in the clear. A line that will not open stays as it is too, so that saving another
    // account does not destroy it while its key file is only mislaid.
    m_passwords[serverIndex] = m_vault.Open(password).value_or(password);
}

std::string CustomFolderAccountInfoProvider::FileContent() const {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < kServerCount; ++i) {
        lines.push_back(fmt::format("{0}!{1}", CURRENT_ACCOUNT_VERSION, m_ids[i]));
        lines.push_back(Guid::TryParse(m_passwords[i]) ? m_vault.Seal(m_passwords[i]) : m_passwords[i]);
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}
