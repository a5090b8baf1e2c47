#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "Logic/data/Compression.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/LockstepMessages.h"
#include "support/logic/ShippedTables.h"
#include "support/network/Crowds.h"
#include "support/network/FrameSocket.h"
#include "support/network/Requests.h"
#include "support/network/ServerProcess.h"

namespace {

constexpr int kStrangers = 20;
constexpr int kDeafStrangers = 40;
/// Each of these asks for all the tables, which brings back about 29 KB.
constexpr int kUnreadTableRequests = 560;
/// Zeros by the ton, which fill about 61 KB once compressed: as much as a frame holds.
constexpr size_t kInflatedBombSize = size_t{60} << 20;

/// A turn check whose checksum dump inflates to tens of megabytes.
std::vector<uint8_t> BombBody() {
    BinaryWriter body;
    body.WriteUInt16(LogicMessageValidateClientTurn::kType);
    body(int32_t{0}, int32_t{0}, int64_t{0}, true);
    body.WriteBlock(Compression::Compress(std::vector<uint8_t>(kInflatedBombSize)));
    return body.TakeBytes();
}

/// Each stranger shakes hands, sends the body, and then a request that is answered before a login. Once the answer
/// or the end of the connection comes, the server is done with the body.
void SendAsStrangers(const ServerProcess& server, const std::vector<uint8_t>& body) {
    for (int stranger = 0; stranger < kStrangers; ++stranger) {
        const auto socket = FrameSocket::Connect(server.Settings());
        socket->SendPlainBody(body);
        try {
            socket->Send(LogicMessageLinkToDeviceWithCode());
        } catch (const std::runtime_error&) {
            // The server has closed the connection already.
        }
        benchmark::DoNotOptimize(socket->Receive());
    }
}

/// Strangers who have not logged in send turn checks with a huge dump, and a server that is only started and stopped
/// sets the scale. In a process of its own, so that no earlier server's time counts.
void StrangersSendDumps(benchmark::State& state) {
    const std::vector<uint8_t> bomb = BombBody();
    for (auto _ : state) {
        ServerProcess idle;
        idle.Start();
        const double idlePeakMiB = idle.PeakResidentMiB();
        idle.Stop();
        const double idleCpuSeconds = ServerProcess::EndedServersCpuSeconds();

        ServerProcess attacked;
        attacked.Start();
        SendAsStrangers(attacked, bomb);
        const double peakMiB = attacked.PeakResidentMiB();
        attacked.Stop();

        state.counters["frame KB"] = static_cast<double>(bomb.size()) / 1000;
        state.counters["server CPU s"] = ServerProcess::EndedServersCpuSeconds() - 2 * idleCpuSeconds;
        state.counters["peak MiB"] = peakMiB;
        state.counters["idle peak MiB"] = idlePeakMiB;
    }
}
BENCHMARK(StrangersSendDumps)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The names of all the tables, as a newcomer learns them before it has an account.
LogicMessageRequestCsv AllTables(const ServerProcess& server) {
    const auto newcomer = FrameSocket::Connect(server.Settings());
    newcomer->Send(WithCurrentRules<LogicMessageTestServerCompatibility>());
    const auto answer = std::dynamic_pointer_cast<LogicMessageLoginResult>(newcomer->Receive());
    LogicMessageRequestCsv request;
    for (const auto& [nameHash, digest] : answer->FilenameHashToMD5Map) {
        request.FilenameHashes.push_back(nameHash);
    }
    return request;
}

/// Strangers who ask for the tables again and again and never read the answers. Measured as the one above, while they
/// are all still connected.
void StrangersLeaveTablesUnread(benchmark::State& state) {
    EnsureTablesAreLoaded();
    for (auto _ : state) {
        ServerProcess idle;
        idle.Start();
        const double idlePeakMiB = idle.PeakResidentMiB();
        idle.Stop();

        ServerProcess attacked;
        attacked.Start();
        const LogicMessageRequestCsv request = AllTables(attacked);
        std::vector<std::unique_ptr<FrameSocket>> strangers;
        for (int stranger = 0; stranger < kDeafStrangers; ++stranger) {
            strangers.push_back(FrameSocket::Connect(attacked.Settings()));
            std::vector<uint8_t> requests;
            for (int i = 0; i < kUnreadTableRequests; ++i) {
                std::ranges::copy(strangers.back()->Frame(request), std::back_inserter(requests));
            }
            try {
                strangers.back()->SendBytes(requests);
            } catch (const std::runtime_error&) {
                // The server has closed the connection before it had all of them.
            }
        }
        attacked.Advance({});
        state.counters["peak MiB"] = attacked.PeakResidentMiB();
        state.counters["idle peak MiB"] = idlePeakMiB;
        attacked.Stop();
    }
}
BENCHMARK(StrangersLeaveTablesUnread)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Under a limit of 128 open files: how many of 12 players who come at once log in, and the longest that one of them
/// waits, past 100 connections that each made an account and said nothing more, and past one account logged in 110
/// times on new sockets without closing the old ones. Then how many of 12 who come one after the other and ask a
/// couple of things are still in once all have come, and how long that takes, past 96 connections that each made an
/// account and said one thing more, and past 96 silent logins of accounts made before.
void RoomForPlayers(benchmark::State& state) {
    constexpr int kFiles = 128;
    constexpr int kSilentAccounts = 100;
    constexpr int kRepeatedLogins = 110;
    constexpr int kLogins = 12;
    constexpr int kCrowd = 96;
    constexpr std::chrono::seconds kPatience{10};
    EnsureTablesAreLoaded();
    // How many of the logins that the given way makes are in, and how long they all take.
    const auto logins = [&](ServerProcess& server, const char* name, auto way) {
        const auto start = std::chrono::steady_clock::now();
        const int loggedIn = way(server, kLogins, kPatience);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        state.counters[fmt::format("{} logins in", name)] = loggedIn;
        state.counters[fmt::format("{} ms", name)] = took.count();
    };
    for (auto _ : state) {
        ServerProcess server;
        server.LimitOpenFiles(kFiles);
        server.Start();
        std::vector<std::unique_ptr<FrameSocket>> crowd;
        for (int i = 0; i < kSilentAccounts; ++i) {
            crowd.push_back(Crowds::SilentNewAccount(server, kPatience));
        }
        logins(server, "past new accounts", &Crowds::LoginsThatSucceed);
        crowd.clear();
        server.Advance({});
        Crowds::LogInAgainAndAgain(server, server.AddAccount("Bo"), kRepeatedLogins, crowd, kPatience);
        logins(server, "past repeated logins", &Crowds::LoginsThatSucceed);
        crowd.clear();
        server.Advance({});

        for (int i = 0; i < kCrowd; ++i) {
            crowd.push_back(Crowds::NewAccountThatSpeaksOnce(server, kPatience));
        }
        logins(server, "past accounts that spoke once", &Crowds::LoginsThatStay);
        crowd.clear();
        server.Advance({});
        std::vector<AccountInfo> accounts;
        for (int i = 0; i < kCrowd; ++i) {
            accounts.push_back(server.AddAccount(fmt::format("Crowd{}", i)));
        }
        crowd = Crowds::SilentLogins(server, accounts, kPatience);
        logins(server, "past silent logins", &Crowds::LoginsThatStay);
        server.Stop();
    }
}
BENCHMARK(RoomForPlayers)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
