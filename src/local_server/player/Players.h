#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "local_server/player/Player.h"
#include "local_server/store/Store.h"

class LogicMessageFullPlayerUpdate;
class Sessions;

/// The players that the current transaction has touched, each loaded once. Nothing is kept from one transaction to the
/// next, so the store is the only truth and undoing a refused request is just forgetting.
class Players {
public:
    Players(Store& store, Sessions& sessions) : m_store(store), m_sessions(sessions) {}

    Player& Create(const std::string& name, int32_t seed);
    /// Null if there is no such player.
    Player* Find(int64_t playerId);
    Player& Get(int64_t playerId);
    /// The first of them on each leaderboard, best first.
    std::vector<const Player*> Leading(int64_t count);
    std::vector<const Player*> LeadingWithShip(int32_t shipIdx, int64_t count);

    /// Only named players are listed.
    static Store::Standing StandingOf(const Player& player);
    /// Gives a standing to each player stored without one, as by an earlier version.
    void RankUnranked();

    /// Saves the player's changes and sends them, for when other messages must come after the update.
    void Publish(Player& player);
    void PublishAll();
    /// Saves the player, and sends all of it.
    void PublishWhole(Player& player, LogicMessageFullPlayerUpdate update);
    void Forget() { m_loaded.clear(); }

private:
    std::vector<const Player*> GetAll(const std::vector<int64_t>& ids);

    Store& m_store;
    Sessions& m_sessions;
    std::map<int64_t, Player> m_loaded;
};
