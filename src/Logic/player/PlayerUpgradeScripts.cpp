/*
 * Changes a loaded player in place, with one switch case per version step. The steps read their
 * amounts and limits from the data tables, which must be loaded before any of them runs. Steps
 * that need a manager check for it first, since a partial load can leave it null.
 */
#include "Logic/player/PlayerUpgradeScripts.h"

#include <algorithm>
#include <iterator>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"

namespace {

constexpr int32_t kStarterShipIdx = 0;
/// Long past, so that the offers are renewed at once.
constexpr int32_t kFirstDailyPeriodTs = 3600;

} // namespace

void PlayerUpgradeScripts::UpdatePlayerToVersion(LogicHumanPlayer& player, int32_t version) {
    const auto& globals = LogicDataTables::Instance->Globals;
    switch (version) {
        case 1:
            player.m_dailyPeriodTs = kFirstDailyPeriodTs;
            player.AvailableRPForCombat = globals.CombatBarMaxRP;
            break;
        case 2:
            player.RankedMatchesRemainingForAllianceLeaderboards = globals.AllianceLeaderboardMatchesPerDay;
            EnsureHasAllInitialModules(player);
            break;
        case 3: EquipStarterModulesIfAnySlotsEmpty(player); break;
        case 4: AdjustZoneProgression(player); break;
        default: break;
    }
}

void PlayerUpgradeScripts::EnsureHasAllInitialModules(LogicHumanPlayer& player) {
    if (!player.TechManager) {
        return;
    }
    for (const LogicModuleData& row : LogicDataTables::Instance->m_lstModuleData) {
        int32_t blueprints = row.InitialBlueprints;
        // Only a module with no blueprints at all gets the grant, so a player who already holds
        // some keeps that count unchanged.
        if (blueprints > 0 && player.TechManager->GetBlueprintsForModule(row.DataIndex()) == 0) {
            player.TechManager->AddModuleBlueprints(nullptr, row.DataIndex(), blueprints, AwardSourceType::Other);
        }
    }
}

void PlayerUpgradeScripts::EquipStarterModulesIfAnySlotsEmpty(LogicHumanPlayer& player) {
    LogicOwnedShipInfo* ship = player.ShipManager ? player.ShipManager->GetOwnedShip(kStarterShipIdx) : nullptr;
    if (!ship || !player.TechManager) {
        return;
    }
    // The same index picks the owned ship and its row in the battleship table, which gives the
    // number of slots to fill.
    const int32_t slots = LogicDataTables::Instance->m_lstBattleshipData[kStarterShipIdx].ModuleSlots;
    std::vector<int32_t>& modules = ship->InstalledModules;
    // A list can fall short in two ways: with 4 slots, three entries are too few, and four entries
    // of which one is kNoModule still leave a gap.
    if (std::ssize(modules) < slots || std::ranges::count(modules, LogicOwnedShipInfo::kNoModule) > 0) {
        // One gap is enough to rebuild the whole list, so the modules already fitted are dropped
        // before the refill.
        modules.clear();
        player.TechManager->AddExistingModules(modules, slots);
    }
}

void PlayerUpgradeScripts::AdjustZoneProgression(LogicHumanPlayer& player) {
    // With 10 rows the last is 9, so a claim of 12 becomes 9 while 5 and -1 stay. An empty table
    // gives -1, which means nothing claimed.
    const int32_t lastRow = LogicDataTables::Instance->m_lstZoneProgression.Count() - 1;
    player.InfluenceRewardClaimed = std::min(player.InfluenceRewardClaimed, lastRow);
}
