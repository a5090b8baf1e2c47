/*
 * Takes the client from a fresh connection to a logged-in account. After a connect, the network
 * thread looks for a stored account and sends either a login or a bare version check; the result
 * comes back on the main thread to OnLoggedIn or OnLoginFailed. A refusal can lead to the intro
 * and a new account, to a download of tables and a reload, to the next server, or to a final
 * error. WatchLogin gives up when the answers stop, guided by m_awaitsLoginAnswer, which both
 * threads set.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/LogicVersion.h"
#include "Logic/Text.h"
#include "Logic/data/CsvHashes.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicRandom.h"
#include "Logic/messages/ConnectionMessages.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/ClientLog.h"
#include "client_lib/account/CustomFolderAccountInfoProvider.h"
#include "client_lib/connection/ServerConnectionManager.h"

namespace {

constexpr int32_t kStagingServer = 1;
constexpr size_t kLongestName = 15;

/// A request that tells the server which rules this client plays by.
template <class Request>
Request WithVersion(const CsvHashes& hashes) {
    Request request;
    request.VersionMajor = LogicVersion::MAJOR;
    request.VersionMinor = LogicVersion::MINOR;
    request.overallMD5 = hashes.OverallMD5;
    return request;
}

std::filesystem::path DefaultAccountFolder() {
    const char* home = std::getenv("HOME");
    // Without HOME, the folder lies below the current directory.
    return std::filesystem::path(home ? home : ".") / "Documents" / "Tessaryn";
}

std::string RandomDefaultName() {
    using namespace std::chrono;
    const auto& names = LogicDataTables::Instance->m_lstPlayerDefaultNamesData;
    LogicRandom random(static_cast<int32_t>(floor<milliseconds>(steady_clock::now().time_since_epoch()).count()));
    // The table needs at least one row, as an empty one has no valid index.
    return names[random.Next(static_cast<int32_t>(names.size()))].Name;
}

} // namespace

/// Runs on the network thread after each connect.
void ClientApplication::RequestAccountCallback(int32_t serverType) {
    // Raised before anything is sent, so that WatchLogin on the main thread already counts while
    // the stored account is being read.
    m_awaitsLoginAnswer = true;
    bool isUnreadable = false;
    const auto account = GetExistingAccountInfo(serverType, isUnreadable);
    // Stored on each attempt, so a readable or absent account on the next server clears the flag
    // left by the last one.
    m_hasUnreadableSavedAccount = isUnreadable;
    if (!account) {
        SendMessageToServer(WithVersion<LogicMessageTestServerCompatibility>(*m_csvHashes));
        return;
    }
    auto login = WithVersion<LogicMessageRequestLogin>(*m_csvHashes);
    login.Id = account->Id;
    login.Password = account->Password;
    login.locale = AppLocale;
    login.Platform = PlatformId;
    SendMessageToServer(std::move(login));
}

std::optional<AccountInfo> ClientApplication::GetExistingAccountInfo(int32_t serverIndex, bool& isUnreadable) {
    // A provider that the host has set is kept; the default one is made only at the first need.
    if (!CurrentAccountInfoProvider) {
        CurrentAccountInfoProvider = std::make_shared<CustomFolderAccountInfoProvider>(DefaultAccountFolder());
    }
    AccountInfoProvider& store = *CurrentAccountInfoProvider;
    // Leaves isUnreadable alone, which lets the caller tell a device without an account from one
    // whose account cannot be opened.
    if (store.getAccountId(serverIndex) == AccountInfoProvider::kNoAccount) {
        return std::nullopt;
    }
    if (serverIndex == kStagingServer) {
        // Comes before the password and the returned id are read, so both are taken from the store
        // as it stands afterwards.
        store.FixDuplicates();
    }
    const auto password = Guid::TryParse(store.getPassword(serverIndex));
    if (!password) {
        // This runs on the network thread, so the line is queued for the main thread instead of
        // being written here.
        ThreadSafeAddLog(fmt::format("The stored password for server index {} cannot be read, ignoring", serverIndex));
        isUnreadable = true;
        return std::nullopt;
    }
    return AccountInfo{store.getAccountId(serverIndex), *password};
}

/// Without this, a server that shakes hands and then falls silent would leave the splash screen up for good.
void ClientApplication::WatchLogin(float dt) {
    // The login is over once the player is there, together with the level if one was announced.
    if (m_localPlayer && (CurrentLevel || !LevelLoadImminent)) {
        m_awaitsLoginAnswer = false;
    }
    // ReceiveMessage sets the count back to zero, so the limit holds for each gap and not for the
    // whole login: three answers 20 seconds apart pass, although they take a minute.
    m_secondsSinceMessage = m_awaitsLoginAnswer ? m_secondsSinceMessage + dt : 0;
    if (m_secondsSinceMessage > kLoginAnswerSeconds) {
        ClientLog::logMessage("The server has stopped answering the login");
        LogicCallbacks::Instance->onServerConnectionLost(ServerConnectionManager::kConnectionBroke);
    }
}

void ClientApplication::OnLoggedIn(const LogicAccount& account) {
    m_loggedInAccount = account;
    // Kept because SwitchToPendingAccount later stores the other account under the same server.
    m_serverIndex = ServerConnectionManager::ServerIndex;
    ClientLog::logMessage(fmt::format("Logged in, unique id={}", account.m_Id));
    if (CurrentAccountInfoProvider) {
        CurrentAccountInfoProvider->saveAccountInfo(m_serverIndex, account.m_Id, account.m_password);
    }
}

void ClientApplication::OnLoginFailed(const LogicMessageLoginResult& msg) {
    const int32_t code = msg.m_resultCode;
    const std::string reason = LogicMessageLoginResult::DEBUG_GetErrorReason(code);
    // Only a table mismatch is followed by another request at once. This must come before the
    // branches, because StartNewGameCallback may lead to SendNewAccountRequest, which raises the
    // flag again.
    m_awaitsLoginAnswer = code == LogicMessageLoginResult::kCsvMismatch;

    if (code == LogicMessageLoginResult::kNoAccountYet) {
        SendNewAccountRequestAfterIntro = true;
        if (StartNewGameCallback) {
            StartNewGameCallback();
        }
    } else if (code == LogicMessageLoginResult::kCsvMismatch) {
        UpdateCSVs(msg.FilenameHashToMD5Map);
    } else if (code == LogicMessageLoginResult::kClientTooNew && ServerConnectionManager::CanTryNextServer()) {
        ServerConnectionManager::FailResultCodeToDiplayToUser = ServerConnectionManager::kConnectionBroke;
        ServerConnectionManager::MoveToNextServer();
        ClientLog::logMessage(fmt::format("Connection failed ({}), trying next server", reason));
    } else {
        ServerConnectionManager::FailResultCodeToDiplayToUser = code;
        ClientLog::logMessage(fmt::format("Final login failed ({})", reason));
        LogicCallbacks::Instance->onServerConnectionLost(code);
        ClientLog::logMessage("Login failed. Error reason: " + reason);
    }
}

void ClientApplication::SendNewAccountRequest() {
    // Cleared so that the host does not ask for a second account when the intro ends.
    SendNewAccountRequestAfterIntro = false;
    m_awaitsLoginAnswer = true;

    auto request = WithVersion<LogicMessageRequestNewAccount>(*m_csvHashes);
    request.locale = AppLocale;
    request.Platform = PlatformId;
    std::string name;
    {
        // Another thread may be writing these strings, so they are copied under the lock, which is
        // released before the name is chosen and the request sent.
        const std::scoped_lock lock(socialInfoLock);
        request.GameCenterId = GameCenterUserId;
        request.GooglePlayId = GooglePlayUserId;
        // The Game Center name wins over the Google Play one; if both are empty, a random default
        // is used below.
        name = GameCenterUserName.empty() ? GooglePlayUserName : GameCenterUserName;
    }
    request.requestedName = Text16::Cut(name.empty() ? RandomDefaultName() : name, kLongestName);
    SendMessageToServer(std::move(request));
}

void ClientApplication::SetGooglePlayInfo(std::string userId, std::string userName) {
    const std::scoped_lock lock(socialInfoLock);
    GooglePlayUserId = std::move(userId);
    GooglePlayUserName = std::move(userName);
}

void ClientApplication::SwitchToPendingAccount() {
    if (!PendingAccount) {
        return;
    }
    // Saved before the reload, because the next login reads its account from this store.
    CurrentAccountInfoProvider->saveAccountInfo(m_serverIndex, PendingAccount->m_Id, PendingAccount->m_password);
    PendingAccount.reset();
    // The flag is static and outlives this application, so if it stayed set, the host would still
    // ask for a new account after the reload.
    SendNewAccountRequestAfterIntro = false;
    LogicCallbacks::Instance->ReloadGame();
}

void ClientApplication::UpdateCSVs(const OrderedMap<int32_t, MD5Digest>& serverFilenameMD5Map) {
    const auto& local = m_csvHashes->FilenameHashToMD5Map;
    LogicMessageRequestCsv request;
    for (const auto& [nameHash, digest] : serverFilenameMD5Map) {
        // If the server lists three files, of which one matches, one differs and one is absent
        // here, the last two are requested and m_remainingCSV becomes 2. A file that only this
        // device has is ignored.
        if (!local.contains(nameHash) || local.at(nameHash) != digest) {
            request.FilenameHashes.push_back(nameHash);
        }
    }
    m_remainingCSV = static_cast<int32_t>(request.FilenameHashes.size());
    SendMessageToServer(std::move(request));
}

void ClientApplication::OnCsvDownloaded() {
    // Reloads only after the last requested file, since the tables and their digests are read when
    // the application is constructed.
    if (--m_remainingCSV == 0) {
        LogicCallbacks::Instance->ReloadGame();
    }
}
