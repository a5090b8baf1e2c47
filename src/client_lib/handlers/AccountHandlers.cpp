// The handlers of logging in, of the table update before it, and of being sent away.

#include <stdexcept>

#include "Logic/data/Compression.h"
#include "Logic/io/Files.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/ConnectionMessages.h"
#include "client_lib/ClientLog.h"
#include "client_lib/CodePages.h"
#include "client_lib/handlers/HandlerOf.h"

namespace {

// A present account is what marks a successful login. Without one the whole message goes on, so
// the application can read from it why the login failed.
class LoginResultMessageHandler : public HandlerOf<LogicMessageLoginResult> {
    void Handle(const Msg& msg) override {
        if (msg.m_account) {
            App().OnLoggedIn(*msg.m_account);
        } else {
            App().OnLoginFailed(msg);
        }
    }
};

class LogicMessageCsvFileHandler : public HandlerOf<LogicMessageCsvFile> {
    void Handle(const Msg& msg) override {
        // The code page describes the unpacked bytes, so decompression has to come first.
        const std::string text = DecodeCodePage(Compression::Decompress(msg.data), msg.codepage);
        // The server chooses this name and it becomes a file name, so a name that holds a path is
        // not passed to the host.
        if (Files::IsPlainName(msg.filename)) {
            Host().SaveCSVFile(msg.filename, text);
        } else {
            ClientLog::logMessage("Ignoring a data file whose name is a path");
        }
        // Reached for an ignored name as well, so the application hears of each file that could be
        // unpacked and decoded, not just of the saved ones.
        App().OnCsvDownloaded();
    }
};

// Reports the reason as a lost connection with a shifted code: reason 3 reaches the host as 103,
// clear of the negative codes in ServerConnectionManager.
class LogicMessageDisconnectForReasonHandler : public HandlerOf<LogicMessageDisconnectForReason> {
    /// Sets the server's reasons apart from the login results.
    static constexpr int32_t kFirstCode = 100;

    void Handle(const Msg& msg) override { Host().onServerConnectionLost(msg.reason + kFirstCode); }
};

// Only keeps the other account's details on the application; nothing is switched or bound here,
// and a later message overwrites all three.
class LogicMessageFoundOtherGameCenterAccountHandler : public HandlerOf<LogicMessageFoundOtherBoundAccount> {
    void Handle(const Msg& msg) override {
        App().PendingAccount = msg.OtherAccountInfo;
        App().PendingAccountXP = msg.OtherAccountXP;
        App().PendingAccountName = msg.OtherAccountName;
    }
};

// Gives the two handlers below an account they can write to without a null check, by throwing when
// nobody is logged in.
LogicAccount& AccountToBind() {
    LogicAccount* account = ClientApplication::Instance->LoggedInAccount();
    if (!account) {
        throw std::runtime_error("The server bound a platform identity before the login");
    }
    return *account;
}

class LogicMessageGameCenterIdBoundSuccessfullyHandler : public HandlerOf<LogicMessageGameCenterIdBoundSuccessfully> {
    void Handle(const Msg& msg) override { AccountToBind().GameCenterId = msg.GameCenterId; }
};

class LogicMessageGooglePlayIdBoundSuccessfullyHandler : public HandlerOf<LogicMessageGooglePlayIdBoundSuccessfully> {
    void Handle(const Msg& msg) override { AccountToBind().GooglePlayId = msg.GooglePlayId; }
};

} // namespace

void RegisterAccountHandlers(MessageHandlers& registry) {
    Register<LoginResultMessageHandler, LogicMessageCsvFileHandler, LogicMessageDisconnectForReasonHandler,
             LogicMessageFoundOtherGameCenterAccountHandler, LogicMessageGameCenterIdBoundSuccessfullyHandler,
             LogicMessageGooglePlayIdBoundSuccessfullyHandler>(registry);
}
