#pragma once

#include <tuple>
#include <utility>

#include "Logic/LogicVersion.h"
#include "Logic/data/CsvHashes.h"
#include "Logic/messages/ConnectionMessages.h"
#include "client_lib/account/AccountInfoProvider.h"

/// A request with these values in its fields, in the order in which they travel.
template <class Request, class... Values>
Request RequestOf(Values... values) {
    Request request;
    auto fill = [&](auto&... fields) { std::tie(fields...) = std::tuple(std::move(values)...); };
    request.Fields(fill);
    return request;
}

/// A request that names the version and the tables that this process has.
template <class Request>
Request WithCurrentRules() {
    Request request;
    request.VersionMajor = LogicVersion::MAJOR;
    request.VersionMinor = LogicVersion::MINOR;
    request.overallMD5 = CsvHashes().OverallMD5;
    return request;
}

inline LogicMessageRequestLogin LoginRequest(const AccountInfo& account) {
    auto login = WithCurrentRules<LogicMessageRequestLogin>();
    login.Id = account.Id;
    login.Password = account.Password;
    return login;
}
