#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/messages/ConnectionMessages.h"
#include "client_lib/ClientApplication.h"
#include "support/TempFolder.h"
#include "support/network/ScriptedPeer.h"

/// A real client application on its own copy of the shipped tables, facing a scripted server. The fixture is the
/// client's host, and writes down what it is told.
class ClientFixture : public testing::Test, protected LogicCallbacks {
protected:
    static constexpr int64_t kPlayerId = 77;

    ClientFixture();
    ~ClientFixture() override;

    /// Starts the client, or reloads it.
    void Start();
    /// Starts the client and takes its first request, for which it has no account.
    void Connect();
    void SendLoginResult(uint8_t code);
    /// Connects, and gives the client an account and a player.
    void LogIn();

    /// Runs frames in which no game time passes.
    void UpdateUntil(const std::function<bool()>& done);
    /// Runs frames until the client has handled all that the server has sent.
    void Deliver();
    std::string Log();

    void ReloadGame() override { Events.emplace_back("reload"); }
    void onServerConnectionLost(int32_t reason) override { Losses.push_back(reason); }
    void OnLocalPlayerRefreshed(bool oldPlayerExisted, int32_t dirtyFields) override;
    void OnBattleshipUnlocked(int32_t shipIdx) override;
    void OnCommandFailed(const std::string& TID, const std::string&) override { Events.push_back(TID); }
    void SaveCSVFile(const std::string& fileName, const std::string& data) override;
    void OnAllianceChatDeleted(int64_t) override { m_isDelivered = true; }
    void LogMessage(const std::string& msg) override;
    void LogError(const std::string& msg) override { LogMessage(msg); }

    TempFolder Folder;
    ScriptedPeer Server;
    const Guid Password = Guid::NewRandom();
    std::vector<std::string> Events;
    std::vector<int32_t> Losses;
    std::unique_ptr<ClientApplication> App;

private:
    LogicCallbacks* m_formerHost = LogicCallbacks::Instance;
    bool m_isDelivered = false;
    std::mutex m_logLock;
    std::string m_log;
};

/// A player record that owns the ships of these rows.
std::vector<uint8_t> PlayerRecordWithShips(const std::vector<int32_t>& shipRows);
