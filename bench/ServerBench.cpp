#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/LockstepMessages.h"
#include "support/TempFolder.h"
#include "support/logic/ShippedTables.h"
#include "support/network/ChildProcess.h"
#include "support/network/FrameSocket.h"
#include "support/network/Requests.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kAbandonedAccounts = 20'000;
/// As many clients make them at once.
constexpr int kMakers = 4;
/// A server that keeps a player waiting this long has failed already, so the benchmark stops and measures it as it is.
constexpr std::chrono::milliseconds kPatience{2000};
constexpr std::chrono::seconds kIdleTime{5};
constexpr int kStrangers = 20;
constexpr std::chrono::milliseconds kStopPatience{10'000};

/// A new player who makes an account and leaves at once, inside the first level. False if the server did not keep up.
bool Abandon(const NetworkSettings& settings, const LogicMessageRequestNewAccount& request) {
    try {
        const auto peer = FrameSocket::Connect(settings, kPatience);
        peer->Send(request);
        for (auto message = peer->Receive(); message; message = peer->Receive()) {
            if (message->MessageType() == LogicMessageLevelData::kType) {
                return true;
            }
        }
    } catch (const std::runtime_error&) {
    }
    return false;
}

/// The longest that a stranger waits for the handshake.
double LongestHandshakeMs(const NetworkSettings& settings) {
    Milliseconds longest{};
    for (int stranger = 0; stranger < kStrangers; ++stranger) {
        const auto start = Clock::now();
        try {
            FrameSocket::Connect(settings, kPatience);
        } catch (const std::runtime_error&) {
        }
        longest = std::max<Milliseconds>(longest, Clock::now() - start);
    }
    return longest.count();
}

/// The real server in real time, left idle by thousands of players who each gave up inside their first level: what it
/// costs while nobody plays, how soon it greets a stranger, and how soon a signal stops it.
void AbandonedLevels(benchmark::State& state) {
    EnsureTablesAreLoaded();
    const auto request = WithCurrentRules<LogicMessageRequestNewAccount>();
    for (auto _ : state) {
        const TempFolder data;
        ChildProcess server("tessaryn-server", {"--data-dir", data.Path(), "--port", "0"});
        const std::string greeting = server.ReadLine();
        const NetworkSettings settings = LoopbackSettings(std::stoi(greeting.substr(greeting.rfind(':') + 1)));

        const double startMiB = server.ResidentMiB();
        const auto start = Clock::now();
        std::atomic<int> begun = 0;
        std::atomic<int> made = 0;
        std::atomic<bool> hasFailed = false;
        std::vector<std::jthread> makers;
        for (int maker = 0; maker < kMakers; ++maker) {
            makers.emplace_back([&] {
                while (!hasFailed && begun++ < kAbandonedAccounts) {
                    if (Abandon(settings, request)) {
                        ++made;
                    } else {
                        hasFailed = true;
                    }
                }
            });
        }
        makers.clear();
        state.counters["accounts"] = made.load();
        state.counters["s to make them"] = std::chrono::duration<double>(Clock::now() - start).count();

        const double before = server.CpuSeconds();
        std::this_thread::sleep_for(kIdleTime);
        const double idle = server.CpuSeconds() - before;
        state.counters["idle % of a core"] = 100 * idle / std::chrono::duration<double>(kIdleTime).count();
        const double serverMiB = server.ResidentMiB();
        state.counters["server MiB"] = serverMiB;
        state.counters["KiB an account"] = 1024 * (serverMiB - startMiB) / std::max(made.load(), 1);
        state.counters["handshake ms"] = LongestHandshakeMs(settings);

        const auto stopping = Clock::now();
        const bool stopped = server.Finish(SIGTERM, kStopPatience).has_value();
        state.counters["stop ms"] = stopped ? Milliseconds(Clock::now() - stopping).count() : kStopPatience.count();
    }
}
BENCHMARK(AbandonedLevels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
