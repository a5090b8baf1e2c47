#pragma once

#include <cstdint>
#include <string>

#include "Logic/io/Guid.h"

/// What a login needs.
struct AccountInfo {
    int64_t Id = 0;
    Guid Password;
};

/// Remembers one account for each server index, so that the next start can log in with it.
class AccountInfoProvider {
public:
    static constexpr int32_t CURRENT_ACCOUNT_VERSION = 11;
    static constexpr int64_t kNoAccount = -1;

    virtual ~AccountInfoProvider() = default;

    virtual int64_t getAccountId(int32_t serverIndex) = 0;
    /// The text of the password's GUID; empty if there is none.
    virtual std::string getPassword(int32_t serverIndex) = 0;
    virtual void saveAccountInfo(int32_t serverIndex, int64_t Id, const Guid& password) = 0;

    /// Forgets a staging account that is only a copy of the production one.
    void FixDuplicates() {
        if (getAccountId(0) == getAccountId(1)) {
            saveAccountInfo(1, kNoAccount, Guid());
        }
    }
};
