/*
 * Opens connections to a server process and logs accounts in over them, so that a test can fill
 * the server and see who gets in and who stays. The functions differ in what a session does after
 * its login: nothing, one message, or questions that Talk() waits to have answered. Those that
 * return or append sessions hand their ownership to the caller, while the two that only count
 * logins drop theirs on return. The patience goes to the connecting alone and not to the waits for
 * an answer.
 */
#include "support/network/Crowds.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "support/network/Requests.h"
#include "support/network/ServerProcess.h"

namespace {

/// Nobody has this id.
constexpr int64_t kNobody = std::numeric_limits<int64_t>::min();

// The cast gives null both for no message and for one of another type, so either counts as a
// failed login.
bool IsSuccess(const std::shared_ptr<LogicMessage>& answer) {
    const auto result = std::dynamic_pointer_cast<LogicMessageLoginResult>(answer);
    return result && result->m_resultCode == LogicMessageLoginResult::kSuccess;
}

std::vector<AccountInfo> AddAccounts(ServerProcess& server, std::string_view name, int count) {
    std::vector<AccountInfo> accounts;
    for (int i = 0; i < count; ++i) {
        accounts.push_back(server.AddAccount(fmt::format("{}{}", name, i)));
    }
    return accounts;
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

// Null also when the message cannot be sent, so the caller sees a single kind of failure.
std::unique_ptr<FrameSocket> Crowds::NewAccountThatSpeaksOnce(const ServerProcess& server,
                                                              std::chrono::milliseconds patience) {
    std::unique_ptr<FrameSocket> peer = SilentNewAccount(server, patience);
    try {
        if (peer) {
            peer->Send(LogicMessageKeepAlive());
        }
    } catch (const std::runtime_error&) {
        // The server has made it give way already.
        peer.reset();
    }
    return peer;
}

std::vector<std::unique_ptr<FrameSocket>> Crowds::SilentLogins(const ServerProcess& server,
                                                               const std::vector<AccountInfo>& accounts,
                                                               std::chrono::milliseconds patience) {
    std::vector<std::unique_ptr<FrameSocket>> sessions;
    for (const AccountInfo& account : accounts) {
        std::unique_ptr<FrameSocket> session = FrameSocket::TryConnect(server.Settings(), patience);
        if (session) {
            session->Send(LoginRequest(account));
            if (!IsSuccess(session->Receive())) {
                session.reset();
            }
        }
        // Added even when null, so that the session at an index belongs to the account at the same
        // index.
        sessions.push_back(std::move(session));
    }
    return sessions;
}

void Crowds::Talk(FrameSocket& session, int times) {
    LogicMessageAskForPlayerInfo question;
    question.PlayerId = kNobody;
    for (int i = 0; i < times; ++i) {
        session.Send(question);
    }
    // All the questions are out before the first answer is read. Messages of other types may come
    // in between and do not count, so with times at 2 the loop ends at the second
    // LogicMessagePlayerInfoResponse.
    for (int answers = 0; answers < times;) {
        const std::shared_ptr<LogicMessage> message = session.Receive();
        if (!message) {
            throw std::runtime_error("The server closed the connection");
        }
        answers += message->MessageType() == LogicMessagePlayerInfoResponse::kType;
    }
}

int Crowds::LogInAgainAndAgain(const ServerProcess& server, const AccountInfo& account, int times,
                               std::vector<std::unique_ptr<FrameSocket>>& sessions,
                               std::chrono::milliseconds patience) {
    int succeeded = 0;
    for (int i = 0; i < times; ++i) {
        if (std::unique_ptr<FrameSocket> session = FrameSocket::TryConnect(server.Settings(), patience)) {
            session->Send(LoginRequest(account));
            succeeded += IsSuccess(session->Receive());
            // Kept whether or not the login succeeded: if 4 of 5 attempts connect and 3 of those
            // are let in, 4 sessions are added and 3 is returned.
            sessions.push_back(std::move(session));
        }
    }
    return succeeded;
}

int Crowds::LoginsThatSucceed(ServerProcess& server, int count, std::chrono::milliseconds patience) {
    const std::vector<AccountInfo> accounts = AddAccounts(server, "Latecomer", count);
    std::vector<std::unique_ptr<FrameSocket>> logins;
    for (const AccountInfo& account : accounts) {
        // Each request goes out before any answer is read, so that the logins are under way
        // together. A null entry stands for a failed connection and adds nothing to the count
        // below.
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

int Crowds::LoginsThatStay(ServerProcess& server, int count, std::chrono::milliseconds patience) {
    const std::vector<AccountInfo> accounts = AddAccounts(server, "Newcomer", count);
    std::vector<std::unique_ptr<FrameSocket>> logins;
    for (const AccountInfo& account : accounts) {
        std::unique_ptr<FrameSocket> login = FrameSocket::TryConnect(server.Settings(), patience);
        if (login) {
            login->Send(LoginRequest(account));
            if (IsSuccess(login->Receive())) {
                // Both answers must arrive before the next account connects.
                Talk(*login, 2);
                logins.push_back(std::move(login));
            }
        }
    }
    // Asks once more after the whole crowd has logged in, since the server may have closed an
    // earlier session by then; Talk() throws for such a session, and it is not counted.
    return static_cast<int>(std::ranges::count_if(logins, [](const std::unique_ptr<FrameSocket>& login) {
        try {
            Talk(*login, 1);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }));
}
