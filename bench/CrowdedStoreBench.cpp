#include <algorithm>
#include <csignal>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <openssl/evp.h>

#include "Logic/io/Bytes.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/LeaderboardMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "ServerCost.h"
#include "local_server/player/Player.h"
#include "local_server/player/Players.h"
#include "local_server/store/Database.h"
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
            const Guid password = store.IssuePassword(id).Password;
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

/// The tables of passwords as a server kept them before they had lookups.
constexpr const char* kPasswordsBeforeLookups = R"(
    DROP TABLE passwords;
    CREATE TABLE passwords (player INTEGER NOT NULL, salt BLOB NOT NULL, hash BLOB NOT NULL);
    CREATE INDEX passwords_player ON passwords (player);
    PRAGMA user_version = 2;
)";
/// The moves, made straight in the store, whose new devices are tried after the start.
constexpr int kLastMovesTried = 3;

/// SHA-256 of the salt followed by the password, as a server kept passwords before they had lookups.
std::vector<uint8_t> SaltedHash(std::vector<uint8_t> salt, std::span<const uint8_t> password) {
    salt.insert(salt.end(), password.begin(), password.end());
    std::vector<uint8_t> hash(EVP_MD_size(EVP_sha256()));
    EVP_Digest(salt.data(), salt.size(), hash.data(), nullptr, EVP_sha256(), nullptr);
    return hash;
}

/// Moves the account this many times from the owner's device, as the server would, and gives the new devices of the
/// last few.
std::vector<AccountInfo> MoveAccount(const std::filesystem::path& folder, const AccountInfo& owner, int moves) {
    std::vector<AccountInfo> devices;
    Store store(folder);
    store.Transact([&] {
        const int64_t ownersPassword = *store.CheckPassword(owner.Id, owner.Password);
        for (int move = 0; move < moves; ++move) {
            store.SeePassword(ownersPassword);
            devices.push_back({owner.Id, store.IssuePassword(owner.Id).Password});
        }
    });
    return {devices.end() - kLastMovesTried, devices.end()};
}

/// The same under a server of before the passwords' lookups, which finds a password only by trying each in turn: its
/// store then has to be upgraded.
std::vector<AccountInfo> MoveAccountBeforeLookups(const std::filesystem::path& folder, const AccountInfo& owner,
                                                  int moves) {
    Database database(folder / "server.sqlite");
    database.Run("BEGIN");
    database.RunScript(kPasswordsBeforeLookups);
    std::vector<AccountInfo> devices;
    for (int device = 0; device <= moves; ++device) {
        const Guid password = device == 0 ? owner.Password : Guid::NewRandom();
        std::vector<uint8_t> salt(16);
        FillWithSecretBytes(salt);
        database.Run("INSERT INTO passwords VALUES (?, ?, ?)", {owner.Id, salt, SaltedHash(salt, password.Bytes)});
        devices.push_back({owner.Id, password});
    }
    database.Run("COMMIT");
    return {devices.end() - kLastMovesTried, devices.end()};
}

bool LogsIn(const NetworkSettings& settings, const AccountInfo& device) {
    const auto socket = FrameSocket::Connect(settings);
    socket->Send(LoginRequest(device));
    for (auto message = socket->Receive(); message; message = socket->Receive()) {
        if (const auto* result = dynamic_cast<const LogicMessageLoginResult*>(message.get())) {
            return result->m_resultCode == LogicMessageLoginResult::kSuccess;
        }
    }
    return false;
}

/// The real server, with one account that has been moved by link code this many times from its first device, each
/// move leaving a password behind, under this server or under one of before the passwords' lookups: what a wrong
/// password for it costs, how many passwords it keeps, and how many devices of the last moves can no longer log in:
/// the last few made in the store, and both of a last move made by the protocol.
void MovedAccount(benchmark::State& state) {
    const auto moves = static_cast<int>(state.range(0));
    const bool isBeforeLookups = state.range(1) != 0;
    for (auto _ : state) {
        const TempFolder data;
        const AccountInfo owner = FillStore(data.Path(), 2);
        std::vector<AccountInfo> lastDevices = isBeforeLookups ? MoveAccountBeforeLookups(data.Path(), owner, moves)
                                                               : MoveAccount(data.Path(), owner, moves);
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
        lastDevices.push_back(owner);
        lastDevices.push_back({moved->m_Id, moved->m_password});
        state.counters["last moves' devices left out"] = static_cast<double>(
            std::ranges::count_if(lastDevices, [&](const AccountInfo& device) { return !LogsIn(settings, device); }));
        server.Finish(SIGTERM);
        state.counters["passwords kept"] =
            static_cast<double>(Database(data.Path() / "server.sqlite")
                                    .Run("SELECT count(*) FROM passwords WHERE player = ?", {owner.Id})
                                    .at(0)
                                    .at(0)
                                    .Number);
    }
}
BENCHMARK(MovedAccount)
    ->ArgNames({"moves", "unkeyed"})
    ->Args({2'000, 0})
    ->Args({20'000, 0})
    ->Args({20'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
