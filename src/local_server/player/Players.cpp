/*
 * Loads player records on first use, keeps them in a map by id, and carries their changes to the
 * store and the client. Find fills the map, Get builds on it and throws for an unknown id, and the
 * leaderboards go through Get. Publish saves and sends only when a part is named in Changed, so a
 * record altered without its flag goes nowhere; PublishWhole skips that test. RankUnranked works
 * beside the map and leaves it alone.
 */
#include "local_server/player/Players.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/save/SaveRecordError.h"
#include "local_server/net/Sessions.h"
#include "local_server/player/Renewal.h"
#include "local_server/store/Store.h"

namespace {

/// Leaves out what is the server's own, and the bulky match history unless it is asked for.
std::vector<uint8_t> PackForClient(PlayerRecord& record, PlayerSaveFields fields, int32_t now) {
    // Seconds left in the current hour, so it is worked out anew for each packing. At 7300 the
    // next hour is 10800 and the counter 3500; at exactly 7200 it is 3600, not 0.
    record.HourlyCounter = Renewal::NextAfter(now, Renewal::kHour) - now;
    PlayerRecord withheld;
    // Swapping avoids a copy of the record. The same call undoes itself, so it must run once
    // before packing and once after.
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
        // The first id is the map's key, the second goes to Player's constructor. A std::map does
        // not move its elements, so references handed out earlier survive this insertion and last
        // until Forget.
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

std::vector<const Player*> Players::Leading(int64_t count) {
    return GetAll(m_store.LeadingPlayers(count));
}

std::vector<const Player*> Players::LeadingWithShip(int32_t shipIdx, int64_t count) {
    return GetAll(m_store.LeadingShipOwners(shipIdx, count));
}

std::vector<const Player*> Players::GetAll(const std::vector<int64_t>& ids) {
    std::vector<const Player*> players;
    for (const int64_t id : ids) {
        players.push_back(&Get(id));
    }
    return players;
}

Store::Standing Players::StandingOf(const Player& player) {
    Store::Standing standing;
    if (player.Record.NameSet) {
        standing.Influence = player.Influence();
        for (const auto& ship : player.Record.ShipManager->OwnedShips) {
            standing.Ships.emplace_back(ship->ShipDataIndex, ship->ShipInfluence);
        }
    }
    return standing;
}

void Players::RankUnranked() {
    for (const int64_t id : m_store.UnrankedPlayerIds()) {
        // Not kept among the loaded ones, so that ranking a whole store does not hold all of it in memory. A player
        // who is saved later is ranked again then.
        const Store::Bytes bytes = m_store.LoadPlayer(id);
        // Declared outside the try, so that an empty or damaged record still gets a default
        // standing saved.
        Store::Standing standing;
        try {
            if (!bytes.empty()) {
                standing = StandingOf(Player(id, std::move(*UnpackRecord<PlayerRecord>(bytes))));
            }
        } catch (const SaveRecordError& error) {
            // One damaged record is left off the boards; it must not keep the server from starting for everyone.
            LogicCallbacks::Instance->LogErrorFormat("Player {} cannot be ranked: {}", id, error.what());
        }
        m_store.SaveStanding(id, standing);
    }
}

void Players::Publish(Player& player) {
    // The exchange empties the list first, so a second Publish in the same transaction does not
    // repeat a message.
    for (const auto& announcement : std::exchange(player.Announcements, {})) {
        m_sessions.Send(player.Id, *announcement);
    }
    const PlayerSaveFields changed = std::exchange(player.Changed, PlayerSaveFields::None);
    if (changed != PlayerSaveFields::None) {
        // The store gets the whole record even if one part changed; the flags narrow only what the
        // client is told.
        m_store.SavePlayer(player.Id, PackToBytes(player.Record), StandingOf(player));
    }

    LogicMessagePartialPlayerUpdate update;
    // If only server parts changed, nothing is left here: the player is saved but no update goes
    // out.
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

// Sends no announcements; those stay queued until Publish. Changed is cleared because everything
// is saved and sent here, and a later Publish would otherwise do it again.
void Players::PublishWhole(Player& player, LogicMessageFullPlayerUpdate update) {
    player.Changed = PlayerSaveFields::None;
    m_store.SavePlayer(player.Id, PackToBytes(player.Record), StandingOf(player));
    update.m_playerId = player.Id;
    update.Timestamp = LogicTime::GetCurrentTimestamp();
    update.m_playerBinary = PackForClient(player.Record, PlayerSaveFields::All, update.Timestamp);
    m_sessions.Send(player.Id, update);
}
