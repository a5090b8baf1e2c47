#include "support/network/ServerProcess.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <utility>

#include <sys/resource.h>

#include "Logic/messages/RewardMessages.h"
#include "local_server/player/Player.h"
#include "local_server/player/Players.h"
#include "local_server/player/Renewal.h"
#include "local_server/player/Results.h"
#include "local_server/player/Rewards.h"
#include "local_server/player/TurretWorkshop.h"
#include "local_server/player/Turrets.h"
#include "local_server/store/Store.h"
#include "match_builder/TurretFactory.h"
#include "support/logic/ShippedTables.h"
#include "support/network/ChildProcess.h"
#include "support/network/FrameSocket.h"

namespace {

/// Noon, early in a week and a season, so that nothing is renewed unless a test waits for it.
constexpr int32_t kFirstTimestamp = 1360 * Renewal::kWeek + 12 * Renewal::kHour;

int32_t TimestampAfter(std::chrono::milliseconds elapsed) {
    return kFirstTimestamp + static_cast<int32_t>(std::chrono::ceil<std::chrono::seconds>(elapsed).count());
}

void Graduate(Player& player, int32_t now) {
    for (const LogicCampaignData& campaign : LogicDataTables::Instance->m_lstCampaigns) {
        Results::AwardCampaignWin(player, campaign);
        Rewards::CollectResearchReward(player, {});
    }
    std::vector<int32_t>& slots = player.SelectedShip().InstalledModules;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        slots[slot] = player.Record.TechManager->ModuleStatuses.at(slot)->Key;
    }
    player.Record.NameSet = true;
    Renewal::CatchUp(player, now);
}

void MakeVeteran(Player& player) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    player.Record.Xp = 1000;
    player.Record.CurrentZone = tables.m_lstZones.Count() - 1;
    player.AddCredits(50'000);
    player.AddCrystals(2000);
    for (const LogicModuleData& module : tables.m_lstModuleData) {
        player.AddBlueprints(module.DataIndex(), module.Hide ? 0 : module.UnlockBlueprints.at(2));
    }
    for (const LogicBattleshipData& row : tables.m_lstBattleshipData) {
        if (row.IsPlayerShip) {
            player.AddShip(row.DataIndex());
            ShipRecord& ship = *player.FindShip(row.DataIndex());
            player.AddShipXP(ship, row.UnlockXP.at(2));
            ship.ShipRank = 3;
            ship.ShipInfluence = tables.m_lstShipRanks.at(ship.ShipRank) + 10;
        }
    }
    LogicRandom rng = player.NewRandom();
    for (int32_t i = 0; i < 2 * TurretFactory::kQualities; ++i) {
        Turrets::AddToStorage(player, TurretWorkshop::Create(i / 2, rng));
    }
    for (int32_t boost = 0; boost < tables.m_lstTurretBoosts.Count(); ++boost) {
        Turrets::AddBoost(player, boost);
    }
}

} // namespace

ServerProcess::ServerProcess() = default;
ServerProcess::~ServerProcess() = default;

void ServerProcess::Start() {
    m_child = std::make_unique<ChildProcess>(
        "tessaryn-server",
        std::vector<std::string>{"--port", std::to_string(m_port), "--data-dir", DataFolder(), "--stepped-from",
                                 std::to_string(TimestampAfter(m_elapsed))},
        m_errorFile, m_fileLimit);
    const std::string greeting = m_child->ReadLine();
    m_port = static_cast<uint16_t>(std::stoi(greeting.substr(greeting.rfind(':') + 1)));
}

void ServerProcess::Stop() {
    if (m_child && std::exchange(m_child, nullptr)->Finish(SIGTERM) != 0) {
        throw std::runtime_error("The server did not stop cleanly");
    }
}

void ServerProcess::Kill() {
    m_child.reset();
}

void ServerProcess::Restart() {
    Stop();
    Start();
}

void ServerProcess::Advance(std::chrono::milliseconds time) {
    m_elapsed += time;
    if (m_child) {
        m_child->Ask(std::to_string(time.count()));
    }
}

void ServerProcess::LimitOpenFiles(int count) {
    m_fileLimit = count;
    if (m_child) {
        rlimit limit{};
        prlimit(m_child->Pid(), RLIMIT_NOFILE, nullptr, &limit);
        limit.rlim_cur = static_cast<rlim_t>(count);
        if (prlimit(m_child->Pid(), RLIMIT_NOFILE, &limit, nullptr) != 0) {
            throw std::runtime_error("Cannot limit the files of the server");
        }
    }
}

int ServerProcess::NextFile() const {
    std::set<int> inUse;
    for (const auto& file : std::filesystem::directory_iterator("/proc/" + std::to_string(m_child->Pid()) + "/fd")) {
        inUse.insert(std::stoi(file.path().filename()));
    }
    int next = 0;
    while (inUse.contains(next)) {
        ++next;
    }
    return next;
}

double ServerProcess::PeakResidentMiB() const {
    return m_child->PeakResidentMiB();
}

double ServerProcess::EndedServersCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

AccountInfo ServerProcess::AddAccount(const std::string& name, Progress progress, const PlayerEdit& edit) {
    EnsureTablesAreLoaded();
    AccountInfo account;
    Store store(DataFolder());
    store.Transact([&] {
        account.Id = store.AddPlayer();
        account.Password = store.IssuePassword(account.Id).Password;
        const auto seed = static_cast<int32_t>(account.Id) * 1000;
        Player player = Player::CreateNew(account.Id, name, seed, TimestampAfter(m_elapsed));
        if (progress >= Progress::Graduate) {
            Graduate(player, TimestampAfter(m_elapsed));
        }
        if (progress >= Progress::Veteran) {
            MakeVeteran(player);
        }
        if (edit) {
            edit(player.Record);
        }
        store.SavePlayer(account.Id, PackToBytes(player.Record), Players::StandingOf(player));
    });
    return account;
}

void ServerProcess::EditPlayer(int64_t playerId, const PlayerEdit& edit) {
    EnsureTablesAreLoaded();
    Store store(DataFolder());
    store.Transact([&] {
        Player player(playerId, std::move(*UnpackRecord<PlayerRecord>(store.LoadPlayer(playerId))));
        edit(player.Record);
        store.SavePlayer(playerId, PackToBytes(player.Record), Players::StandingOf(player));
    });
}

NetworkSettings ServerProcess::Settings() const {
    return LoopbackSettings(m_port);
}
