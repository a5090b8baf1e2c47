#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Logic/messages/transport/NetworkSettings.h"
#include "client_lib/account/AccountInfoProvider.h"
#include "support/TempFolder.h"

class ChildProcess;
struct LogicHumanPlayerSaveDataT;

/// How far a prepared account has come.
enum class Progress {
    /// As the server makes it: no name, and inside the first campaign level.
    Newcomer,
    /// The campaign is won and the name chosen, with the starter ship and little else.
    Graduate,
    /// Also rich, in the last zone, with every ship and module ready to upgrade and a store of turrets and boosts.
    /// No reward of the influence track has been claimed.
    Veteran,
};

/// The real local server as a child process, with a free port and a data folder of its own.
///
/// Its clock stands still until the test advances it, so a match runs as fast as the machine allows and nothing times
/// out on a busy one. Requests are answered at once all the same. Every step throws if the server does not follow.
class ServerProcess {
public:
    /// To use it, include "Logic/save/SaveRecordObjects_generated.h". Every manager of the record exists.
    using PlayerEdit = std::function<void(LogicHumanPlayerSaveDataT&)>;

    /// Does not start the server yet.
    ServerProcess();
    ~ServerProcess();

    /// Returns once the server listens. A later start keeps the port, the data and the time.
    void Start();
    /// Asks it to stop, and requires a clean exit.
    void Stop();
    /// Ends it as a crash would.
    void Kill();
    void Restart();
    bool IsRunning() const { return m_child != nullptr; }

    /// Returns once the server has answered what it had received, let that much time pass, and sent the results.
    /// Matchmaking takes three seconds of it.
    void Advance(std::chrono::milliseconds time);

    /// Lets the server keep at most that many files open, from now on and after every later start, as a system would
    /// that allows no more: the server cannot raise it.
    void LimitOpenFiles(int count);
    /// Where its standard error goes, from its next start on. The file stays this process's to close.
    void SendErrorsTo(int file) { m_errorFile = file; }
    /// The number that its next file would get. All below are in use.
    int NextFile() const;
    /// The most memory that the running server has held at once. Its own alone: what a child has held is counted
    /// from before it became the server, so the peak of whoever started it would show through.
    double PeakResidentMiB() const;
    /// The processor time, in seconds, that the processes this one started and has seen end have used, added up.
    static double EndedServersCpuSeconds();

    /// These work on the store, whether the server runs or not, and load the shipped tables if none are loaded.
    /// A client that is logged in sees an edit at its next login.
    AccountInfo AddAccount(const std::string& name, Progress progress = Progress::Graduate,
                           const PlayerEdit& edit = {});
    void EditPlayer(int64_t playerId, const PlayerEdit& edit);

    /// Known from the first start on.
    uint16_t Port() const { return m_port; }
    /// The shipped settings, with every host and port leading here.
    NetworkSettings Settings() const;
    const std::filesystem::path& DataFolder() const { return m_data.Path(); }

private:
    TempFolder m_data;
    uint16_t m_port = 0;
    std::chrono::milliseconds m_elapsed{};
    std::optional<int> m_fileLimit;
    int m_errorFile = -1;
    std::unique_ptr<ChildProcess> m_child;
};
