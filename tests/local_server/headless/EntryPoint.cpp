// The real client without its screens, as a process that a test steers. It takes a folder and a port, reads one order
// a line, and answers each with a line of "name value" pairs that says how it stands.

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/LogicLevelListener.h"
#include "Logic/io/Files.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommand.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/account/CustomFolderAccountInfoProvider.h"
#include "support/logic/ScriptedPlayer.h"
#include "support/network/FrameSocket.h"
#include "support/network/Requests.h"

namespace {

// The client object is built anew by each connect, while the facts and the script stay, so the
// counts of commands and downloads run on from one connection to the next.
class HeadlessClient : public LogicCallbacks {
public:
    explicit HeadlessClient(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // The first order has to be "intro" or "connect", since m_app is empty until Connect fills it,
    // and both the other orders and the report use it. Orders that return early skip the closing
    // Sync. An order that matches no name does nothing but sync.
    void Obey(const std::string& order) {
        // These leave it as silent as a player's client is while he reads the intro, once his account is made and
        // until the first level asks anything of him, and while the game is paused.
        if (order == "intro") {
            Connect(true);
            return;
        }
        if (order == "account") {
            m_app->SendNewAccountRequest();
            WaitUntil([this] { return m_app->LocalPlayer() != nullptr; });
            return;
        }
        if (order == "pause") {
            ClientApplication::SetKeepAlive(false);
            return;
        }
        if (order == "resume") {
            ClientApplication::SetKeepAlive(true);
            // Before the login, it has nothing to ask.
            if (!m_app->LocalPlayer()) {
                return;
            }
        } else if (order == "connect") {
            Connect(false);
        } else if (order == "combat") {
            m_app->SendMessageToServer(LogicMessageStartMPCombat());
        } else if (order == "play") {
            Play();
        } else if (order == "dumps") {
            LogicClientGlobals::DebugChecksumMode = LogicClientGlobals::kAttachChecksumDump;
        } else if (order == "cheat") {
            // This writes straight into the level on this side instead of sending a command, so
            // the order itself tells the server nothing of the change. It needs a running level
            // with the player's ship in it.
            m_app->CurrentLevel->GetShipForPlayer(m_app->LocalPlayer()->Id())->SetStoredHydroFP(1);
        } else if (order == "replay") {
            WatchReplay();
        }
        Sync();
    }

    // Values stay in m_facts when the player or the level they came from is gone, so a line can
    // repeat the last known ones. The map sorts by name: with commands at 2 and tick at 40 alone,
    // the line is "commands 2 tick 40 ", with a blank at its end.
    std::string Report() {
        if (const LogicHumanPlayer* player = m_app->LocalPlayer()) {
            m_facts["id"] = player->Id();
            m_facts["campaign"] = player->Campaign->UnlockedLevel();
            m_facts["lastMatch"] = player->RecentMatches.empty() ? 0 : player->RecentMatches.back().LevelID;
        }
        if (const auto& level = m_app->CurrentLevel) {
            m_facts["level"] = level->LevelID;
            m_facts["tick"] = level->CurrentTick;
            m_facts["ended"] = level->MatchEnded();
            m_facts["checksum"] = level->CalculateChecksum();
        }
        std::string line;
        for (const auto& [name, value] : m_facts) {
            line += fmt::format("{} {} ", name, value);
        }
        return line;
    }

private:
    /// A newcomer either makes his account at once, or stays in the intro until told.
    void Connect(bool staysInTheIntro) {
        // One round is one life of the client. The old one is destroyed before its successor opens
        // the same folder, and the flags are cleared after that, so that nothing it set counts for
        // the new one. Another round follows when the client asked for a reload while it was
        // connecting.
        do {
            m_app.reset();
            m_mustReload = false;
            m_isInTheIntro = false;
            ClientApplication::CurrentAccountInfoProvider = std::make_shared<CustomFolderAccountInfoProvider>(m_folder);
            m_app = std::make_unique<ClientApplication>(false, m_folder / "LogicData");
            // The callback is in place before the server thread starts, so the call cannot be
            // missed. It holds its own copy of staysInTheIntro, because it outlives this method.
            m_app->StartNewGameCallback = [this, staysInTheIntro] {
                if (staysInTheIntro) {
                    m_isInTheIntro = true;
                } else {
                    m_app->SendNewAccountRequest();
                }
            };
            m_app->StartServerThread();
            WaitUntil([this] { return m_app->LocalPlayer() || m_mustReload || m_isInTheIntro; });
        } while (m_mustReload);
    }

    /// Runs up to the checkpoint, and makes one move.
    void Play() {
        Sync();
        const auto level = m_app->CurrentLevel;
        if (!level) {
            return;
        }
        // Starting from -1 lets the first round run. Each update is given one and a half ticks of
        // time, for example 0.15 seconds if a tick took 100 milliseconds, and the loop ends when
        // an update no longer moves the tick or the client waits for a checkpoint.
        for (int32_t tick = -1; tick != level->CurrentTick && !m_app->IsBlockedWaitingForNextCheckpoint();) {
            tick = level->CurrentTick;
            m_app->Update(1.5f * static_cast<float>(LogicTime::MillisecondsPerTick) / 1000);
        }
        // The script needs the player's id, which is known only after the login. It is kept
        // between orders, so each "play" goes on where the last one stopped.
        if (!m_script) {
            m_script.emplace(m_app->LocalPlayer()->Id());
        }
        if (const auto command = m_script->NextCommand(*level)) {
            // A command that the client does not send adds 0, which still creates the entry, so
            // "commands 0" can appear in the report.
            m_facts["commands"] += m_app->SendClientCommand(command) ? 1 : 0;
        }
    }

    void WatchReplay() {
        // The player must have at least one recent match, as back() has no meaning on an empty
        // list.
        const int64_t levelId = m_app->LocalPlayer()->RecentMatches.back().LevelID;
        m_app->SendMessageToServer(RequestOf<LogicMessageAskForReplayData>(levelId));
        WaitUntil([this] { return m_app->CurrentReplay != nullptr; });

        const LogicReplay& replay = *m_app->CurrentReplay;
        const auto level = LogicLevel::Create(replay.LevelID, CreateLevelListener());
        level->LoadFromFB(replay.LevelInitialStatus);
        // The commands are scheduled before the first update, each for the tick on which it ran in
        // the match, so none comes too late.
        for (const auto& command : replay.Commands) {
            level->CommandManager.ScheduleCommand(command, command->Replay_TickExecutedOn);
        }
        m_app->SetLoadedLevel(level);
        // EndTick itself is still played: with an EndTick of 500, the loop stops once the current
        // tick is 501 or more, unless the match ends before.
        while (!level->MatchEnded() && level->CurrentTick <= replay.EndTick) {
            m_app->Update(1);
        }
    }

    /// Returns once the server has dealt with all that was sent, and this side with all that it answered.
    void Sync() {
        // Cleared before the question goes out, since the answer sets it again.
        m_isSynced = false;
        m_app->SendMessageToServer(LogicMessageAskForPlayerInfo());
        WaitUntil([this] { return m_isSynced; });
    }

    // A lost connection ends the wait too, so a caller can get back without its condition being
    // met. There is no other limit on the time. Updating with 0 lets the client work without
    // giving the game any time to run.
    void WaitUntil(const std::function<bool()>& isDone) {
        while (!isDone() && !m_facts.contains("lost")) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            m_app->Update(0);
        }
    }

    void HandlePlayerInfoResponse(const LogicMessagePlayerInfoResponse&) override { m_isSynced = true; }
    // The first reason is kept, as emplace leaves an existing entry alone.
    void onServerConnectionLost(int32_t reason) override { m_facts.emplace("lost", reason); }
    // This just leaves a note for Connect, which replaces the client after Update has returned.
    // Destroying the client here could pull it away from under its own running code.
    void ReloadGame() override { m_mustReload = true; }
    void LogError(const std::string& msg) override { std::cerr << "headless-client: " << msg << '\n'; }
    std::unique_ptr<LogicLevelListener> CreateLevelListener() override {
        return std::make_unique<LogicLevelListener>();
    }

    void SaveCSVFile(const std::string& fileName, const std::string& data) override {
        Files::WriteAtomically(m_folder / "LogicData/csv" / fileName, data);
        ++m_facts["downloads"];
    }

    void OnReplayDataReceived(const std::shared_ptr<LogicReplay>& replay, bool) override {
        if (!replay) {
            throw std::runtime_error("There is no replay");
        }
        m_app->CurrentReplay = replay;
    }

    const std::filesystem::path m_folder;
    std::unique_ptr<ClientApplication> m_app;
    std::optional<ScriptedPlayer> m_script;
    std::map<std::string, int64_t> m_facts;
    bool m_mustReload = false;
    bool m_isSynced = false;
    bool m_isInTheIntro = false;
};

} // namespace

// The network settings and the callbacks are set before the first order, because Connect builds
// the client that relies on them. The process ends when its input does.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: headless-client FOLDER PORT\n";
        return EXIT_FAILURE;
    }
    ClientApplication::Network = LoopbackSettings(static_cast<uint16_t>(std::stoi(argv[2])));
    HeadlessClient client(argv[1]);
    LogicCallbacks::Instance = &client;
    for (std::string order; std::getline(std::cin, order);) {
        client.Obey(order);
        // The flush of std::endl matters: a test that waits on a pipe for this line would
        // otherwise not see it while it sits in the buffer.
        std::cout << client.Report() << std::endl;
    }
}
