#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Logic/data/LogicPlayerInfo.h"
#include "Logic/math/LogicRandom.h"
#include "Logic/messages/LogicMessage.h"
#include "Logic/player/PlayerEnums.h"
#include "local_server/player/Records.h"

class LogicLevelData;
class LogicLevelParticipant;

/// A player as the server holds one for the length of a transaction: the record, and what the client has yet to be
/// told.
class Player {
public:
    /// The parts that a change to the list of ships, or to the choice among them, must name.
    static constexpr PlayerSaveFields kWholeFleet =
        PlayerSaveFields::ShipManager_All | PlayerSaveFields::ShipManager_InstalledModules |
        PlayerSaveFields::ShipManager_InstalledTurrets | PlayerSaveFields::ShipManager_MiscFields;

    Player(int64_t id, PlayerRecord record) : Id(id), Record(std::move(record)) {}

    /// What a new account owns. The seed decides all its later luck.
    static Player CreateNew(int64_t id, const std::string& name, int32_t seed, int32_t now);

    const int64_t Id;
    /// Every manager exists.
    PlayerRecord Record;
    /// A change is saved and sent only if its part is named here.
    PlayerSaveFields Changed = PlayerSaveFields::None;
    /// Sent just ahead of the next update.
    std::vector<std::unique_ptr<LogicMessage>> Announcements;

    /// Counted from 1.
    int32_t Zone() const { return Record.CurrentZone + 1; }
    int32_t Influence() const;
    AllianceMemberRole Role() const { return static_cast<AllianceMemberRole>(Record.AllianceRole); }
    bool HasUnlockedCombat() const;
    bool HasUnlockedMode(const LogicLevelData& level) const;
    bool HasUnlockedRankedMatches() const;
    LogicPlayerInfo Card() const;
    /// The selected ship with all that is installed on it.
    LogicLevelParticipant AsParticipant() const;

    /// Null for what the player does not own.
    ShipRecord* FindShip(int32_t shipIdx) const;
    LogicModuleStatusSaveDataT* FindModule(int32_t moduleIdx) const;
    ShipRecord& SelectedShip() const;

    LogicRandom NewRandom();

    /// Refuses a price that is too high. Crystals make up for missing credits, as the client has offered by then.
    void PayCredits(int32_t price);
    void PayCrystals(int32_t price);

    void AddCredits(int32_t amount);
    void AddCrystals(int32_t amount);
    /// Returns how many were added: gains stop at the research capacity.
    int32_t AddResearchPoints(int32_t amount);
    /// Returns how many were given, which is no more than the module's last level needs.
    int32_t AddBlueprints(int32_t moduleIdx, int32_t amount);
    /// A new ship comes with the modules of the selected one, so that it can fly at once.
    void AddShip(int32_t shipIdx);
    void AddShipXP(ShipRecord& ship, int32_t amount);
};
