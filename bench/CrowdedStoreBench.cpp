#include <csignal>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/LeaderboardMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "ServerCost.h"
#include "local_server/player/Player.h"
#include "local_server/player/Players.h"
#include "local_server/store/Store.h"
#include "support/TempFolder.h"
#include "support/logic/ShippedTables.h"
#include "support/network/ChildProcess.h"
#include "support/network/FrameSocket.h"
#include "support/network/Requests.h"

namespace {

/// One account in this many has a live link code.
constexpr int kAccountsPerLinkCode = 10;
/// Each lookup is repeated at most this often.
constexpr int kMostRepeats = 4000;

/// Named players with the starter ship, whose influence differs from one to the next, made straight in the store
/// in one go. Every one has a password, and every tenth a link code that has not expired.
AccountInfo FillStore(const std::filesystem::path& folder, int accounts) {
    EnsureTablesAreLoaded();
    AccountInfo first;
    Store store(folder);
    store.Transact([&] {
        Player model = Player::CreateNew(0, "", 0, 0);
        model.Record.NameSet = true;
        for (int account = 0; account < accounts; ++account) {
            const int64_t id = store.AddPlayer();
            const Guid password = store.IssuePassword(id);
            if (account == 0) {
                first = {id, password};
            }
            model.Record.Name = fmt::format("Player {}", id);
            model.SelectedShip().ShipInfluence = static_cast<int32_t>(id * 7919 % 5003);
            store.SavePlayer(id, PackToBytes(model.Record), Players::StandingOf(model));
            if (account % kAccountsPerLinkCode == 0) {
                store.SaveLinkCode(id, fmt::format("code{:08}", id), std::numeric_limits<int32_t>::max());
            }
        }
    });
    return first;
}

double CostMs(const ChildProcess& server, const std::function<void()>& exchange) {
    return ServerCostMs(server, exchange, kMostRepeats);
}

template <class Answer>
void AwaitAnswer(FrameSocket& socket) {
    for (auto message = socket.Receive(); message; message = socket.Receive()) {
        if (message->MessageType() == Answer::kType) {
            return;
        }
    }
    throw std::runtime_error("The server closed the connection");
}

/// The real server, with its store full of accounts made beforehand: what a leaderboard of players, one of ships, a
/// wrong link code and a wrong password each cost it.
void CrowdedStore(benchmark::State& state) {
    const auto accounts = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const TempFolder data;
        const AccountInfo player = FillStore(data.Path(), accounts);
        ChildProcess server("tessaryn-server", {"--data-dir", data.Path(), "--port", "0"});
        const std::string greeting = server.ReadLine();
        const NetworkSettings settings = LoopbackSettings(std::stoi(greeting.substr(greeting.rfind(':') + 1)));

        const auto socket = FrameSocket::Connect(settings);
        socket->Send(LoginRequest(player));
        AwaitAnswer<LogicMessageFullPlayerUpdate>(*socket);

        const auto players =
            RequestOf<LogicMessageAskForLeaderboards>(-1, LogicMessageAskForLeaderboards::kModePlayers);
        state.counters["players board ms"] = CostMs(server, [&] {
            socket->Send(players);
            AwaitAnswer<LogicMessagePlayerLeaderboardsList>(*socket);
        });
        const auto ships = RequestOf<LogicMessageAskForLeaderboards>(0, LogicMessageAskForLeaderboards::kModeShip);
        state.counters["ships board ms"] = CostMs(server, [&] {
            socket->Send(ships);
            AwaitAnswer<LogicMessageShipLeaderboardsList>(*socket);
        });
        const auto guess = RequestOf<LogicMessageLinkToDeviceWithCode>(std::string("nosuchcode23"));
        state.counters["link guess ms"] = CostMs(server, [&] {
            socket->Send(guess);
            AwaitAnswer<LogicMessageSimpleInfo>(*socket);
        });

        auto wrongLogin = LoginRequest(player);
        wrongLogin.Password = Guid::NewRandom();
        state.counters["failed login ms"] = CostMs(server, [&] {
            wrongLogin.Id = player.Id + accounts / 2;
            const auto stranger = FrameSocket::Connect(settings);
            stranger->Send(wrongLogin);
            AwaitAnswer<LogicMessageLoginResult>(*stranger);
        });
        server.Finish(SIGTERM);
    }
}
BENCHMARK(CrowdedStore)
    ->Arg(100)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

/// The real server, with one account that has been moved by link code this many times, each move leaving a password
/// behind: what a wrong password for it costs, and whether both devices of a last move made by the protocol still log
/// in.
void MovedAccount(benchmark::State& state) {
    const auto moves = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const TempFolder data;
        const AccountInfo owner = FillStore(data.Path(), 2);
        {
            Store store(data.Path());
            store.Transact([&] {
                for (int move = 0; move < moves; ++move) {
                    store.IssuePassword(owner.Id);
                }
            });
        }
        ChildProcess server("tessaryn-server", {"--data-dir", data.Path(), "--port", "0"});
        const std::string greeting = server.ReadLine();
        const NetworkSettings settings = LoopbackSettings(std::stoi(greeting.substr(greeting.rfind(':') + 1)));

        auto wrongLogin = LoginRequest(owner);
        wrongLogin.Password = Guid::NewRandom();
        state.counters["failed login ms"] = CostMs(server, [&] {
            const auto stranger = FrameSocket::Connect(settings);
            stranger->Send(wrongLogin);
            AwaitAnswer<LogicMessageLoginResult>(*stranger);
        });

        // The last move: the owner's device gives a code, and another device takes it.
        const auto oldDevice = FrameSocket::Connect(settings);
        oldDevice->Send(LoginRequest(owner));
        AwaitAnswer<LogicMessageFullPlayerUpdate>(*oldDevice);
        oldDevice->Send(LogicMessageRequestNewLinkCode());
        std::string code;
        for (auto message = oldDevice->Receive(); message && code.empty(); message = oldDevice->Receive()) {
            if (const auto* notice = dynamic_cast<const LogicMessageNotifyClientOfLinkCode*>(message.get())) {
                code = notice->Code;
            }
        }
        const auto newDevice = FrameSocket::Connect(settings);
        newDevice->Send(WithCurrentRules<LogicMessageRequestNewAccount>());
        AwaitAnswer<LogicMessageFullPlayerUpdate>(*newDevice);
        newDevice->Send(RequestOf<LogicMessageLinkToDeviceWithCode>(code));
        std::optional<LogicAccount> moved;
        for (auto message = newDevice->Receive(); message && !moved; message = newDevice->Receive()) {
            if (const auto* found = dynamic_cast<const LogicMessageFoundOtherBoundAccount*>(message.get())) {
                moved = found->OtherAccountInfo;
            }
        }
        int loggedIn = 0;
        for (const AccountInfo& device : {owner, AccountInfo{moved->m_Id, moved->m_password}}) {
            const auto socket = FrameSocket::Connect(settings);
            socket->Send(LoginRequest(device));
            for (auto message = socket->Receive(); message; message = socket->Receive()) {
                if (const auto* result = dynamic_cast<const LogicMessageLoginResult*>(message.get())) {
                    loggedIn += result->m_resultCode == LogicMessageLoginResult::kSuccess;
                    break;
                }
            }
        }
        state.counters["devices of the last move in"] = loggedIn;
        server.Finish(SIGTERM);
    }
}
BENCHMARK(MovedAccount)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
