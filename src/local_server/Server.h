#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "local_server/Accounts.h"
#include "local_server/Services.h"
#include "local_server/matches/Matches.h"
#include "local_server/matches/Matchmaker.h"
#include "local_server/social/Chat.h"
#include "local_server/social/Directory.h"
#include "local_server/social/Membership.h"

/// The peer that lets the client run on one machine. It hands each request to whoever deals with it, on behalf of the
/// player who is logged in on that connection, as one transaction. Those of a pass of the loop are committed together,
/// and their answers leave only then.
class Server : public Network::Host {
public:
    /// The tables must be loaded. The seed decides the luck of new players and matches.
    Server(Network& network, const std::filesystem::path& dataFolder, int32_t seed);

    void BeginPass() override;
    void OnRequest(ConnectionId connection, const LogicMessage& request, LogicTime::DateTime arrival) override;
    void EndPass() override;
    void OnClosed(ConnectionId connection) override;
    /// A campaign level waits for its player, so it counts for nothing here.
    bool IsInMatch(ConnectionId connection) override;
    void Advance(std::chrono::milliseconds elapsed) override;
    void OnStopping() override;

private:
    struct Route {
        /// The parts of the player that are sent back even if the request is refused, because a screen waits for them.
        PlayerSaveFields Answer;
        std::function<void(int64_t playerId, const LogicMessage&)> Handle;
    };

    // The table of requests, in ServerRoutes.cpp.
    void AddRoutes();
    template <class Sender, class Request>
    void Add(PlayerSaveFields answer, std::function<void(Sender, const Request&)> handle);
    template <class Request>
    void Add(PlayerSaveFields answer, void (*handle)(Player&, const Request&));
    template <class Owner, class Sender, class Request>
    void Add(PlayerSaveFields answer, Owner& owner, void (Owner::*handle)(Sender, const Request&));

    /// Inside a pass, the work is undone alone if it throws, and its answers wait for the end of the pass.
    void Transact(const std::function<void()>& work);
    /// Reports a failure, and gives `recover` the chance to tell those concerned. A failure of the store undoes the
    /// whole pass.
    void Guard(const std::function<void()>& work, const std::function<void()>& recover = {});
    void CallEverythingOff();
    void DisconnectAll(DisconnectReason reason);

    void HandleStranger(ConnectionId connection, const LogicMessage& request);
    void HandlePlayer(int64_t playerId, const LogicMessage& request);
    /// With a probation for a player who has only just made his account (see `Network::Admit`).
    void Enter(ConnectionId connection, const Accounts::Login& login,
               std::optional<std::chrono::milliseconds> probation);
    void Exit(int64_t playerId);
    void RenewOnlinePlayers();

    Services m_services;
    Accounts m_accounts{m_services};
    Matches m_matches{m_services};
    Matchmaker m_matchmaker{m_services, m_matches};
    Chat m_chat{m_services, m_matchmaker};
    Membership m_membership{m_services, m_chat};
    Directory m_directory{m_services};
    std::map<int32_t, Route> m_routes;
    int32_t m_nextRenewal = 0;
    bool m_isInPass = false;
};
