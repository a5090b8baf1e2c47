#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "CorporationStore.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/ChatMessages.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/LeaderboardMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "ServerCost.h"
#include "support/TempFolder.h"
#include "support/network/ChildProcess.h"
#include "support/network/FrameSocket.h"
#include "support/network/Requests.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPipelinedLines = 300;
constexpr int kFloods = 3;
/// As many lines as a member may send at once.
constexpr int kPostsAtOnce = 8;
/// Each exchange is repeated until the server has spent this much on it, or the count or the time runs out.
constexpr double kEnoughCpuSeconds = 0.25;
constexpr int kMostRepeats = 2000;
constexpr std::chrono::seconds kLongestWait{20};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double CostMs(const ChildProcess& server, const std::function<void()>& exchange, int mostRepeats = kMostRepeats) {
    return ServerCostMs(server, exchange, mostRepeats);
}

/// The server's processor time for the login alone, on average: from the request, on a connection that has shaken
/// hands, to its last answer. Each round ends once a newcomer's handshake shows that the server is done with the
/// logout that the closing brings, so that the next round does not count it.
template <class Last = LogicMessageAllianceMembersOnline>
double LoginCostMs(const ChildProcess& server, const NetworkSettings& settings, const AccountInfo& player) {
    double seconds = 0;
    const auto start = Clock::now();
    int repeats = 0;
    do {
        {
            const auto socket = FrameSocket::Connect(settings);
            const double before = server.CpuSeconds();
            socket->Send(LoginRequest(player));
            AwaitAnswer<Last>(*socket);
            seconds += server.CpuSeconds() - before;
        }
        FrameSocket::Connect(settings);
        ++repeats;
    } while (seconds < kEnoughCpuSeconds && repeats < kMostRepeats && Clock::now() - start < kLongestWait);
    return 1000 * seconds / repeats;
}

/// The real server, with its store full of corporations made beforehand: how long it takes to start, and what a
/// member's login, the corporation board and a chat line each cost it; then how long a newcomer's handshake waits
/// behind the lines that one member sends in one go.
void Corporations(benchmark::State& state) {
    const auto corporations = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const TempFolder data;
        const CorporationStore store(data.Path(), corporations);
        const std::vector<AccountInfo>& members = store.Members[corporations / 2];
        const AccountInfo& outsider = store.Outsider;
        const auto start = Clock::now();
        ChildProcess server("tessaryn-server", {"--data-dir", data.Path(), "--port", "0"});
        const std::string greeting = server.ReadLine();
        state.counters["start s"] = MsSince(start) / 1000;
        const NetworkSettings settings = LoopbackSettings(std::stoi(greeting.substr(greeting.rfind(':') + 1)));

        const AccountInfo& member = members[0];
        state.counters["login ms"] = LoginCostMs(server, settings, member);
        state.counters["outsider's login ms"] = LoginCostMs<LogicMessageFullPlayerUpdate>(server, settings, outsider);
        // The same with the connection's handshake and the logout that its closing brings.
        state.counters["connect, login, logout ms"] = CostMs(server, [&] { LogIn(settings, member); });
        const auto socket = LogIn(settings, member);
        const auto board =
            RequestOf<LogicMessageAskForLeaderboards>(-1, LogicMessageAskForLeaderboards::kModeAlliances);
        state.counters["board ms"] = CostMs(server, [&] {
            socket->Send(board);
            AwaitAnswer<LogicMessageAllianceLeaderboardsList>(*socket);
        });

        // Each of the others says what they may at once, in turn, so that the first has all of their allowance left.
        std::vector<std::unique_ptr<FrameSocket>> others;
        for (size_t other = 1; other < members.size(); ++other) {
            others.push_back(LogIn(settings, members[other]));
        }
        const auto line = RequestOf<LogicMessageSendAllianceChatLine>(std::string("Hello there"));
        size_t turn = 0;
        state.counters["line ms"] = CostMs(
            server,
            [&] {
                const size_t other = turn++ % others.size();
                others[other]->Send(line);
                Tally().ReadUntil(*others[other], members[other + 1].Id, 1);
            },
            kPostsAtOnce * static_cast<int>(others.size()));

        std::vector<uint8_t> flood;
        for (int i = 0; i < kPipelinedLines; ++i) {
            const std::vector<uint8_t> frame = socket->Frame(line);
            flood.insert(flood.end(), frame.begin(), frame.end());
        }
        double longestWait = 0;
        for (int round = 0; round < kFloods; ++round) {
            socket->SendBytes(flood);
            const auto sent = Clock::now();
            const auto stranger = FrameSocket::Connect(settings);
            longestWait = std::max(longestWait, MsSince(sent));
            Tally().ReadUntil(*socket, member.Id, kPipelinedLines);
        }
        state.counters["handshake behind lines ms"] = longestWait;
        server.Finish(SIGTERM);
    }
}
BENCHMARK(Corporations)->Arg(20)->Arg(300)->Arg(2'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
