#include "local_server/Server.h"

#include "Logic/LogicCallbacks.h"
#include "Logic/math/LogicTime.h"
#include "local_server/Refusal.h"
#include "local_server/player/Renewal.h"
#include "local_server/social/Corporation.h"
#include "local_server/social/Stream.h"

namespace {

template <class Request>
const Request* As(const LogicMessage& message) {
    return message.MessageType() == Request::kType ? static_cast<const Request*>(&message) : nullptr;
}

} // namespace

Server::Server(Network& network, const std::filesystem::path& dataFolder, int32_t seed)
    : m_services(network, dataFolder, seed) {
    AddRoutes();
    m_matches.OnSettled = [this](Player& player, int32_t influence) { m_membership.AddScore(player, influence); };
    Transact([this] {
        m_services.players.RankUnranked();
        Corporation::SummariseUnsummarised(m_services);
        Stream::SortUnsorted(m_services);
        m_chat.WithdrawAllCalls();
    });
}

void Server::Transact(const std::function<void()>& work) {
    Store& store = m_services.store;
    // A pass's batch begins with its first request, or again after a failure has undone it.
    if (m_isInPass && !store.IsInBatch()) {
        store.BeginBatch();
    }
    const size_t mark = m_services.sessions.Mark();
    try {
        store.Transact([&] {
            work();
            m_services.players.PublishAll();
        });
    } catch (...) {
        m_services.players.Forget();
        m_services.sessions.DiscardSince(mark);
        throw;
    }
    m_services.players.Forget();
    if (!m_isInPass) {
        m_services.sessions.Flush();
    }
}

void Server::Guard(const std::function<void()>& work, const std::function<void()>& recover) {
    try {
        work();
    } catch (const std::exception& error) {
        LogicCallbacks::Instance->LogError(error.what());
        const bool isStoreFailure = dynamic_cast<const Database::Failure*>(&error) != nullptr;
        if (isStoreFailure) {
            // Nothing of the pass is stored, so nothing of it may be told: those who were to hear of it, strangers
            // too, hear that it failed.
            m_services.sessions.CallOff();
            try {
                m_services.store.AbandonBatch();
            } catch (const std::exception& rollback) {
                LogicCallbacks::Instance->LogError(rollback.what());
            }
        }
        if (recover) {
            recover();
        }
        if (isStoreFailure) {
            CallEverythingOff();
        }
        if (!m_isInPass) {
            m_services.sessions.Flush();
        }
    }
}

/// A rollback does not reach what lives in memory: a match may have ended there without its results, or begun under an
/// id that the store will give out again. So all starts afresh from the store, as after a restart.
void Server::CallEverythingOff() {
    m_matchmaker.Dissolve();
    m_matches.AbortAll();
    DisconnectAll(DisconnectReason::ServerError);
}

void Server::DisconnectAll(DisconnectReason reason) {
    for (const int64_t playerId : m_services.sessions.OnlinePlayers()) {
        m_services.sessions.Disconnect(playerId, reason);
    }
}

void Server::BeginPass() {
    m_isInPass = true;
}

void Server::EndPass() {
    m_isInPass = false;
    Guard([this] { m_services.store.CommitBatch(); });
    m_services.sessions.Flush();
}

void Server::OnRequest(ConnectionId connection, const LogicMessage& request, LogicTime::DateTime arrival) {
    m_services.requestArrival = arrival;
    const auto handle = [&] {
        if (const std::optional<int64_t> playerId = m_services.sessions.PlayerOn(connection)) {
            HandlePlayer(*playerId, request);
        } else {
            Transact([&] { HandleStranger(connection, request); });
        }
    };
    Guard(handle, [&] { m_services.sessions.Disconnect(connection, DisconnectReason::ServerError); });
}

/// Without a word, a client would notice only at its next keep-alive.
void Server::OnStopping() {
    DisconnectAll(DisconnectReason::Maintenance);
    m_services.sessions.Flush();
}

/// Anything else that comes before the login, such as a keep-alive, is dropped.
void Server::HandleStranger(ConnectionId connection, const LogicMessage& request) {
    std::optional<Accounts::Login> login;
    std::optional<std::chrono::milliseconds> probation;
    if (const auto* loginRequest = As<LogicMessageRequestLogin>(request)) {
        login = m_accounts.LogIn(connection, *loginRequest);
    } else if (const auto* newAccount = As<LogicMessageRequestNewAccount>(request)) {
        login = m_accounts.Create(connection, *newAccount);
        probation = Accounts::LongestSilenceOfANewcomer();
    } else if (const auto* test = As<LogicMessageTestServerCompatibility>(request)) {
        m_accounts.TestCompatibility(connection, *test);
    } else if (const auto* tables = As<LogicMessageRequestCsv>(request)) {
        m_accounts.SendTables(connection, *tables);
    } else if (As<LogicMessageLinkToDeviceWithCode>(request) || As<LogicMessageRequestNewLinkCode>(request)) {
        LogicMessageSimpleInfo info;
        info.SimpleInfoType = SimpleInfoType::MustLoginBeforeAccountLink;
        info.IsError = true;
        m_services.sessions.Send(connection, info);
    }
    if (login) {
        Enter(connection, *login, probation);
    }
}

void Server::HandlePlayer(int64_t playerId, const LogicMessage& request) {
    const auto found = m_routes.find(request.MessageType());
    if (found == m_routes.end()) {
        return;
    }
    const Route& route = found->second;
    const auto promiseAnswer = [&] {
        if (route.Answer != PlayerSaveFields::None) {
            m_services.players.Get(playerId).Changed |= route.Answer;
        }
    };
    try {
        Transact([&] {
            promiseAnswer();
            route.Handle(playerId, request);
        });
    } catch (const Refusal& refusal) {
        Transact([&] {
            promiseAnswer();
            m_services.sessions.Refuse(playerId, refusal, request.MessageType());
        });
    }
}

void Server::Enter(ConnectionId connection, const Accounts::Login& login,
                   std::optional<std::chrono::milliseconds> probation) {
    const int64_t playerId = login.PlayerId;
    if (m_services.sessions.IsOnline(playerId)) {
        m_services.sessions.Replace(playerId);
        Exit(playerId);
    }
    m_services.sessions.Begin(connection, playerId, login.PasswordId, probation);
    Player& player = m_services.players.Get(playerId);
    Renewal::CatchUp(player, LogicTime::GetCurrentTimestamp());

    Match* match = m_matches.TakeBack(playerId);
    if (!match) {
        player.Record.CurrentLevelId = 0;
        if (player.Record.Campaign->UnlockedLevel == 0) {
            match = &m_matches.OpenCampaign(player, 0);
        }
    }

    LogicMessageFullPlayerUpdate update;
    update.PlayerInInLevel = match != nullptr;
    update.CorpLeaderboardSeasonEndTs = Corporation::SeasonEnd();
    update.RankedLevelDataIdx = Matchmaker::kRankedLevelIdx;
    m_services.players.PublishWhole(player, update);
    if (match) {
        match->SendLevelData(playerId);
    }
    m_membership.OnLoggedIn(player);
}

void Server::Exit(int64_t playerId) {
    m_services.sessions.End(playerId);
    m_matchmaker.Withdraw(playerId);
    m_matches.LeaveIfFinished(playerId);
    m_matches.SetAside(playerId);
    m_membership.OnLoggedOut(m_services.players.Get(playerId));
}

void Server::OnClosed(ConnectionId connection) {
    if (const std::optional<int64_t> playerId = m_services.sessions.PlayerOn(connection)) {
        Guard([&] { Transact([&] { Exit(*playerId); }); }, [&] { m_services.sessions.End(*playerId); });
    }
}

bool Server::IsInMatch(ConnectionId connection) {
    const std::optional<int64_t> playerId = m_services.sessions.PlayerOn(connection);
    const Match* match = playerId ? m_matches.Find(*playerId) : nullptr;
    return match && !match->IsCampaign() && match->IsPlaying(*playerId);
}

/// What the matches write in one step waits for the disk together, as a pass's requests do.
void Server::Advance(std::chrono::milliseconds elapsed) {
    BeginPass();
    for (const int64_t levelId : m_matches.LevelIds()) {
        Guard([&] { Transact([&] { m_matches.Advance(levelId, elapsed); }); }, [&] { m_matches.Abort(levelId); });
    }
    if (m_matchmaker.HasLobbies()) {
        Guard([&] { Transact([&] { m_matchmaker.Advance(elapsed); }); }, [&] { m_matchmaker.Dissolve(); });
    }
    if (LogicTime::GetCurrentTimestamp() >= m_nextRenewal) {
        Guard([this] { RenewOnlinePlayers(); });
    }
    EndPass();
}

void Server::RenewOnlinePlayers() {
    const int32_t now = LogicTime::GetCurrentTimestamp();
    m_nextRenewal = Renewal::NextAfter(now, Renewal::kHour);
    Transact([&] {
        for (const int64_t playerId : m_services.sessions.OnlinePlayers()) {
            Renewal::CatchUp(m_services.players.Get(playerId), now);
        }
    });
}
