#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class LogicBattleship;
class LogicLevelParticipant;
class LogicRandom;

/// Turns what a participant brings to a match into a battleship.
class Loadout {
public:
    Loadout() = delete;

    /// The participant's ship with its modules, turrets and ability, not yet placed in a level. `ModuleUpgradeLevels`
    /// runs parallel to `InstalledModulesPerSlot`, where -1 is an empty slot. A missing turret is the weak one, and a
    /// negative player id gets a bot to fly the ship.
    static std::shared_ptr<LogicBattleship> CreateShip(const LogicLevelParticipant& participant);

    /// Gives the ship the module that its passive ability names, if any, as its commander's ability.
    static void InitPassiveAbility(LogicBattleship& ship);

    /// Equips the listed modules and the ship's ability. Empty lists are first filled with a bot's random choice.
    static void InitModulesForShipAndPlayer(LogicBattleship& ship, std::vector<int32_t>& installedModules,
                                            std::vector<int32_t>& moduleLevels, LogicRandom& rng);
};
