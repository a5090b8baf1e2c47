#pragma once

#include <cstdint>

class LogicHumanPlayer;

/// The migrations that bring a player stored by an older version up to date, one version at a time.
/// A script whose manager has not been loaded does nothing.
class PlayerUpgradeScripts {
public:
    static void UpdatePlayerToVersion(LogicHumanPlayer& player, int32_t version);

    static void EnsureHasAllInitialModules(LogicHumanPlayer& player);
    static void EquipStarterModulesIfAnySlotsEmpty(LogicHumanPlayer& player);
    /// Pulls a claimed reward that lies past the end of the table back to its last row.
    static void AdjustZoneProgression(LogicHumanPlayer& player);
    static void RefreshForRankedMatches(LogicHumanPlayer& player) { AdjustZoneProgression(player); }
};
