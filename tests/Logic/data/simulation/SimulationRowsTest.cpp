/*
 * Checks the values that simulation rows derive while loading, such as ticks, fixed-point amounts,
 * per-level lists and references. In the row texts "|" separates levels and "!" separates the
 * entries of one cell. A tick is 100 ms unless a test sets TicksPerSecond, and divisions drop the
 * remainder, so the inputs are chosen to show the rounding.
 */
#include <gmock/gmock.h>

#include "Logic/level/map/LogicSector.h"
#include "support/logic/TestTables.h"

namespace {

using namespace testing;

TEST(SimulationRows, Battleship) {
    const auto& tables =
        TestTables()
            .Rows("passive_abilities", {"First", "Second"})
            .Row("battleships",
                 "Ark PassiveAbility=1 SlowdownDistance=300 MaxHealth=10||30 CustomTurretDPS=||7 TurretPos=1!2")
            .Row("battleships", "Boss CustomTurretDPS=5|")
            .Load();
    const LogicBattleshipData& ark = tables.GetShipByIndex(0);
    // A passive ability is given by index from 0, so 1 is the second row.
    EXPECT_EQ(ark.PassiveAbility->Name, "Second");
    EXPECT_EQ(ark.SlowdownDistanceSq, 90000);
    EXPECT_EQ(ark.NumLevels(), 3);
    // An empty level of MaxHealth reads as 0, but CustomTurretDPS stays empty when its first level
    // is empty, even though the third says 7. Boss has a first level, so its empty second one
    // becomes 0.
    EXPECT_THAT(ark.MaxHealth, ElementsAre(10, 0, 30));
    EXPECT_THAT(ark.CustomTurretDPS, IsEmpty());
    EXPECT_EQ(ark.GetTurretPos(0), LogicVector2(1, 2));
    // A turret without a position sits at zero instead of failing.
    EXPECT_EQ(ark.GetTurretPos(1), LogicVector2::Zero);

    EXPECT_EQ(tables.GetShipByIndex(1).PassiveAbility, nullptr);
    EXPECT_THAT(tables.GetShipByIndex(1).CustomTurretDPS, ElementsAre(5, 0));
}

TEST(SimulationRows, Fighter) {
    const auto& fighters =
        TestTables()
            .Rows(
                "fighters",
                {"Dart RestoreFighterHealthPct=50|60 StartReducingRotateSpeedAngle=15 DartSpeedStagesMs=250!999999999",
                 "Tower MoveScript=3 MaxHealth=1|2"})
            .Load()
            .m_lstFighterData;
    EXPECT_THAT(fighters[0].RestoreFighterHealthPct, ElementsAre(50, 60));
    // Fixed-point values are in thousandths, so 15 becomes 15000.
    EXPECT_EQ(fighters[0].StartReducingRotateSpeedAngleFP, 15000);
    // 999999999 is divided like any other number here: 999999999 / 100 = 9999999.
    EXPECT_THAT(fighters[0].DartSpeedStagesTicks, ElementsAre(2, 9999999)) << "no \"never\" in this column";
    EXPECT_THAT(fighters[1].RestoreFighterHealthPct, IsEmpty());
    EXPECT_TRUE(fighters[1].IsStructure());
}

TEST(SimulationRows, BeamDealsTheDamageOfTheLastStageReached) {
    const auto& weapons =
        TestTables()
            .Rows("weapons", {"Beam DPSOverChargeStage=55!100!400 ChargeStageMs=200!1000!2000", "Gun ChargeStageMs=0"})
            .Load()
            .m_lstWeaponDatas;
    // Each case is ticks charged, stage reached and damage. The stages begin at ticks 2, 10 and
    // 20, and a tick deals a tenth of the damage per second: 55 gives 5, 100 gives 10 and 400
    // gives 40. Before tick 2 the stage is -1 and nothing is dealt.
    const int32_t cases[][3] = {{1, -1, 0}, {2, 0, 5}, {19, 1, 10}, {20, 2, 40}};
    int32_t mode = 0;
    for (const auto& [ticks, stage, damage] : cases) {
        EXPECT_EQ(weapons[0].GetDamage(ticks, mode), damage);
        EXPECT_EQ(mode, stage);
    }
    EXPECT_EQ(weapons[1].GetDamage(20, mode), 0);
    // The stage is written on each call, so the 2 left by the loop is overwritten.
    EXPECT_EQ(mode, -1);
    EXPECT_EQ(weapons[1].NumToLaunch, 1);
}

TEST(SimulationRows, Projectile) {
    const auto& shot =
        TestTables().Row("projectiles", "Shot InitialSpeed=70 SpeedIncrPerSecond=25").Load().m_lstProjectiles[0];
    // With no maximum given, the initial speed is the maximum. The gain of 25 per second is 2 per
    // tick.
    EXPECT_EQ(shot.MaxSpeed, 70);
    EXPECT_EQ(shot.SpeedIncrPerTick, 2);
}

TEST(SimulationRows, Module) {
    const auto& modules = TestTables()
                              .Row("fighters", "Tower MoveScript=3")
                              .Rows("modules", {"Near SectorRange=1 FighterToSpawn=Tower FighterSpawnMs=500",
                                                "Anywhere FighterSpawnMs=500"})
                              .Load()
                              .m_lstModuleData;
    // Sectors lie on a hexagonal grid: (1, -1) touches (0, 0), while (1, 1) is two steps away and
    // so out of a range of 1.
    const LogicSector home(0, 0);
    const LogicSector next(1, -1);
    const LogicSector beyond(1, 1);
    EXPECT_TRUE(modules[0].RangeCheck(&home, &next));
    EXPECT_FALSE(modules[0].RangeCheck(&home, &beyond));
    EXPECT_FALSE(modules[0].RangeCheck(&home, nullptr));
    // Without a SectorRange the sectors are not consulted, so null is accepted; with one, a null
    // target is out of range.
    EXPECT_TRUE(modules[1].RangeCheck(nullptr, nullptr));

    EXPECT_TRUE(modules[0].LaunchesStructure());
    EXPECT_EQ(modules[0].FighterSpawnTicks, 5);
    EXPECT_FALSE(modules[1].LaunchesStructure());
    // The spawn time counts only for a module that has a fighter to spawn, so the same 500 ms give
    // 5 ticks above and 0 here.
    EXPECT_EQ(modules[1].FighterSpawnTicks, 0);
}

TEST(SimulationRows, EffectArea) {
    const auto& areas = TestTables()
                            .Row("effect_areas",
                                 "Dome CustomEffect=AreaShield LifetimeMs=2000||3000 CustomEffectStrength=400|800| "
                                 "DamagePerSecOrOneOff=50||-5 UpdateAffectedObjectsPeriodMs=30 InitializeTimeMs=700")
                            .Row("effect_areas",
                                 "Blast CustomEffect=1 DamagePerSecOrOneOff=50 InitializeTimeMinMs=500 "
                                 "InitializeTimePer1kDistanceMs=200")
                            .Load()
                            .m_lstEffectAreas;
    const LogicEffectAreaData& dome = areas[0];
    // An empty lifetime level takes the first level's value, not zero, while an empty damage level
    // is 0.
    EXPECT_THAT(dome.LifetimeTicks, ElementsAre(20, 20, 30));
    EXPECT_THAT(dome.DamagePerTickFP, ElementsAre(5000, 0, -500));
    // Lifetime in thousandths of a tick, times 100, divided by strength: 20000 * 100 / 400 = 5000
    // and 20000 * 100 / 800 = 2500. The empty third strength falls back to the first level, not
    // the one before: 30000 * 100 / 400 = 7500.
    EXPECT_THAT(dome.AreaShieldLifetimeReductionFPPer100Damage, ElementsAre(5000, 2500, 7500));
    // 30 ms would round to 0 ticks, so a period that is set is raised to 1. One that is not set
    // stays 0, as for the blast.
    EXPECT_EQ(dome.UpdateAffectedObjectsPeriodTicks, 1);
    EXPECT_EQ(dome.GetInitializeTimeInTicks(9000), 7);

    const LogicEffectAreaData& blast = areas[1];
    EXPECT_EQ(blast.CustomEffectType, LogicEffectAreaData::CustomEffect::Disable);
    // The blast has no lifetime, and its damage is not divided over ticks: 50 * 1000.
    EXPECT_THAT(blast.DamagePerTickFP, ElementsAre(50000));
    EXPECT_THAT(blast.AreaShieldLifetimeReductionFPPer100Damage, IsEmpty());
    EXPECT_EQ(blast.UpdateAffectedObjectsPeriodTicks, 0);
    // The time grows with distance but has a minimum: 1000 units need 200 ms and get 500, while
    // 9000 units need 1800 ms, or 18 ticks.
    EXPECT_EQ(blast.GetInitializeTimeInTicks(1000), 5);
    EXPECT_EQ(blast.GetInitializeTimeInTicks(9000), 18);
}

TEST(SimulationRows, PassiveListsExistOnlyIfTheirFirstLevelSaysSo) {
    const auto& passive =
        TestTables()
            .Row("passive_abilities",
                 "Shield ShieldMaxHP=90| ShieldRegenPerSec=3|4 TeleportDelayMs=99|500 ResurrectHealPointsPct=-1|unread")
            .Load()
            .m_lstPassiveAbilities[0];
    EXPECT_THAT(passive.ShieldMaxHP, ElementsAre(90, 0));
    // 3 per second is 3000 thousandths over 10 ticks, or 300 a tick.
    EXPECT_THAT(passive.ShieldRegenPerTickFP, ElementsAre(300, 400));
    EXPECT_THAT(passive.DamageReductPctWhenMoving, ElementsAre(0, 0));
    // The test is made after conversion: 99 ms is 0 ticks, so the list stays empty although the
    // second level has 5.
    EXPECT_THAT(passive.TeleportDelayTicks, IsEmpty());
    // A first level of -1 switches the list off before the second is parsed, or "unread" would
    // stop the load.
    EXPECT_THAT(passive.ResurrectHealPointsPct, IsEmpty());
}

TEST(SimulationRows, Level) {
    const auto& levels = TestTables()
                             .Row("levels",
                                  "Arena StartingAreaSize=10000 CycleSeconds=10!7!0 StageEndSecs=30!60!90 "
                                  "AreaSizeAtEndOfStages=6000!1000!0 AllowedSectors=1!2!3!0")
                             .Row("levels", "Plain InitialHydro=4 StageEndSecs=30")
                             .Load()
                             .m_lstLevels;
    EXPECT_THAT(levels[0].CycleTicks, ElementsAre(100, 70, 0));
    EXPECT_THAT(levels[0].StageEndTicks, ElementsAre(300, 600, 900));
    // The area lost in a stage is shared among its whole cycles: (10000 - 6000) / 3 = 1333, then
    // 300 / 70 = 4 cycles and 5000 / 4 = 1250. A cycle of 0 gives 0 rather than a division by
    // zero.
    EXPECT_THAT(levels[0].CollapseReductionPerCycle, ElementsAre(1333, 1250, 0));
    // Pairs are packed as second * 256 + first: (1, 2) is 513 and (3, 0) is 3.
    EXPECT_THAT(levels[0].AllowedSectors, Optional(ElementsAre(3, 513)));

    // Stage ends without CycleSeconds are dropped.
    EXPECT_THAT(levels[1].StageEndTicks, IsEmpty());
    EXPECT_EQ(levels[1].AllowedSectors, std::nullopt);
    EXPECT_EQ(levels[1].InitialHydroBots, 4);
    EXPECT_EQ(levels[1].IntroCamAnimTimeTicks, 100);
    EXPECT_THAT(levels[1].IntroCamZoomsLS, ElementsAre(50, 42));
}

TEST(SimulationRows, SceneSpawnsNameRowsInAnyCase) {
    const auto& tables =
        TestTables()
            .Global("TicksPerSecond", 20)
            .Row("battleships", "Ark")
            .Row("fighters", "Drone")
            .Row("modules", "Mine")
            .Row("scenes",
                 "Demo FriendlySpawns=bs!ARK!5!-2000!90!0_f!drone!0!0!0!1499!extra_m!mine!0!0!0!0_f!Nobody!0!0!0!0")
            .Load();
    const LogicSceneData& scene = *tables.GetSceneByName("demo");
    const LogicVector2 zero;
    // Entries are split at "_". At 20 ticks per second 1499 ms are 29 ticks, and a seventh field
    // is ignored. An unknown name keeps its entry, with all three references null.
    EXPECT_THAT(scene.FriendlySpawns,
                ElementsAre(FieldsAre(nullptr, &tables.GetShipByIndex(0), nullptr, LogicVector2(5, -2000), 90, 0),
                            FieldsAre(&tables.m_lstFighterData[0], nullptr, nullptr, zero, 0, 29),
                            FieldsAre(nullptr, nullptr, &tables.m_lstModuleData[0], zero, 0, 0),
                            FieldsAre(nullptr, nullptr, nullptr, zero, 0, 0)));
    EXPECT_THAT(scene.EnemySpawns, IsEmpty());
}

} // namespace
