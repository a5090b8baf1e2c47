/*
 * Runs a real client against a scripted server and records what the client tells its host: named
 * happenings as text in Events, loss codes in Losses, log lines in a locked string. A test starts
 * or logs in the client, lets the server send messages, and then runs frames until a marker
 * message comes through. Frames run on the test's own thread, so an exception from a message
 * handler reaches the test through UpdateUntil or Deliver.
 */
#include "client_lib/ClientFixture.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "BuildPaths.h"
#include "Logic/LogicConfig.h"
#include "Logic/io/Files.h"
#include "Logic/messages/ChatMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/save/FlatBufferHelper.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "client_lib/ClientLog.h"
#include "client_lib/account/CustomFolderAccountInfoProvider.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Looks up the host at each message, so a line goes to whichever host is installed at that moment.
class LogThroughHost : public ClientLog::ClientLogProvider {
    void log(const std::string& msg) override { LogicCallbacks::Instance->LogMessage(msg); }
};

} // namespace

ClientFixture::ClientFixture() {
    // SaveCSVFile writes into this folder, so the client needs a copy that it may change.
    fs::copy(fs::path(build_paths::kAssets) / "LogicData", Folder / "LogicData", fs::copy_options::recursive);
    // An earlier test of this process may have left its tables in memory.
    LogicConfig::CustomTextReader = std::make_shared<StreamTextFileReader>();
    LogicCallbacks::Instance = this;
    ClientLog::SetProvider(std::make_shared<LogThroughHost>());
    ClientApplication::Network = Server.Settings();
}

ClientFixture::~ClientFixture() {
    // Members are destroyed in reverse order of declaration, which would take the log and its lock
    // before App. Resetting App first ends the client while both still exist and this object is
    // still the host.
    App.reset();
    ClientLog::SetProvider(nullptr);
    LogicCallbacks::Instance = m_formerHost;
}

void ClientFixture::Start() {
    App.reset();
    // Cleared after the old client is gone, so that nothing it reports on its way out is counted
    // for the new one.
    Events.clear();
    Losses.clear();
    ClientApplication::CurrentAccountInfoProvider = std::make_shared<CustomFolderAccountInfoProvider>(Folder.Path());
    App = std::make_unique<ClientApplication>(false, Folder / "LogicData");
    App->StartNewGameCallback = [this] { Events.emplace_back("intro"); };
    App->StartServerThread();
}

void ClientFixture::Connect() {
    Start();
    Server.Accept();
    Server.Expect<LogicMessageTestServerCompatibility>();
}

void ClientFixture::SendLoginResult(uint8_t code) {
    LogicMessageLoginResult result;
    result.m_resultCode = code;
    if (code == LogicMessageLoginResult::kSuccess) {
        result.m_account = LogicAccount{.m_Id = kPlayerId, .m_password = Password};
    }
    Server.Send(result);
}

void ClientFixture::LogIn() {
    Connect();
    SendLoginResult(LogicMessageLoginResult::kSuccess);
    LogicMessageFullPlayerUpdate update;
    update.m_playerId = kPlayerId;
    update.m_playerBinary = PlayerRecordWithShips({0});
    Server.Send(update);
    Deliver();
}

void ClientFixture::UpdateUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // At least one frame runs before the condition is tested. The zero keeps a waiting test from
    // advancing the level's time or the count of silent seconds.
    for (App->Update(0); !done(); App->Update(0)) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("The client never got there. Its log:\n" + Log());
        }
        std::this_thread::yield();
    }
}

void ClientFixture::Deliver() {
    // Messages are handled in order, so this harmless one marks the end of the others.
    m_isDelivered = false;
    // OnAllianceChatDeleted sets the flag when this message is handled. It had to be cleared
    // before the send, or the wait could end on the marker of an earlier call.
    Server.Send(LogicMessageStreamEntryDeleted());
    UpdateUntil([this] { return m_isDelivered; });
}

std::string ClientFixture::Log() {
    const std::scoped_lock lock(m_logLock);
    return m_log;
}

void ClientFixture::OnLocalPlayerRefreshed(bool oldPlayerExisted, int32_t dirtyFields) {
    Events.push_back(fmt::format("{} player {:#x}", oldPlayerExisted ? "old" : "new", dirtyFields));
}

void ClientFixture::OnBattleshipUnlocked(int32_t shipIdx) {
    Events.push_back(fmt::format("unlocked {}", shipIdx));
}

void ClientFixture::SaveCSVFile(const std::string& fileName, const std::string& data) {
    Events.push_back("saved " + fileName);
    Files::WriteAtomically(Folder / "LogicData/csv" / fileName, data);
}

void ClientFixture::LogMessage(const std::string& msg) {
    const std::scoped_lock lock(m_logLock);
    m_log += msg + '\n';
}

// Ships are given by their row in the ship table, so {0, 2} makes a record with two ships. The
// current version number marks the record as one that needs no conversion.
std::vector<uint8_t> PlayerRecordWithShips(const std::vector<int32_t>& shipRows) {
    LogicHumanPlayerSaveDataT record;
    record.PlayerVersion = LogicHumanPlayer::CURRENT_PLAYER_VERSION;
    record.ShipManager = std::make_unique<LogicShipManagerSaveDataT>();
    for (const int32_t row : shipRows) {
        auto& ship = record.ShipManager->OwnedShips.emplace_back(std::make_unique<LogicOwnedShipInfoSaveDataT>());
        ship->ShipDataIndex = row;
    }
    return PackToBytes(record);
}
