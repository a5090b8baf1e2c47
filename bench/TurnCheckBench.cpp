#include <chrono>
#include <limits>
#include <thread>

#include <benchmark/benchmark.h>

#include "Logic/data/Compression.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/LockstepMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "support/network/FrameSocket.h"
#include "support/network/Requests.h"
#include "support/network/ServerProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kTurnChecks = 300;
/// Just below what the server inflates a dump to at most: zeros that compress to about 2 KB.
constexpr size_t kInflatedDumpSize = (size_t{2} << 20) - 1024;
/// Into the flood, so that the bystander's request comes behind some of it.
constexpr std::chrono::milliseconds kBystanderDelay{5};

/// A turn check of the level on tick 0, with a dump that inflates to nearly the bound.
std::vector<uint8_t> TurnCheckBody(int64_t levelId) {
    BinaryWriter body;
    body.WriteUInt16(LogicMessageValidateClientTurn::kType);
    body(int32_t{0}, int32_t{0}, levelId, true);
    body.WriteBlock(Compression::Compress(std::vector<uint8_t>(kInflatedDumpSize)));
    return body.TakeBytes();
}

/// Reads until the answer of that type comes or the server closes the connection.
void AwaitAnswer(FrameSocket& socket, int32_t type) {
    for (auto message = socket.Receive(); message && message->MessageType() != type; message = socket.Receive()) {
    }
}

/// A logged-in player floods the server with turn checks whose dumps inflate to nearly 2 MiB, while a stranger who
/// has connected before asks for something. With 0 the player is in no level, with 1 in the first level of the
/// campaign, whose id its turn checks name. A server that is only started and stopped sets the scale.
void PlayerFloodsTurnChecks(benchmark::State& state) {
    const bool isInLevel = state.range(0) == 1;
    for (auto _ : state) {
        const double start = ServerProcess::EndedServersCpuSeconds();
        ServerProcess idle;
        idle.Start();
        idle.Stop();
        const double scale = ServerProcess::EndedServersCpuSeconds() - start;
        const double beforeAttack = ServerProcess::EndedServersCpuSeconds();

        ServerProcess attacked;
        const AccountInfo account = attacked.AddAccount("Flooder", isInLevel ? Progress::Newcomer : Progress::Graduate);
        attacked.Start();
        const auto bystander = FrameSocket::Connect(attacked.Settings());
        const auto flooder = FrameSocket::Connect(attacked.Settings());
        flooder->Send(LoginRequest(account));
        int64_t levelId = 0;
        for (auto message = flooder->Receive(); message; message = flooder->Receive()) {
            if (const auto* data = dynamic_cast<const LogicMessageLevelData*>(message.get())) {
                levelId = data->m_levelId;
            }
            if (message->MessageType() == LogicMessageFullPlayerUpdate::kType && !isInLevel) {
                break;
            }
            if (levelId != 0) {
                break;
            }
        }

        std::vector<uint8_t> flood;
        const std::vector<uint8_t> frame = flooder->FrameOfPlainBody(TurnCheckBody(levelId));
        for (int i = 0; i < kTurnChecks; ++i) {
            flood.insert(flood.end(), frame.begin(), frame.end());
        }
        std::thread sender([&] {
            try {
                flooder->SendBytes(flood);
            } catch (const std::runtime_error&) {
                // The server has closed the connection before it had all of them.
            }
        });
        std::this_thread::sleep_for(kBystanderDelay);
        const Clock::time_point asked = Clock::now();
        bystander->Send(LogicMessageLinkToDeviceWithCode());
        AwaitAnswer(*bystander, LogicMessageSimpleInfo::kType);
        const Milliseconds waited = Clock::now() - asked;
        sender.join();
        try {
            LogicMessageAskForPlayerInfo question;
            question.PlayerId = std::numeric_limits<int64_t>::min();
            flooder->Send(question);
        } catch (const std::runtime_error&) {
            // Closed already, which is as good an end.
        }
        AwaitAnswer(*flooder, LogicMessagePlayerInfoResponse::kType);
        attacked.Stop();

        state.counters["frame KB"] = static_cast<double>(frame.size()) / 1000;
        state.counters["server CPU s"] = ServerProcess::EndedServersCpuSeconds() - beforeAttack - scale;
        state.counters["bystander ms"] = waited.count();
    }
}
BENCHMARK(PlayerFloodsTurnChecks)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
