/*
 * Puts together the participants that the computer plays, drawing ship, name, modules and turrets
 * from the data tables with the caller's random generator. The zone limits which ships and modules
 * can be drawn, how far they are upgraded and whether turrets come with them. The draws share one
 * generator, so reordering them changes which bot a given random sequence yields. Campaign bots
 * draw only their name and take the rest from their row.
 */
#include "match_builder/BotFactory.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicRandom.h"
#include "match_builder/TurretFactory.h"

namespace {

constexpr int32_t kUpgradeLevelsPerZone = 2;
constexpr int32_t kFirstZoneWithTurrets = 2;
constexpr int32_t kFirstZoneWithRareShips = 3;

/// A random one of the rows that pass the test, or null when none does.
template <class Table, class Test>
auto PickRow(const Table& table, LogicRandom& rng, Test&& test) {
    std::vector<decltype(table.Find(0))> candidates;
    for (const auto& row : table) {
        if (test(row)) {
            candidates.push_back(&row);
        }
    }
    // With no candidates nothing is drawn, so the generator is not asked to choose among zero.
    return candidates.empty() ? nullptr : candidates[rng.Next(static_cast<int32_t>(candidates.size()))];
}

bool LaunchesAttackers(const LogicModuleData& module) {
    return module.FighterToSpawn && !module.LaunchesStructure();
}

/// A bot does nothing else while it waits for the right moment for its next module. For a repair that is when its
/// battleship is badly hurt, and for a short-ranged blast when enemies are already upon it.
bool WouldStallBot(const LogicModuleData& module) {
    if (!module.EffectArea) {
        return false;
    }
    // Only the first entry is read. A value of 0 never stalls a bot, while 5 does at range 1 but
    // not at range 2.
    const int32_t damage = module.EffectArea->DamagePerTickFP.at(0);
    return damage < 0 || (damage > 0 && module.SectorRange < 2);
}

LogicLevelParticipant CreateUnequippedBot(int64_t playerId, LogicRandom& rng) {
    LogicLevelParticipant bot;
    bot.Player.PlayerID = playerId;
    const auto anyName = [](const LogicNamesData&) { return true; };
    if (const auto* name = PickRow(LogicDataTables::Instance->m_lstPlayerDefaultNamesData, rng, anyName)) {
        bot.Player.PlayerName = name->Name;
    }
    return bot;
}

} // namespace

LogicLevelParticipant BotFactory::CreateBot(int64_t playerId, int32_t zone, LogicRandom& rng) {
    const auto& ships = LogicDataTables::Instance->m_lstBattleshipData;
    const LogicBattleshipData* ship = PickRow(ships, rng, [zone](const LogicBattleshipData& row) {
        return row.IsPlayerShip && (row.Rarity == 0 || zone >= kFirstZoneWithRareShips);
    });
    // If no row passes, the table's first row is used, though it fails the test too.
    return CreateBot(playerId, ship ? *ship : ships[0], zone, rng);
}

LogicLevelParticipant BotFactory::CreateBot(int64_t playerId, const LogicBattleshipData& ship, int32_t zone,
                                            LogicRandom& rng) {
    // Capped at the row's last level, because Loadout throws on a level the row lacks: zone 4 asks
    // for 6, but a row with five levels gets 4.
    const auto levelOf = [zone](const LogicData& row) {
        return std::min(UpgradeLevelForZone(zone), row.NumLevels() - 1);
    };
    LogicLevelParticipant bot = CreateUnequippedBot(playerId, rng);
    bot.ShipDataIndex = ship.DataIndex();
    bot.ShipUpgradeLevel = levelOf(ship);
    bot.InstalledModulesPerSlot = ChooseModules(ship.ModuleSlots, zone, rng);
    // One level for each module, in the same order, as Loadout pairs the two lists by index.
    for (const int32_t module : bot.InstalledModulesPerSlot) {
        bot.ModuleUpgradeLevels.push_back(levelOf(LogicDataTables::Instance->m_lstModuleData[module]));
    }
    if (zone >= kFirstZoneWithTurrets) {
        // Zone 2 gives quality 0, and each further zone one more up to the last quality. Below
        // zone 2 the list stays empty, and Loadout mounts default weak turrets instead.
        const int32_t quality = std::min(zone - kFirstZoneWithTurrets, TurretFactory::kQualities - 1);
        while (bot.Turrets.size() < ship.TurretPos.size()) {
            bot.Turrets.emplace_back(TurretFactory::CreateRandom(quality, rng));
        }
    }
    return bot;
}

LogicLevelParticipant BotFactory::CreateCampaignBot(int64_t playerId, const LogicCampaignData& campaign,
                                                    LogicRandom& rng) {
    LogicLevelParticipant bot = CreateUnequippedBot(playerId, rng);
    bot.ShipDataIndex = campaign.BotShip;
    bot.InstalledModulesPerSlot = campaign.FixedBotModules;
    bot.ModuleUpgradeLevels.assign(campaign.FixedBotModules.size(), 0);
    return bot;
}

// Of three slots, the first two take only attackers and the last takes whatever does not stall,
// attackers included. A single slot counts as the last.
std::vector<int32_t> BotFactory::ChooseModules(int32_t slots, int32_t zone, LogicRandom& rng) {
    std::vector<int32_t> chosen;
    for (int32_t slot = 0; slot < slots; ++slot) {
        // Bots use structures and fields blindly, so they get at most one.
        const bool isLastSlot = slot == slots - 1;
        const auto* module = PickRow(LogicDataTables::Instance->m_lstModuleData, rng, [&](const LogicModuleData& row) {
            return !row.Hide && row.Zone <= zone && (isLastSlot ? !WouldStallBot(row) : LaunchesAttackers(row)) &&
                   std::ranges::find(chosen, row.DataIndex()) == chosen.end();
        });
        // A slot without a candidate is left out rather than marked, so every index returned is a
        // real row.
        if (module) {
            chosen.push_back(module->DataIndex());
        }
    }
    return chosen;
}

// Zones 1, 2 and 3 give 0, 2 and 4, and anything below 1 gives 0. There is no upper limit here, so
// callers cap it to the row.
int32_t BotFactory::UpgradeLevelForZone(int32_t zone) {
    return std::max(zone - 1, 0) * kUpgradeLevelsPerZone;
}
