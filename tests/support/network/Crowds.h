#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "client_lib/account/AccountInfoProvider.h"
#include "support/network/FrameSocket.h"

class ServerProcess;

/// Crowds of peers who take room at the server without playing.
namespace Crowds {

/// Makes an account and says nothing more. Null if the server turned it away.
std::unique_ptr<FrameSocket> SilentNewAccount(const ServerProcess& server, std::chrono::milliseconds patience);

/// Logs in as that account on new sockets, keeping each open. Returns how many logins succeeded.
int LogInAgainAndAgain(const ServerProcess& server, const AccountInfo& account, int times,
                       std::vector<std::unique_ptr<FrameSocket>>& sessions, std::chrono::milliseconds patience);

/// That many new players connect all at once, then each logs in. Returns how many succeeded.
int LoginsThatSucceed(ServerProcess& server, int count, std::chrono::milliseconds patience);

} // namespace Crowds
