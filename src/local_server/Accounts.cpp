#include "local_server/Accounts.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>
#include <utility>

#include "Logic/LogicVersion.h"
#include "Logic/TextFileReader.h"
#include "Logic/data/Compression.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/io/Bytes.h"
#include "Logic/math/LogicTime.h"
#include "local_server/Refusal.h"
#include "local_server/Services.h"
#include "local_server/player/Profile.h"

namespace {

using LoginResult = LogicMessageLoginResult;

constexpr int32_t kUtf8CodePage = 65001;
constexpr int32_t kLongestGameServicesId = 128;
constexpr int32_t kLinkCodeSeconds = 300;
constexpr size_t kLinkCodeLength = 12;
/// The client sends a keep-alive every 20 seconds, and a few more may be lost to a busy machine.
constexpr std::chrono::seconds kKeepAliveMargin{60};
/// Without the characters that are easily misread. There are 32, so that a random byte favours none.
constexpr std::string_view kLinkCodeAlphabet = "abcdefghijkmnpqrstuvwxyz23456789";

std::string NewLinkCode() {
    std::array<uint8_t, kLinkCodeLength> bytes{};
    FillWithSecretBytes(bytes);
    std::string code;
    for (const uint8_t byte : bytes) {
        code += kLinkCodeAlphabet[byte % kLinkCodeAlphabet.size()];
    }
    return code;
}

} // namespace

OrderedMap<int32_t, LogicMessageCsvFile> Accounts::ReadTableFiles(const CsvHashes& hashes) {
    OrderedMap<int32_t, LogicMessageCsvFile> files;
    for (const auto& [nameHash, name] : hashes.FilenameHashToFilenameMap) {
        std::string text;
        StreamTextFileReader().readAllText(LogicDataTables::Instance->GetFilePath(name), text);
        LogicMessageCsvFile& file = files[nameHash];
        file.codepage = kUtf8CodePage;
        file.filename = name;
        file.data = Compression::Compress(AsBytes(text));
    }
    return files;
}

template <class Request>
bool Accounts::CheckRules(ConnectionId connection, const Request& request) {
    const std::pair theirs(request.VersionMajor, request.VersionMinor);
    const std::pair ours(LogicVersion::MAJOR, LogicVersion::MINOR);
    if (theirs != ours) {
        SendFailure(connection, theirs < ours ? LoginResult::kClientTooOld : LoginResult::kClientTooNew);
        return false;
    }
    if (request.overallMD5 != m_hashes.OverallMD5) {
        SendFailure(connection, LoginResult::kCsvMismatch);
        return false;
    }
    return true;
}

void Accounts::TestCompatibility(ConnectionId connection, const LogicMessageTestServerCompatibility& request) {
    if (CheckRules(connection, request)) {
        SendFailure(connection, LoginResult::kNoAccountYet);
        // The new player reads the intro before the account is asked for.
        m_services.sessions.KeepOpen(connection, LongestSilenceOfANewcomer());
    }
}

std::chrono::milliseconds Accounts::LongestSilenceOfANewcomer() {
    const std::chrono::seconds longestPause(LogicDataTables::Instance->Globals.BackgroundReloadSec);
    return longestPause + kKeepAliveMargin;
}

void Accounts::SendTables(ConnectionId connection, const LogicMessageRequestCsv& request) {
    for (const auto& [nameHash, file] : m_tableFiles) {
        if (std::ranges::count(request.FilenameHashes, nameHash) > 0) {
            m_services.sessions.Send(connection, file);
        }
    }
}

std::optional<Accounts::Login> Accounts::LogIn(ConnectionId connection, const LogicMessageRequestLogin& request) {
    if (!CheckRules(connection, request)) {
        return std::nullopt;
    }
    const std::optional<int64_t> passwordId = m_services.store.CheckPassword(request.Id, request.Password);
    if (!passwordId) {
        SendFailure(connection, LoginResult::kUnknownAccount);
        return std::nullopt;
    }
    SendSuccess(connection, request.Id, request.Password, false);
    return Login{request.Id, *passwordId};
}

std::optional<Accounts::Login> Accounts::Create(ConnectionId connection, const LogicMessageRequestNewAccount& request) {
    if (!CheckRules(connection, request)) {
        return std::nullopt;
    }
    const LogicDataTables& tables = *LogicDataTables::Instance;
    const bool isFit = Profile::IsFitName(request.requestedName, tables.Globals.MaxPlayerNameLength);
    const std::string& name = isFit ? request.requestedName : tables.m_lstPlayerDefaultNamesData[0].Name;
    const int64_t playerId = m_services.players.Create(name, m_services.NewSeed()).Id;
    const Store::IssuedPassword password = m_services.store.IssuePassword(playerId);
    SendSuccess(connection, playerId, password.Password, true);
    return Login{playerId, password.Id};
}

void Accounts::SendFailure(ConnectionId connection, uint8_t code) {
    LoginResult result;
    result.m_resultCode = code;
    result.FilenameHashToMD5Map = m_hashes.FilenameHashToMD5Map;
    m_services.sessions.Send(connection, result);
}

void Accounts::SendSuccess(ConnectionId connection, int64_t playerId, const Guid& password, bool isNew) {
    LoginResult result;
    result.m_account = Describe(playerId, password);
    result.m_newAccount = isNew;
    m_services.sessions.Send(connection, result);
}

LogicAccount Accounts::Describe(int64_t playerId, const Guid& password) {
    LogicAccount account;
    account.m_Id = playerId;
    account.m_password = password;
    account.GooglePlayId = m_services.store.LoadGameServicesId(playerId);
    return account;
}

void Accounts::BindGameServicesId(int64_t playerId, const LogicMessageBindGooglePlayId& request) {
    RefuseUnless(Profile::IsFitText(request.GooglePlayId, kLongestGameServicesId));
    m_services.store.SaveGameServicesId(playerId, request.GooglePlayId);
    LogicMessageGooglePlayIdBoundSuccessfully answer;
    answer.GooglePlayId = request.GooglePlayId;
    m_services.sessions.Send(playerId, answer);
}

void Accounts::IssueLinkCode(int64_t playerId, const LogicMessageRequestNewLinkCode&) {
    LogicMessageNotifyClientOfLinkCode answer;
    answer.Code = NewLinkCode();
    answer.NumSecondsRemaining = kLinkCodeSeconds;
    m_services.store.SeePassword(m_services.sessions.PasswordOf(playerId));
    m_services.store.SaveLinkCode(playerId, answer.Code, LogicTime::GetFutureTimestamp(kLinkCodeSeconds));
    m_services.sessions.Send(playerId, answer);
}

void Accounts::RedeemLinkCode(int64_t playerId, const LogicMessageLinkToDeviceWithCode& request) {
    Store& store = m_services.store;
    const std::optional<int64_t> owner = store.FindLinkCodeOwner(request.Code, LogicTime::GetCurrentTimestamp());
    if (!owner || owner == playerId) {
        m_services.sessions.Inform(
            playerId, owner ? SimpleInfoType::AccountAlreadyLinked : SimpleInfoType::DeviceLinkCodeNotFound);
        return;
    }
    store.DeleteLinkCode(*owner);
    const PlayerRecord& record = m_services.players.Get(*owner).Record;
    LogicMessageFoundOtherBoundAccount answer;
    answer.OtherAccountInfo = Describe(*owner, store.IssuePassword(*owner).Password);
    answer.OtherAccountName = record.Name;
    answer.OtherAccountXP = record.Xp;
    m_services.sessions.Send(playerId, answer);
}
