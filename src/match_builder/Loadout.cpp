/*
 * Turns a participant's row indices and levels into a battleship ready for a level. The ship is
 * built first, then gets its modules together with its passive ability, then its turrets, and last
 * an AI handler if its owner's id is negative. A ship that already exists can be given modules
 * alone, chosen at random when the caller has none.
 */
#include "match_builder/Loadout.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevelParticipant.h"
#include "Logic/level/ai/LogicAIHandler.h"
#include "Logic/level/combat/LogicTurret.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "match_builder/BotFactory.h"

namespace {

// Valid levels run from 0 to one below the row's count, so a row with five accepts 0 to 4.
// Anything else throws, which ends the building of the ship.
int32_t CheckedLevel(const LogicData& row, int32_t level) {
    if (level < 0 || level >= row.NumLevels()) {
        throw std::invalid_argument(fmt::format("{} has no upgrade level {}", row.Name, level));
    }
    return level;
}

/// Empty slots close up, because a command names a module by its place in the ship's list.
void EquipModules(LogicBattleship& ship, const std::vector<int32_t>& installed, const std::vector<int32_t>& levels) {
    // Entries beyond the ship's slots are ignored.
    const size_t slots = std::min<size_t>(installed.size(), ship.GetBattleshipData()->ModuleSlots);
    for (size_t slot = 0; slot < slots; ++slot) {
        if (installed[slot] >= 0) {
            const LogicModuleData& module = LogicDataTables::Instance->m_lstModuleData[installed[slot]];
            // The level is looked up by the original slot, not the closed-up place: modules {5,
            // -1, 7} with levels {1, 0, 2} equip 5 at level 1 and 7 at level 2. A missing level
            // counts as 0.
            ship.EquipModule(module, CheckedLevel(module, slot < levels.size() ? levels[slot] : 0));
        }
    }
    Loadout::InitPassiveAbility(ship);
}

void EquipTurrets(LogicBattleship& ship, const LogicLevelParticipant& participant) {
    // Goes by the ship's positions, so each gets a turret: a weak default where the participant
    // has none, while surplus turrets are dropped.
    for (int32_t i = 0; i < std::ssize(ship.GetBattleshipData()->TurretPos); ++i) {
        const bool installed = i < std::ssize(participant.Turrets) && participant.Turrets[i];
        const LogicTurretValues values =
            installed ? *participant.Turrets[i] : LogicTurretValues::CreateDefaultWeakTurret();
        ship.Turrets.push_back(std::make_unique<LogicTurret>(values, false, ship, i));
    }
}

} // namespace

std::shared_ptr<LogicBattleship> Loadout::CreateShip(const LogicLevelParticipant& participant) {
    const LogicBattleshipData& row = LogicDataTables::Instance->m_lstBattleshipData[participant.ShipDataIndex];
    auto ship = std::make_shared<LogicBattleship>(&row, true, participant.TeamID,
                                                  CheckedLevel(row, participant.ShipUpgradeLevel));
    ship->OwnerPlayerId = participant.PlayerID();
    EquipModules(*ship, participant.InstalledModulesPerSlot, participant.ModuleUpgradeLevels);
    EquipTurrets(*ship, participant);
    if (participant.PlayerID() < 0) {
        ship->AIHandler = std::make_unique<LogicAIHandler>(*ship);
    }
    return ship;
}

void Loadout::InitPassiveAbility(LogicBattleship& ship) {
    const LogicPassiveAbilityData* ability = ship.GetBattleshipData()->PassiveAbility;
    if (ability && ability->Module) {
        // The ability follows the ship's own level, capped rather than checked because its module
        // may have fewer levels than the ship.
        const int32_t level = std::min(ship.ShipUpgradeLevel, ability->Module->NumLevels() - 1);
        ship.AbilityModule =
            LogicModule::CreateModule(*ability->Module, ship, LogicModule::SHIP_ABILITY_MODULE_IDX, level);
    }
}

void Loadout::InitModulesForShipAndPlayer(LogicBattleship& ship, std::vector<int32_t>& installedModules,
                                          std::vector<int32_t>& moduleLevels, LogicRandom& rng) {
    if (installedModules.empty()) {
        // Zones are one-based, so their count is also the number of the last one.
        const int32_t lastZone = LogicDataTables::Instance->m_lstZones.Count();
        // The choice is written back to the caller's lists, with level 0 for each module,
        // replacing any levels passed in.
        installedModules = BotFactory::ChooseModules(ship.GetBattleshipData()->ModuleSlots, lastZone, rng);
        moduleLevels.assign(installedModules.size(), 0);
    }
    EquipModules(ship, installedModules, moduleLevels);
}
