/*
 * Checks the shipped tables for mistakes that loading them would not bring to light: names and
 * text keys that lead nowhere, upgrade levels that run out, rows moved from their place, and
 * numbers too large for the simulation. Some tests read raw cells through Cells, others the loaded
 * rows in tables, and a few build a level or run a scene to see the data at work. LevelCheck
 * follows a row to what it launches, carrying the number of levels needed.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "Logic/LogicLevelListener.h"
#include "Logic/data/Compression.h"
#include "Logic/data/csv/CsvTable.h"
#include "Logic/level/LogicLevel.h"
#include "match_builder/MatchBuilder.h"
#include "support/logic/RecordedLog.h"
#include "support/logic/ShippedTables.h"

namespace {

using testing::IsEmpty;

class ShippedTablesTest : public testing::Test {
protected:
    RecordedLog log;
    const LogicDataTables& tables = LoadShippedTables();

    /// Everything that the given columns of a table hold. The loader drops names that match nothing, so we read cells.
    std::set<std::string> Cells(const std::string& file, const std::vector<std::string>& columns) const {
        const auto table = CsvTable::Load(tables.GetFilePath(file + ".csv"), true, false);
        std::set<std::string> cells;
        for (const std::string& column : columns) {
            // A renamed column would otherwise yield no names and let the check pass unseen.
            EXPECT_TRUE(table->GetColumnByName(column)) << file << " has no column " << column;
            for (int32_t i = 0; i < table->GetNumRows(); ++i) {
                cells.insert(table->GetRowByIndex(i).GetValueAsString(column));
            }
        }
        // An empty cell means that the row refers to nothing.
        cells.erase("");
        return cells;
    }
};

/// Whatever a row brings into a level inherits its upgrade level, and so must have at least as many.
class LevelCheck {
public:
    explicit LevelCheck(int32_t levels) : m_levels(levels) {}

    // The overloads call one another along the chain of modules, fighters, weapons and areas, and
    // stop at a null pointer. They keep no list of visited rows, so no row may lead back to
    // itself.
    void Check(const LogicModuleData* module) const {
        if (HasLevels(module)) {
            Check(module->FighterToSpawn);
            Check(module->EffectArea);
        }
    }

    void Check(const LogicFighterData* fighter) const {
        if (HasLevels(fighter)) {
            EXPECT_THAT(fighter->MaxHealth, testing::Each(testing::Gt(0))) << fighter->Name;
            Check(fighter->AttachedEffect);
            Check(fighter->DeathSpawnFx);
            for (const LogicWeaponData* weapon : {fighter->PrimaryWeapon, fighter->SecondaryWeapon}) {
                if (weapon) {
                    // Called for its check alone: the walk follows a projectile no further.
                    HasLevels(weapon->ProjectileToLaunch);
                    Check(weapon->FighterToLaunch);
                }
            }
        }
    }

    void Check(const LogicEffectAreaData* area) const {
        if (HasLevels(area)) {
            Check(area->ShipSpawned);
        }
    }

    void Check(const LogicPassiveAbilityData* ability) const {
        if (HasLevels(ability)) {
            Check(ability->Module);
            Check(ability->PassiveEffect);
            // No column names the fighter that goes with these offsets; it is the first row, so
            // that one is checked. With no offsets, the null pointer ends the walk.
            Check(ability->WaspLaunchOffsets.empty() ? nullptr : &LogicDataTables::Instance->m_lstFighterData[0]);
        }
    }

private:
    /// False only for no row at all.
    bool HasLevels(const LogicData* row) const {
        if (row) {
            // Too few levels are reported but the row still counts as present, so the walk goes on
            // and one run lists every short row it meets.
            EXPECT_GE(row->NumLevels(), m_levels) << row->Name;
        }
        return row != nullptr;
    }

    int32_t m_levels;
};

// The names in the Columns of a File must be found among the Name cells of its Targets. Where
// several targets are listed, their names are pooled and a match in one is enough: a reward may be
// a module, an artifact or a battleship.
TEST_F(ShippedTablesTest, EveryNameLeadsToARow) {
    const struct {
        std::string File;
        std::vector<std::string> Columns;
        std::vector<std::string> Targets;
    } references[] = {
        {"modules", {"FighterToSpawn"}, {"fighters"}},
        {"modules", {"EffectArea"}, {"effect_areas"}},
        {"modules", {"Scene"}, {"scenes"}},
        {"fighters", {"PrimaryWeapon", "SecondaryWeapon"}, {"weapons"}},
        {"fighters", {"AttachedEffect", "DeathSpawnFx"}, {"effect_areas"}},
        {"weapons", {"ProjectileToLaunch"}, {"projectiles"}},
        {"weapons", {"FighterToLaunch"}, {"fighters"}},
        {"effect_areas", {"ShipSpawned"}, {"fighters"}},
        {"passive_abilities", {"Module"}, {"modules"}},
        {"passive_abilities", {"PassiveEffect"}, {"effect_areas"}},
        {"spawn_cycles", {"Fighter"}, {"fighters"}},
        {"levels", {"CenterEffect"}, {"effect_areas"}},
        {"levels", {"TeamBaseFighterModel"}, {"fighters"}},
        {"levels", {"BSBoss"}, {"battleships"}},
        {"campaign", {"Name"}, {"levels"}},
        {"events", {"Level"}, {"levels"}},
        {"turret_appearances", {"RocketFighter"}, {"fighters"}},
        {"zone_progression", {"RewardDataRef"}, {"modules", "artifacts", "battleships"}},
    };
    for (const auto& reference : references) {
        std::set<std::string> names;
        for (const std::string& target : reference.Targets) {
            names.merge(Cells(target, {"Name"}));
        }
        for (const std::string& name : Cells(reference.File, reference.Columns)) {
            EXPECT_TRUE(names.contains(name)) << reference.File << " names " << name;
        }
    }
    EXPECT_THAT(log.Errors, IsEmpty());
}

TEST_F(ShippedTablesTest, EveryTextKeyHasAText) {
    const std::pair<std::string, std::vector<std::string>> keyColumns[] = {
        {"battleships", {"TID", "TID_DESCR"}},
        {"passive_abilities", {"TID", "TID_DESCR"}},
        {"modules", {"TID", "TID_DESCR"}},
        {"levels", {"TextHeader", "Subtitle"}},
        {"campaign", {"TitleTID", "GoalTID"}},
        {"events", {"TID", "TID_Descr"}},
        {"artifacts", {"TID"}},
        {"turret_appearances", {"DefaultNameTID"}},
        {"turret_boosts", {"TID", "TID_Description"}},
    };
    for (const auto& [file, columns] : keyColumns) {
        for (const std::string& key : Cells(file, columns)) {
            EXPECT_NE(tables.GetLocString(key), "") << file << " names " << key;
        }
    }
}

/// A key without a text shows as nothing, so no screen check notices it.
TEST_F(ShippedTablesTest, EveryTextKeyOfTheTemplatesAndTheCodeHasAText) {
    const std::filesystem::path assets = build_paths::kAssets;
    // The first group holds what makes a match no key: the name of a table's column.
    const std::pair<std::filesystem::path, std::regex> places[] = {
        {assets / "templates", std::regex(R"re(()="(TID_\w+)")re")},
        // A key that ends in "_" is the start of one that the code completes.
        {assets.parent_path() / "src", std::regex(R"re((GetValueAs\w+\()?"(TID_\w*[A-Za-z0-9])")re")},
    };
    for (const auto& [folder, key] : places) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            std::ifstream file(entry.path());
            const std::string text(std::istreambuf_iterator<char>(file), {});
            for (std::sregex_iterator found(text.begin(), text.end(), key), end; found != end; ++found) {
                // For templates this group is always empty. In code it is filled by a call such as
                // GetValueAsString("TID_DESCR"), which reads a column, and such a match is
                // skipped.
                if ((*found)[1].length() == 0) {
                    EXPECT_NE(tables.GetLocString((*found)[2].str()), "")
                        << entry.path().lexically_relative(folder) << " names " << (*found)[2];
                }
            }
        }
    }
}

// Each module or ship starts a walk with its own number of levels, since that is the highest it
// can pass on. A module with 10 levels that launches a fighter with 8 fails.
TEST_F(ShippedTablesTest, EveryUpgradeLevelReachesWhatItLaunches) {
    for (const LogicModuleData& module : tables.m_lstModuleData) {
        LevelCheck(module.NumLevels()).Check(&module);
    }
    for (const LogicBattleshipData& ship : tables.m_lstBattleshipData) {
        LevelCheck(ship.NumLevels()).Check(ship.PassiveAbility);
    }
    constexpr int32_t kSiegeShip = 7;
    // This fighter is taken by its place, not through a module, and is checked for ten levels
    // together with everything it launches.
    LevelCheck(10).Check(&tables.m_lstFighterData[kSiegeShip]);
}

/// The lessons, the siege and the screens take these rows by place, so a reordered table breaks them quietly.
TEST_F(ShippedTablesTest, TheRowsTakenByPlaceAreWhatTheirUsersNeed) {
    const auto& fighters = tables.m_lstFighterData;
    EXPECT_EQ(fighters[0].Name, "Wasp");
    EXPECT_GE(fighters[0].NumLevels(), 2);
    EXPECT_GE(fighters[7].NumLevels(), 10);

    const auto& modules = tables.m_lstModuleData;
    const struct {
        int32_t Module;
        int32_t MinCost;
        int32_t MaxCost;
    } launchers[] = {{0, 10, 20}, {3, 20, 20}, {5, 20, 20}, {24, 50, 50}};
    // Modules 0, 3, 5 and 24 are the ones in the fixed bot lists below. Module 0 may cost from 10
    // to 20; the rest have one exact cost.
    for (const auto& [module, minCost, maxCost] : launchers) {
        SCOPED_TRACE(modules[module].Name);
        EXPECT_TRUE(modules[module].FighterToSpawn);
        EXPECT_THAT(modules[module].HydrogenCost, testing::AllOf(testing::Ge(minCost), testing::Le(maxCost)));
    }
    EXPECT_EQ(modules[24].FighterToSpawn, &fighters[14]);
    ASSERT_TRUE(modules[13].EffectArea);
    EXPECT_GT(modules[13].EffectArea->DamagePerTickFP.at(0), 0);

    const auto& campaign = tables.m_lstCampaigns;
    ASSERT_GE(campaign.Count(), 5);
    EXPECT_THAT(campaign[0].FixedBotModules, testing::ElementsAre(5, 24, 0));
    EXPECT_THAT(campaign[1].FixedBotModules, testing::ElementsAre(0, 24, 3));
    for (const int32_t lesson : {0, 1, 2}) {
        // The scripts are numbered from one and the rows from zero, so rows 0, 1 and 2 need
        // scripts 1, 2 and 3.
        EXPECT_EQ(campaign[lesson].BehaviorScript, lesson + 1);
    }
    for (const int32_t lesson : {0, 1}) {
        EXPECT_FALSE(campaign[lesson].Level->TeamBased);
        // Enough hydrogen for module 24, the dearest of the fixed modules, at 50.
        EXPECT_GE(campaign[lesson].Level->MaxHydro, 50);
    }
    const auto underWay = MatchBuilder::CreateLevel(
        {.Level = campaign[1].Level, .Campaign = &campaign[1], .Seed = 1, .Participants = {}});
    for (const auto& [q, r] : {std::pair{0, -1}, {0, 0}}) {
        const LogicSector* sector = underWay->HexGrid.GetSector(q, r);
        ASSERT_TRUE(sector) << q << ", " << r;
        EXPECT_FALSE(sector->SortedNavPoints.empty()) << q << ", " << r;
    }

    EXPECT_TRUE(tables.m_lstBattleshipData[0].IsPlayerShip);
    EXPECT_TRUE(tables.m_lstLevels[1].Name.starts_with("MP_"));
    EXPECT_EQ(tables.m_lstLevels[1].MPMinZone, 1);
    EXPECT_EQ(tables.m_lstBadgeIconData[0].Layer, 0);
    EXPECT_EQ(tables.m_lstBadgeIconData[1].Layer, 1);
    EXPECT_EQ(tables.m_lstBadgeColorData[0].Layer, 0);
    EXPECT_EQ(tables.m_lstBadgeColorData[6].Layer, 1);
}

TEST_F(ShippedTablesTest, NumbersStayInsideWhatTheSimulationCanCompute) {
    for (const LogicBattleshipData& ship : tables.m_lstBattleshipData) {
        SCOPED_TRACE(ship.Name);
        // Widened first, so that the check itself cannot overflow: 2,000,000 times 1,100 gives
        // 2,200,000,000, which is above INT32_MAX (2,147,483,647) and fails.
        EXPECT_LT(int64_t{ship.SlowdownDistanceSq} * ship.MaxForwardSpeed, INT32_MAX);
        EXPECT_GT(ship.HydroUsePct, 0);
        EXPECT_EQ(ship.TurretPos.size(), ship.TurretAnglesFP.size());
        for (const LogicVector2& corner : ship.TriangleBounds) {
            EXPECT_LE(std::abs(corner.y), LogicDataTables::MaxBattleshipHalfLength);
        }
    }
    for (const LogicProjectileData& projectile : tables.m_lstProjectiles) {
        EXPECT_LE(projectile.InitialSpeed, projectile.MaxSpeed) << projectile.Name;
    }
    for (const LogicEffectAreaData& area : tables.m_lstEffectAreas) {
        EXPECT_TRUE(area.UpdateAffectedObjectsPeriodTicks > 0 || area.ShipSpawned) << area.Name << " does nothing";
    }
    for (const LogicLevelData& row : tables.m_lstLevels) {
        const auto level = MatchBuilder::CreateLevelLayout(row, 1, nullptr, 1);
        for (const LogicSector& sector : level->HexGrid.Sectors) {
            // A hexagon's corners lie one edge length from its centre, so this is an upper limit
            // for how far the sector reaches from the origin.
            const int32_t reach = sector.GetCenterPosition(level->HexGrid).GetLength() + row.HexCellEdgeSize;
            // Two points on opposite sides of the map can be twice that far apart. A reach of
            // 10,000 needs a bound above 20,000.
            EXPECT_LT(2 * reach, LogicVector2::kWorldBound) << row.Name;
        }
    }
}

TEST_F(ShippedTablesTest, EveryFileFitsOneMessage) {
    for (const std::string_view name : LogicDataTables::s_csvFilenames) {
        std::ifstream file(tables.GetFilePath(name), std::ios::binary);
        const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        // The limit applies to the compressed size, since a table travels to the client
        // compressed.
        EXPECT_LT(Compression::Compress(bytes).size(), 65000U) << name;
    }
}

TEST_F(ShippedTablesTest, TheInfluenceTrackOpensEveryZoneAndShipInOrder) {
    int32_t influence = 0;
    int32_t zone = 1;
    // The first ship counts as owned from the start, so the track need not award it.
    std::set<const LogicData*> ships{&tables.m_lstBattleshipData[0]};
    for (const LogicZoneProgressionData& step : tables.m_lstZoneProgression) {
        // std::exchange hands back the previous amount and stores this one, so the amounts must
        // rise strictly: 50 after 50 fails. The first step must be above 0.
        EXPECT_GT(step.InfluenceAmount, std::exchange(influence, step.InfluenceAmount));
        EXPECT_LE(step.Reward.RewardType, LogicReward::_RewardType::CZArtifactRegular) << "cannot be shown";
        if (step.Reward.RewardType == LogicReward::_RewardType::ZoneUnlock) {
            // The count starts at zone 1, so the first unlock must name zone 2 and the next zone
            // 3, with none skipped or repeated.
            EXPECT_EQ(step.Reward.RewardAmount, ++zone);
        }
        // Rewards of other kinds go in too; the lookup below asks for ships alone, so they do not
        // disturb it.
        ships.insert(step.Reward.RewardDataRef);
    }
    EXPECT_EQ(zone, tables.m_lstZones.Count());
    for (const LogicBattleshipData& ship : tables.m_lstBattleshipData) {
        // Works both ways: a player ship missing from the track fails, and so does any other ship
        // that the track awards.
        EXPECT_EQ(ships.contains(&ship), ship.IsPlayerShip) << ship.Name;
    }
}

TEST_F(ShippedTablesTest, EveryPreviewShowsItsModuleAtWork) {
    constexpr int64_t kViewer = 1;
    for (const LogicModuleData& module : tables.m_lstModuleData) {
        SCOPED_TRACE(module.Name);
        // The pointer is followed without a check, so every module must name a scene that exists.
        const LogicSceneData& scene = *tables.GetSceneByName(module.Scene);
        for (const auto* spawns : {&scene.FriendlySpawns, &scene.EnemySpawns}) {
            for (const auto& spawn : *spawns) {
                // An entry must bring in a fighter, a ship or the very module being previewed;
                // naming another module alone fails.
                EXPECT_TRUE(spawn.FighterToSpawn || spawn.BattleshipToSpawn || spawn.ModuleToSpawn == &module);
            }
        }

        struct : LogicLevelListener {
            void OnObjectSpawnedDynamically(LogicGameObject& object) override { Seen.insert(object.Data()); }
            std::set<const LogicData*> Seen;
        } listener;
        LogicLevel level(1, listener);
        level.GenerateHexGrid(3, 3, 3, 3500);
        // Both sides are entered before the scene is created in the level.
        for (const int64_t id : {kViewer, int64_t{LogicSceneData::EnemyPlayerId}}) {
            level.ParticipatingPlayerInfos[id].Player.PlayerID = id;
        }
        scene.CreateSceneInLevel(level, kViewer);
        while (level.CurrentTick < scene.EndTick) {
            level.NextTick();
        }
        // A module that launches a fighter is judged by that fighter, any other by its effect
        // area.
        EXPECT_TRUE(module.FighterToSpawn ? listener.Seen.contains(module.FighterToSpawn)
                                          : listener.Seen.contains(module.EffectArea));
    }
    // Warnings count here as well, unlike in the other tests.
    EXPECT_THAT(log.Warnings, IsEmpty());
    EXPECT_THAT(log.Errors, IsEmpty());
}

} // namespace
