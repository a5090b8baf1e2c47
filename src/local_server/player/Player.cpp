/*
 * Creates a new player's record, and reads and changes it for the code that carries out his
 * requests. Methods that add or pay mark what they touched in Changed, and most amounts are cut to
 * a limit from the data tables. Payments run from PayCredits through PayCrystals to AddCrystals,
 * and refuse before they change a balance. Ships and modules are found by their table row, and one
 * that is not found is not owned.
 */
#include "local_server/player/Player.h"

#include <algorithm>
#include <stdexcept>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevelParticipant.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "local_server/Refusal.h"
#include "local_server/player/Renewal.h"
#include "local_server/player/Rewards.h"
#include "local_server/player/Turrets.h"

namespace {

constexpr int32_t kStarterShip = 0;

template <class... Natives>
void CreateEach(std::unique_ptr<Natives>&... records) {
    ((records = std::make_unique<Natives>()), ...);
}

} // namespace

Player Player::CreateNew(int64_t id, const std::string& name, int32_t seed, int32_t now) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    Player player(id, {});
    PlayerRecord& record = player.Record;
    // The steps below reach through these pointers, so the records must exist first.
    CreateEach(record.TechManager, record.ShipManager, record.TurretManager, record.ShopManager, record.Campaign,
               record.Objectives, record.EventManager, record.ServerFields);
    record.Name = name;
    record.PlayerVersion = LogicHumanPlayer::CURRENT_PLAYER_VERSION;
    record.StoredCredits = tables.Globals.StartCR;
    record.PremiumCurrency = tables.Globals.StartPC;
    record.AvailableRPForCombat = tables.Globals.CombatBarMaxRP;
    record.ServerLastUpdated = now;
    record.ServerFields->TurretRngSeedIdx = seed;

    ShipRecord& ship = AppendRecord(record.ShipManager->OwnedShips);
    ship.ShipDataIndex = kStarterShip;
    for (const LogicModuleData& module : tables.m_lstModuleData) {
        // AddBlueprints returns 0 for a module without initial blueprints, so the ship is fitted
        // only with modules the player now owns, in table order.
        if (player.AddBlueprints(module.DataIndex(), module.InitialBlueprints) > 0) {
            ship.InstalledModules.push_back(module.DataIndex());
        }
    }
    // Gives the list one entry for each slot. With 3 slots, 2 modules are followed by one empty
    // entry, and of 4 modules the last stays owned but not installed.
    ship.InstalledModules.resize(tables.m_lstBattleshipData[kStarterShip].ModuleSlots, LogicOwnedShipInfo::kNoModule);

    Rewards::ChooseNextResearchReward(player);
    Renewal::CatchUp(player, now);
    return player;
}

int32_t Player::Influence() const {
    int32_t total = 0;
    for (const auto& ship : Record.ShipManager->OwnedShips) {
        total += ship->ShipInfluence;
    }
    return total;
}

bool Player::HasUnlockedCombat() const {
    return Record.Campaign->UnlockedLevel >= LogicDataTables::Instance->Globals.CombatUnlockLevel;
}

bool Player::HasUnlockedMode(const LogicLevelData& level) const {
    // A level whose minimum zone is 0 or less is not open to anyone.
    return level.MPMinZone > 0 && level.MPMinZone <= Zone();
}

bool Player::HasUnlockedRankedMatches() const {
    // Takes the last row of the zone table: with 10 rows, the claimed value must be at least 9.
    return Record.InfluenceRewardClaimed >= LogicDataTables::Instance->m_lstZoneProgression.Count() - 1;
}

LogicPlayerInfo Player::Card() const {
    LogicPlayerInfo card;
    card.PlayerID = Id;
    card.PlayerName = Record.Name;
    card.AllianceID = Record.AllianceId;
    card.AllianceName = Record.AllianceName;
    card.AllianceRole = Role();
    card.AllianceBadge = Record.Badge ? FromRecord<LogicBadge>(*Record.Badge) : LogicBadge::GetDefaultBadge();
    card.PlayerXP = Record.Xp;
    card.PortraitDataIdx = Record.PortraitDataIdx;
    card.PortraitBgColorIdx = Record.PortraitBgColorIdx;
    card.PortraitDetailColorIdx = Record.PortraitDetailColorIdx;
    card.InfluenceScore = Influence();
    return card;
}

LogicLevelParticipant Player::AsParticipant() const {
    // Refuses if the ship last used is not one the player owns.
    const ShipRecord& ship = SelectedShip();
    LogicLevelParticipant participant;
    participant.Player = Card();
    participant.HasUnlockedRankedMatches = HasUnlockedRankedMatches();
    participant.ShipDataIndex = ship.ShipDataIndex;
    participant.ShipUpgradeLevel = ship.UpgradeLevel;
    participant.ShipInfluence = ship.ShipInfluence;
    participant.InstalledModulesPerSlot = ship.InstalledModules;
    for (const int32_t moduleIdx : ship.InstalledModules) {
        const auto* module = FindModule(moduleIdx);
        // An empty slot adds a 0, so that each level keeps the same index as its module.
        participant.ModuleUpgradeLevels.push_back(module ? module->UpgradeLevelUnlocked : 0);
    }
    for (const auto& turret : ship.InstalledTurrets) {
        // Added before the check, so that an empty turret slot still holds its place.
        auto& slot = participant.Turrets.emplace_back();
        if (!Turrets::IsEmptySlot(*turret)) {
            slot = FromRecord<LogicTurretValues>(*turret->Stats);
        }
    }
    return participant;
}

// The pointer leads to the record itself, which the list holds by unique_ptr. It stays valid when
// the list grows, but not once that ship is removed. A caller that writes through it has to mark
// Changed itself.
ShipRecord* Player::FindShip(int32_t shipIdx) const {
    const auto& ships = Record.ShipManager->OwnedShips;
    const auto found = std::ranges::find(ships, shipIdx, &ShipRecord::ShipDataIndex);
    return found != ships.end() ? found->get() : nullptr;
}

LogicModuleStatusSaveDataT* Player::FindModule(int32_t moduleIdx) const {
    const auto& modules = Record.TechManager->ModuleStatuses;
    const auto found = std::ranges::find(modules, moduleIdx, &LogicModuleStatusSaveDataT::Key);
    return found != modules.end() ? found->get() : nullptr;
}

ShipRecord& Player::SelectedShip() const {
    return OrRefuse(FindShip(Record.ShipManager->LastShipUsedDataIdx));
}

LogicRandom Player::NewRandom() {
    Changed |= PlayerSaveFields::ServerOnly;
    // Counts up before use, so that no two calls share a seed: a stored 41 becomes 42 and seeds
    // this generator. The mark above is there because the counter is part of the record.
    return LogicRandom(++Record.ServerFields->TurretRngSeedIdx);
}

void Player::PayCredits(int32_t price) {
    // Crystals make up for missing credits. At a price of 500 with 300 stored, 200 are missing,
    // crystals pay for those and 0 credits remain. At a price of 100 nothing is missing, the
    // difference is -200 and 200 remain. The conversion has to give 0 for a difference that is not
    // positive.
    const int32_t missing = price - Record.StoredCredits;
    const int32_t crystals = LogicDataTables::Instance->Globals.GetNumPremiumCurrencyForCredits(missing);
    // PayCrystals makes the same check, but this one comes first so that the player reads about
    // credits, not crystals.
    RefuseUnless(crystals <= Record.PremiumCurrency, "TID_SERVER_NOT_ENOUGH_CREDITS");
    // Called even for 0 crystals, as AddCrystals sets the mark that also covers the credits
    // written below.
    PayCrystals(crystals);
    Record.StoredCredits = std::max(-missing, 0);
}

void Player::PayCrystals(int32_t price) {
    RefuseUnless(price <= Record.PremiumCurrency, "TID_SERVER_NOT_ENOUGH_CRYSTALS");
    AddCrystals(-price);
}

// What goes beyond the storage is lost: with 950 stored and room for 1000, adding 100 gives 1000.
void Player::AddCredits(int32_t amount) {
    Record.StoredCredits =
        std::min(Record.StoredCredits + amount, LogicDataTables::Instance->Globals.MaxCreditsStorage);
    Changed |= PlayerSaveFields::Misc_Frequent;
}

void Player::AddCrystals(int32_t amount) {
    Record.PremiumCurrency += amount;
    Changed |= PlayerSaveFields::Misc_Frequent;
}

// Returns what was really added. With a capacity of 500, adding 50 to 480 points returns 20, and
// adding to 520 returns 0.
int32_t Player::AddResearchPoints(int32_t amount) {
    int32_t& points = Record.TechManager->Rp;
    // A full bar takes no more until its reward is collected. Points that a record already holds above it stay.
    amount = std::min(amount, std::max(LogicDataTables::Instance->Globals.RPCapacity - points, 0));
    points += amount;
    Changed |= PlayerSaveFields::TechManager;
    return amount;
}

int32_t Player::AddBlueprints(int32_t moduleIdx, int32_t amount) {
    LogicModuleStatusSaveDataT* module = FindModule(moduleIdx);
    // The last entry is the total for the highest level, and blueprints beyond it are not
    // collected: at 90 of 100, adding 20 gives 10. The module must be a row of the table.
    const int32_t needed = LogicDataTables::Instance->m_lstModuleData[moduleIdx].UnlockBlueprints.back();
    amount = std::min(amount, needed - (module ? module->BlueprintsCollected : 0));
    // Returns before a record is made, so that gaining nothing does not make the player an owner
    // of the module.
    if (amount <= 0) {
        return 0;
    }
    if (!module) {
        module = &AppendRecord(Record.TechManager->ModuleStatuses);
        module->Key = moduleIdx;
    }
    module->BlueprintsCollected += amount;
    Changed |= PlayerSaveFields::TechManager;
    return amount;
}

void Player::AddShip(int32_t shipIdx) {
    // A ship the player already has keeps its level, experience and modules.
    if (FindShip(shipIdx)) {
        return;
    }
    ShipRecord& ship = AppendRecord(Record.ShipManager->OwnedShips);
    ship.ShipDataIndex = shipIdx;
    // The new ship starts with the modules of the selected one, cut or filled up with empty
    // entries to fit its own slots.
    ship.InstalledModules = SelectedShip().InstalledModules;
    ship.InstalledModules.resize(LogicDataTables::Instance->m_lstBattleshipData[shipIdx].ModuleSlots,
                                 LogicOwnedShipInfo::kNoModule);
    Changed |= kWholeFleet;
}

void Player::AddShipXP(ShipRecord& ship, int32_t amount) {
    // The threshold of the highest level is the limit. Upgrades compare with this total and take
    // nothing from it, so more would be of no use to them.
    const int32_t most = LogicDataTables::Instance->m_lstBattleshipData[ship.ShipDataIndex].UnlockXP.back();
    ship.ShipXP = std::min(ship.ShipXP + amount, most);
    Changed |= PlayerSaveFields::ShipManager_MiscFields;
}
