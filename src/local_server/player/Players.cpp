#include "local_server/player/Players.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Logic/math/LogicTime.h"
#include "Logic/messages/PlayerMessages.h"
#include "local_server/net/Sessions.h"
#include "local_server/player/Renewal.h"
#include "local_server/store/Store.h"

namespace {

/// Leaves out what is the server's own, and the bulky match history unless it is asked for.
std::vector<uint8_t> PackForClient(PlayerRecord& record, PlayerSaveFields fields, int32_t now) {
    record.HourlyCounter = Renewal::NextAfter(now, Renewal::kHour) - now;
    PlayerRecord withheld;
    const auto exchange = [&] {
        record.ServerFields.swap(withheld.ServerFields);
        if (!HasAny(fields, PlayerSaveFields::MatchResults)) {
            record.RecentMatches.swap(withheld.RecentMatches);
        }
    };
    exchange();
    std::vector<uint8_t> bytes = PackToBytes(record);
    exchange();
    return bytes;
}

} // namespace

Player& Players::Create(const std::string& name, int32_t seed) {
    const int64_t id = m_store.AddPlayer();
    return m_loaded.emplace(id, Player::CreateNew(id, name, seed, LogicTime::GetCurrentTimestamp())).first->second;
}

Player* Players::Find(int64_t playerId) {
    if (!m_loaded.contains(playerId)) {
        const Store::Bytes bytes = m_store.LoadPlayer(playerId);
        if (bytes.empty()) {
            return nullptr;
        }
        m_loaded.try_emplace(playerId, playerId, std::move(*UnpackRecord<PlayerRecord>(bytes)));
    }
    return &m_loaded.at(playerId);
}

Player& Players::Get(int64_t playerId) {
    Player* player = Find(playerId);
    if (!player) {
        throw std::runtime_error(fmt::format("Player {} is missing from the store", playerId));
    }
    return *player;
}

std::vector<const Player*> Players::All() {
    std::vector<const Player*> players;
    for (const int64_t id : m_store.PlayerIds()) {
        players.push_back(&Get(id));
    }
    return players;
}

void Players::Publish(Player& player) {
    for (const auto& announcement : std::exchange(player.Announcements, {})) {
        m_sessions.Send(player.Id, *announcement);
    }
    const PlayerSaveFields changed = std::exchange(player.Changed, PlayerSaveFields::None);
    if (changed != PlayerSaveFields::None) {
        m_store.SavePlayer(player.Id, PackToBytes(player.Record));
    }

    LogicMessagePartialPlayerUpdate update;
    update.UpdateFlags = changed & ~PlayerSaveFields::ServerOnly;
    if (update.UpdateFlags != PlayerSaveFields::None) {
        update.m_playerId = player.Id;
        update.Timestamp = LogicTime::GetCurrentTimestamp();
        update.m_playerBinary = PackForClient(player.Record, changed, update.Timestamp);
        m_sessions.Send(player.Id, update);
    }
}

void Players::PublishAll() {
    for (auto& [id, player] : m_loaded) {
        Publish(player);
    }
}

void Players::PublishWhole(Player& player, LogicMessageFullPlayerUpdate update) {
    player.Changed = PlayerSaveFields::None;
    m_store.SavePlayer(player.Id, PackToBytes(player.Record));
    update.m_playerId = player.Id;
    update.Timestamp = LogicTime::GetCurrentTimestamp();
    update.m_playerBinary = PackForClient(player.Record, PlayerSaveFields::All, update.Timestamp);
    m_sessions.Send(player.Id, update);
}
