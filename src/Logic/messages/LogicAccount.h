#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/io/Guid.h"

/// An account as the server describes it: what logs in to it, and the platform identities bound to it.
class LogicAccount {
public:
    enum class AccountStatus : uint8_t { Active, Banned };

    int64_t m_Id = 0;
    Guid m_password;
    std::optional<std::string> m_deviceId;
    AccountStatus m_status = AccountStatus::Active;
    std::string GameCenterId;
    std::string GooglePlayId;
    int64_t SteamID = 0;

    void Fields(auto& stream) { stream(m_Id, m_password, m_deviceId, m_status, GameCenterId, GooglePlayId, SteamID); }
    void package(BinaryWriter& writer) const { writer(*this); }
    void unpackage(BinaryReader& reader) { reader(*this); }
};
