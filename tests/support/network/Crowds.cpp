#include "support/network/Crowds.h"

#include <fmt/format.h>

#include "Logic/messages/AccountMessages.h"
#include "support/network/Requests.h"
#include "support/network/ServerProcess.h"

namespace {

bool IsSuccess(const std::shared_ptr<LogicMessage>& answer) {
    const auto result = std::dynamic_pointer_cast<LogicMessageLoginResult>(answer);
    return result && result->m_resultCode == LogicMessageLoginResult::kSuccess;
}

} // namespace

std::unique_ptr<FrameSocket> Crowds::SilentNewAccount(const ServerProcess& server, std::chrono::milliseconds patience) {
    std::unique_ptr<FrameSocket> peer = FrameSocket::TryConnect(server.Settings(), patience);
    if (peer) {
        peer->Send(WithCurrentRules<LogicMessageRequestNewAccount>());
        if (!IsSuccess(peer->Receive())) {
            peer.reset();
        }
    }
    return peer;
}

int Crowds::LogInAgainAndAgain(const ServerProcess& server, const AccountInfo& account, int times,
                               std::vector<std::unique_ptr<FrameSocket>>& sessions,
                               std::chrono::milliseconds patience) {
    int succeeded = 0;
    for (int i = 0; i < times; ++i) {
        if (std::unique_ptr<FrameSocket> session = FrameSocket::TryConnect(server.Settings(), patience)) {
            session->Send(LoginRequest(account));
            succeeded += IsSuccess(session->Receive());
            sessions.push_back(std::move(session));
        }
    }
    return succeeded;
}

int Crowds::LoginsThatSucceed(ServerProcess& server, int count, std::chrono::milliseconds patience) {
    std::vector<AccountInfo> accounts;
    for (int i = 0; i < count; ++i) {
        accounts.push_back(server.AddAccount(fmt::format("Latecomer{}", i)));
    }
    std::vector<std::unique_ptr<FrameSocket>> logins;
    for (const AccountInfo& account : accounts) {
        logins.push_back(FrameSocket::TryConnect(server.Settings(), patience));
        if (logins.back()) {
            logins.back()->Send(LoginRequest(account));
        }
    }
    int succeeded = 0;
    for (const auto& login : logins) {
        succeeded += login && IsSuccess(login->Receive());
    }
    return succeeded;
}
