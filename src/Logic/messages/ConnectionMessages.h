#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Logic/OrderedMap.h"
#include "Logic/data/MD5Helper.h"
#include "Logic/io/Guid.h"
#include "Logic/messages/LogicAccount.h"
#include "Logic/messages/TypedMessage.h"

// Connecting, logging in and bringing the data files up to date.

/// The platform of a client too old to name one.
inline constexpr uint8_t kUnknownPlatform = 255;

class LogicMessageRequestHandshake : public TypedRequest<LogicMessageRequestHandshake, 10117> {};

/// Unused by the client: the server answers the handshake with one raw byte.
class LogicMessageHandshakeComplete : public TypedMessage<LogicMessageHandshakeComplete, 20102> {};

class LogicMessageKeepAlive : public TypedRequest<LogicMessageKeepAlive, 10000> {};

class LogicMessageClientRequestsDisconnect : public TypedRequest<LogicMessageClientRequestsDisconnect, 10014> {};

class LogicMessageDisconnectForReason : public TypedMessage<LogicMessageDisconnectForReason, 20009> {
public:
    int32_t reason = 0;

    void Fields(auto& stream) { stream(reason); }
};

/// Logs in to a stored account. Older formats end earlier, and can still be read.
class LogicMessageRequestLogin : public TypedRequest<LogicMessageRequestLogin, 10001> {
public:
    static constexpr int32_t kFormatVersion = 4;

    int64_t Id = 0;
    Guid Password;
    int32_t VersionMajor = 0;
    int32_t VersionMinor = 0;
    MD5Digest overallMD5{};
    std::string locale;
    int64_t SteamID = 0;
    uint8_t Platform = kUnknownPlatform;
    std::vector<uint8_t> SteamTicket;
    std::string SteamName;

    void Fields(auto& stream) {
        int32_t version = kFormatVersion;
        stream(version, Id, Password, VersionMajor, VersionMinor, overallMD5, locale);
        if (version >= 2) {
            stream(SteamID);
        }
        if (version >= 3) {
            stream(Platform);
        }
        if (version >= 4) {
            stream(wire::Lenient{SteamTicket}, SteamName);
        }
    }
};

/// Asks for a new account. Older formats end earlier, and can still be read.
class LogicMessageRequestNewAccount : public TypedRequest<LogicMessageRequestNewAccount, 10002> {
public:
    static constexpr int32_t kFormatVersion = 3;

    std::string requestedName;
    int32_t VersionMajor = 0;
    int32_t VersionMinor = 0;
    std::string GameCenterId;
    std::string GooglePlayId;
    MD5Digest overallMD5{};
    std::string locale;
    uint64_t SteamID = 0;
    uint8_t Platform = kUnknownPlatform;

    void Fields(auto& stream) {
        int32_t version = kFormatVersion;
        stream(version, requestedName, VersionMajor, VersionMinor, GameCenterId, GooglePlayId, overallMD5, locale);
        if (version >= 2) {
            stream(SteamID);
        }
        if (version >= 3) {
            stream(Platform);
        }
    }
};

/// Sent in place of a login by a client that has no account on this server.
class LogicMessageTestServerCompatibility : public TypedRequest<LogicMessageTestServerCompatibility, 10003> {
public:
    static constexpr int32_t kFormatVersion = 1;

    int32_t VersionMajor = 0;
    int32_t VersionMinor = 0;
    MD5Digest overallMD5{};

    void Fields(auto& stream) {
        int32_t version = kFormatVersion;
        stream(version, VersionMajor, VersionMinor, overallMD5);
    }
};

/// The answer to a login, a new-account request or a compatibility test.
class LogicMessageLoginResult : public TypedMessage<LogicMessageLoginResult, 20005> {
public:
    static constexpr uint8_t kSuccess = 0;
    static constexpr uint8_t kUnknownAccount = 1;
    static constexpr uint8_t kClientTooOld = 2;
    static constexpr uint8_t kInternalServerError = 3;
    static constexpr uint8_t kAccountBanned = 4;
    static constexpr uint8_t kCsvMismatch = 5;
    static constexpr uint8_t kClientTooNew = 7;
    static constexpr uint8_t kNoAccountYet = 8;

    uint8_t m_resultCode = kSuccess;
    /// Set only on success, and only when it was read whole.
    std::optional<LogicAccount> m_account;
    bool m_newAccount = false;
    /// The server's digest of each data file, by the hash of its name.
    OrderedMap<int32_t, MD5Digest> FilenameHashToMD5Map;

    /// The text that the log gives for a code; empty for one that has none.
    static std::string DEBUG_GetErrorReason(int32_t resultCode);

    void Fields(auto& stream) {
        stream(m_resultCode);
        if (m_resultCode == kSuccess) {
            stream(wire::Whole{m_account}, m_newAccount);
        }
        stream(wire::Map{FilenameHashToMD5Map});
    }
};

class LogicMessageRequestCsv : public TypedMessage<LogicMessageRequestCsv, 10036> {
public:
    std::vector<int32_t> FilenameHashes;

    void Fields(auto& stream) { stream(FilenameHashes); }
};

class LogicMessageCsvFile : public TypedMessage<LogicMessageCsvFile, 20020> {
public:
    int32_t codepage = 0;
    std::string filename;
    /// The text in that code page, compressed.
    std::vector<uint8_t> data;

    void Fields(auto& stream) { stream(codepage, filename, data); }
};
