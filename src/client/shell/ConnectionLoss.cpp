/*
 * Turns a disconnect reason into the text keys of the dialog the player sees. ForReason is asked
 * first; where it returns nothing, the server-status file is needed, and ForServerStatus chooses
 * between maintenance and a missing internet connection.
 */
#include "client/shell/ConnectionLoss.h"

#include <nlohmann/json.hpp>

namespace {

constexpr ConnectionLoss kMaintenance{"TID_MAINTENANCE_INFO", "TID_RETRY", "TID_MAINTENANCE_TITLE"};

/// The record of the server-status file.
struct ServerStatus {
    static constexpr int32_t kDownForMaintenance = 0;

    int32_t server_status = kDownForMaintenance;
};

std::optional<ServerStatus> ParseServerStatus(const std::string& text) {
    try {
        // A JSON object without the key counts as 0, down for maintenance. Text that is not JSON,
        // or a value that is not a number, throws and gives nothing.
        return ServerStatus{nlohmann::json::parse(text).value("server_status", ServerStatus().server_status)};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<ConnectionLoss> ConnectionLoss::ForReason(int32_t reason) {
    switch (reason) {
        case kCannotStoreTables: return ConnectionLoss{"TID_CANNOT_STORE_UPDATE"};
        case -2:
        case -1:
        case 7: return std::nullopt;
        // Adding 100 keeps the server's reasons apart from login results: 102 is the server's
        // reason 2, while a plain 2 is a login result about an old version.
        case 0:
        case 102: return ConnectionLoss{"TID_CONNECTION_LOST_INACTIVITY"};
        case 1: return ConnectionLoss{"TID_CONNECTION_ERROR_UNKNOWN_ACCOUNT"};
        case 2:
            return ConnectionLoss{"TID_CONNECTION_ERROR_OLD_VERSION", "TID_CONNECTION_ERROR_OLD_VERSION_DOWNLOAD_LINK"};
        case 4: return ConnectionLoss{"TID_CONNECTION_ERROR_ACCOUNT_BANNED"};
        case 6:
        case 107: return kMaintenance;
        case 103: return ConnectionLoss{"TID_CONNECTION_ERROR_LOGGED_IN_ELSEWHERE", "TID_RECONNECT"};
        case 104: return ConnectionLoss{"TID_CONNECTION_ERROR_OUT_OF_SYNC", "TID_RECONNECT"};
        case 109: return ConnectionLoss{"TID_CONNECTION_ERROR_SERVER_HEAVY_LOAD"};
        case 200: return ConnectionLoss{"TID_CONNECTION_ERROR_STEAM_NOT_RUNNING"};
        case 999: return ConnectionLoss{"TID_CONNECTION_LOST_INACTIVITY", "TID_RECONNECT"};
        default: return ConnectionLoss{"TID_CONNECTION_ERROR_SERVER_ERROR"};
    }
}

ConnectionLoss ConnectionLoss::ForServerStatus(const std::optional<std::string>& statusFile) {
    const std::optional<ServerStatus> status = statusFile ? ParseServerStatus(*statusFile) : std::nullopt;
    if (status && status->server_status == ServerStatus::kDownForMaintenance) {
        return kMaintenance;
    }
    // Covers a file that was not fetched, one that could not be parsed, and any status other than
    // 0.
    return {"TID_CONNECTION_ERROR_REASON_NO_INTERNET"};
}
