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

/// Makes an account, says one thing more, as a client does at once, and then nothing. Null if the server turned it
/// away, or made it give way before it spoke.
std::unique_ptr<FrameSocket> NewAccountThatSpeaksOnce(const ServerProcess& server, std::chrono::milliseconds patience);

/// Logs in as each of those accounts on a socket of its own, and says nothing more. Null where the server turned it
/// away.
std::vector<std::unique_ptr<FrameSocket>> SilentLogins(const ServerProcess& server,
                                                       const std::vector<AccountInfo>& accounts,
                                                       std::chrono::milliseconds patience);

/// Asks something that the server answers, that many times, and reads up to the last answer. Throws if the connection
/// ends first.
void Talk(FrameSocket& session, int times);

/// Logs in as that account on new sockets, keeping each open. Returns how many logins succeeded.
int LogInAgainAndAgain(const ServerProcess& server, const AccountInfo& account, int times,
                       std::vector<std::unique_ptr<FrameSocket>>& sessions, std::chrono::milliseconds patience);

/// That many new players connect all at once, then each logs in. Returns how many succeeded.
int LoginsThatSucceed(ServerProcess& server, int count, std::chrono::milliseconds patience);

/// That many new players log in one after the other, and each asks a couple of things, as a client does at once.
/// Returns how many are still connected once the last has.
int LoginsThatStay(ServerProcess& server, int count, std::chrono::milliseconds patience);

} // namespace Crowds
