#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "CorporationStore.h"
#include "Logic/messages/ChatMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "support/TempFolder.h"
#include "support/network/ChildProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The store of the corporations' benchmark at its largest, of which the first members log in.
constexpr int kCorporations = 2'000;
/// As many lines as a member may send at once, and then one a second.
constexpr int kPostsAtOnce = 8;
constexpr int kPacedLines = 10;
constexpr std::chrono::seconds kPace{1};
constexpr int kFlood = 3'000;
/// Beyond the ids of every entry in the store.
constexpr int64_t kGoneEntry = 1'000'000'000;
/// Between one stranger's handshake and the next.
constexpr std::chrono::milliseconds kProbeInterval{5};
/// Long enough for the server to hear that every member has gone.
constexpr std::chrono::seconds kAfterLeaving{2};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Server {
    explicit Server(const std::filesystem::path& folder)
        : Process("tessaryn-server", {"--data-dir", folder, "--port", "0"}), Settings(PortOf(Process.ReadLine())) {}

    static NetworkSettings PortOf(const std::string& greeting) {
        return LoopbackSettings(static_cast<uint16_t>(std::stoi(greeting.substr(greeting.rfind(':') + 1))));
    }

    ChildProcess Process;
    const NetworkSettings Settings;
};

/// Strangers shake hands one after another, a few milliseconds apart, until told to stop: how long they waited.
class Probe {
public:
    explicit Probe(const NetworkSettings& settings)
        : m_thread([this, &settings] {
              while (!m_isDone) {
                  const auto start = Clock::now();
                  FrameSocket::Connect(settings);
                  m_waitsMs.push_back(MsSince(start));
                  std::this_thread::sleep_for(kProbeInterval);
              }
          }) {}

    /// The longest wait, by the name given, and beside it the median and the count, unless it is only to be compared.
    void Stop(benchmark::State& state, const std::string& name = "handshake ms", bool isAlone = true) {
        m_isDone = true;
        m_thread.join();
        std::ranges::sort(m_waitsMs);
        state.counters[name] = m_waitsMs.back();
        if (isAlone) {
            state.counters["median ms"] = m_waitsMs[m_waitsMs.size() / 2];
            state.counters["handshakes"] = static_cast<double>(m_waitsMs.size());
        }
    }

private:
    std::atomic<bool> m_isDone = false;
    std::vector<double> m_waitsMs;
    std::thread m_thread;
};

/// Members of corporations, all online and none in a match, each post their 8 lines at once: what the server spends on
/// a line, in processor time and until the last of them is answered. Once their allowance is whole again they do the
/// same, and then post one a second: the lines refused count. Meanwhile strangers shake hands, and the longest of their
/// waits counts, and again while all the members leave at once.
void BusyCorporations(benchmark::State& state) {
    const auto online = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const TempFolder data;
        const CorporationStore store(data.Path(), kCorporations, true);
        Server server(data.Path());
        std::vector<AccountInfo> members;
        for (const std::vector<AccountInfo>& corporation : store.Members) {
            members.insert(members.end(), corporation.begin(), corporation.end());
            if (std::ssize(members) >= online) {
                break;
            }
        }
        members.resize(online);
        std::vector<std::unique_ptr<FrameSocket>> sockets;
        for (const AccountInfo& member : members) {
            sockets.push_back(LogIn(server.Settings, member));
        }

        const std::vector<uint8_t> line =
            sockets[0]->Frame(RequestOf<LogicMessageSendAllianceChatLine>(std::string("Hi")));
        std::vector<uint8_t> burst;
        for (int i = 0; i < kPostsAtOnce; ++i) {
            burst.insert(burst.end(), line.begin(), line.end());
        }
        std::vector<Tally> tallies(members.size());
        const auto readAll = [&](int answers) {
            for (size_t member = 0; member < members.size(); ++member) {
                tallies[member].ReadUntil(*sockets[member], members[member].Id, answers);
            }
        };
        Probe probe(server.Settings);
        const double cpuBefore = server.Process.CpuSeconds();
        const auto start = Clock::now();
        for (const auto& socket : sockets) {
            socket->SendBytes(burst);
        }
        readAll(kPostsAtOnce);
        const double burstMs = MsSince(start);
        const double burstCpuSeconds = server.Process.CpuSeconds() - cpuBefore;

        // Each member keeps to the pace by his own clock: the lines of every second leave together.
        std::this_thread::sleep_until(std::max(Clock::now(), start + kPostsAtOnce * kPace + kPace));
        const auto pacedStart = Clock::now();
        std::thread sender([&] {
            for (const auto& socket : sockets) {
                socket->SendBytes(burst);
            }
            for (int paced = 1; paced <= kPacedLines; ++paced) {
                std::this_thread::sleep_until(pacedStart + paced * kPace);
                for (const auto& socket : sockets) {
                    socket->SendBytes(line);
                }
            }
        });
        readAll(2 * kPostsAtOnce + kPacedLines);
        sender.join();
        probe.Stop(state);

        int refused = 0;
        for (const Tally& tally : tallies) {
            refused += tally.Refused;
        }
        const double burstLines = kPostsAtOnce * online;
        state.counters["line wall ms"] = burstMs / burstLines;
        state.counters["line CPU ms"] = 1000 * burstCpuSeconds / burstLines;
        state.counters["refused"] = refused;
        state.counters["of paced lines"] = (kPostsAtOnce + kPacedLines) * online;

        // Then all of them leave at once.
        Probe leaving(server.Settings);
        sockets.clear();
        std::this_thread::sleep_for(kAfterLeaving);
        leaving.Stop(state, "handshake behind leaving ms", false);
        server.Process.Finish(SIGTERM);
    }
}
BENCHMARK(BusyCorporations)->Arg(40)->Arg(300)->Arg(2'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// What one member pipelines: requests that cost the server the most that is not rated, or that are refused.
enum class Flood { Searches, LongLines, GoneReactions, Cards };

std::vector<uint8_t> FrameOf(Flood flood, const FrameSocket& socket, int64_t playerId) {
    switch (flood) {
        case Flood::Searches: {
            LogicMessageSearchForAlliance search;
            search.SearchTerm = "Nowhere to be found";
            return socket.Frame(search);
        }
        case Flood::LongLines:
            return socket.Frame(RequestOf<LogicMessageSendAllianceChatLine>(std::string(2'000, 'x')));
        case Flood::GoneReactions: return socket.Frame(RequestOf<LogicMessageSetChatReaction>(kGoneEntry, uint8_t{1}));
        case Flood::Cards: return socket.Frame(RequestOf<LogicMessageAskForPlayerInfo>(playerId));
    }
    return {};
}

bool IsAnswer(Flood flood, const LogicMessage& message) {
    switch (flood) {
        case Flood::Searches: return message.MessageType() == LogicMessageAlliancesSearchResponse::kType;
        case Flood::Cards: return message.MessageType() == LogicMessagePlayerInfoResponse::kType;
        default: {
            const auto* info = dynamic_cast<const LogicMessageSimpleInfo*>(&message);
            return info && info->IsError;
        }
    }
}

/// One member pipelines 3,000 requests of a kind, while strangers shake hands, the longest wait of whom counts.
void OneMembersFlood(benchmark::State& state) {
    const auto flood = static_cast<Flood>(state.range(0));
    state.SetLabel(std::array{"searches", "over-long lines", "reactions to an entry gone", "cards"}[state.range(0)]);
    for (auto _ : state) {
        const TempFolder data;
        const CorporationStore store(data.Path(), kCorporations, true);
        Server server(data.Path());
        const AccountInfo& member = store.Members[0][1];
        const auto socket = LogIn(server.Settings, member);
        const std::vector<uint8_t> frame = FrameOf(flood, *socket, member.Id);
        std::vector<uint8_t> bytes;
        for (int i = 0; i < kFlood; ++i) {
            bytes.insert(bytes.end(), frame.begin(), frame.end());
        }
        const double cpuBefore = server.Process.CpuSeconds();
        const auto start = Clock::now();
        std::thread sender([&] { socket->SendBytes(bytes); });
        Probe probe(server.Settings);
        for (int answers = 0; answers < kFlood;) {
            const auto message = socket->Receive();
            if (!message) {
                throw std::runtime_error("The server closed the connection");
            }
            answers += IsAnswer(flood, *message);
        }
        const double floodMs = MsSince(start);
        sender.join();
        probe.Stop(state);
        state.counters["request wall ms"] = floodMs / kFlood;
        state.counters["request CPU ms"] = 1000 * (server.Process.CpuSeconds() - cpuBefore) / kFlood;
        server.Process.Finish(SIGTERM);
    }
}
BENCHMARK(OneMembersFlood)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
