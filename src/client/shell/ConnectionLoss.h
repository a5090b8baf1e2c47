#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What the player is told of a lost connection, as text keys.
struct ConnectionLoss {
    /// A reason of the client's own: it cannot log in, because it cannot keep the tables that the server has sent.
    static constexpr int32_t kCannotStoreTables = -3;

    std::string_view Text;
    std::string_view Button = "TID_RETRY";
    std::string_view Title = "TID_CONNECTION_ERROR";

    /// The reason is negative for a failure of the network, a login result, or a server's own reason plus 100.
    /// Nothing when only the server-status file can tell.
    static std::optional<ConnectionLoss> ForReason(int32_t reason);
    /// Given the file's content, or nothing if it could not be fetched.
    static ConnectionLoss ForServerStatus(const std::optional<std::string>& statusFile);
};
