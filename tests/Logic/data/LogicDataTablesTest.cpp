/*
 * Loads whole sets of small made-up tables and checks what LogicDataTables builds from them:
 * lookups, references between rows, error messages, reloads, languages and texts. Each test fills
 * a TestTables with rows or raw files, and Load turns them into the tables that
 * LogicDataTables::Instance then points to. That instance and the LogicConfig settings are shared
 * by the tests, so the order of loads within a test matters.
 */
#include <gmock/gmock.h>

#include "Logic/LogicConfig.h"
#include "Logic/data/LogicDataTables.h"
#include "support/logic/FailsWith.h"
#include "support/logic/RecordedLog.h"
#include "support/logic/TestTables.h"

namespace {

using namespace testing;

// Holds the files of one test and undoes its changes to the global settings.
class DataTables : public Test {
protected:
    // The language tests change these statics, and loading itself writes LanguageCode, so a value
    // left behind would alter the tests that run later.
    ~DataTables() override {
        LogicConfig::IsServer = false;
        LogicConfig::LanguageCode = "en";
        LogicConfig::DeviceLocale.clear();
    }

    TestTables files;
};

TEST_F(DataTables, RowsAreFoundByIndexAndByName) {
    const LogicDataTables& tables =
        files.Rows("fighters", {"Wasp", "drone", "DRONE"}).Row("modules", "Mine").Row("battleships", "Ark").Load();
    // Fighter lookup ignores case and the first match wins: rows 1 and 2 both fit "Drone", and row
    // 1 is returned.
    EXPECT_EQ(tables.GetFighterByName("Drone")->DataIndex(), 1);
    EXPECT_EQ(tables.GetFighterByName(""), nullptr);
    // Modules are matched by exact case, unlike fighters and ships.
    EXPECT_EQ(tables.GetModuleByName("mine"), nullptr);
    EXPECT_EQ(&tables.GetShipByIndex(0), tables.GetShipByName("ARK"));
    EXPECT_THROW(tables.GetShipByIndex(-1), std::out_of_range);
    EXPECT_THROW(tables.GetShipByIndex(1), std::out_of_range);
    EXPECT_THAT(tables.m_lstShipRanks, ElementsAre(0, 100, 300));
}

TEST_F(DataTables, RowsMayNameRowsOfTablesThatLoadLater) {
    // The rows refer to each other in a circle: the drone's weapon launches the drone again.
    // References therefore have to be resolved once the rows they point to exist and no longer
    // move.
    const LogicDataTables& tables =
        files.Rows("spawn_cycles", {"Used Fighter=drone", "Unused Fighter=drone"})
            .Row("spawners", "Hive SpawnCycles=Used")
            .Row("effect_areas", "Nest ShipSpawned=drone")
            .Row("levels", "Siege TeamBaseFighterModel=drone SiegeShipModel=ark BSBoss=Nobody CenterEffect=Nest")
            .Row("modules", "Bay FighterToSpawn=drone")
            .Row("weapons", "Tube FighterToLaunch=drone")
            .Row("fighters", "Drone PrimaryWeapon=Tube")
            .Row("battleships", "Ark")
            .Load();
    const LogicFighterData* drone = &tables.m_lstFighterData[0];
    const LogicLevelData& level = tables.m_lstLevels[0];

    EXPECT_EQ(tables.m_lstSpawners[0].Cycles.at(0)->Fighter, drone);
    // A cycle's fighter is looked up only when a spawner uses the cycle, so this one stays null
    // although its fighter exists.
    EXPECT_EQ(tables.GetSpawnCycleByName("Unused")->Fighter, nullptr);
    EXPECT_EQ(tables.m_lstModuleData[0].FighterToSpawn, drone);
    EXPECT_EQ(drone->PrimaryWeapon->FighterToLaunch, drone);
    EXPECT_EQ(level.CenterEffect->ShipSpawned, drone);
    EXPECT_EQ(level.TeamBaseFighterModel, drone);
    EXPECT_EQ(level.SiegeShipModel, &tables.GetShipByIndex(0));
    // An unknown boss name gives null here, whereas an unknown spawn cycle stops the load.
    EXPECT_EQ(level.BSBoss, nullptr);
}

TEST_F(DataTables, ABrokenRowStopsTheLoadAndIsNamed) {
    // Each case holds the table, its row and a piece of the expected message. Lists that belong
    // together must match in length: two stage ends with a single CycleSeconds value are refused.
    // A trailing "_" in a spawn list starts another entry, whose type is then empty and unknown.
    const std::string cases[][3] = {
        {"modules", "Bad CooldownMs=soon", "CooldownMs"},
        {"battleships", "Bad PassiveAbility=0", "No row 0"},
        {"fighters", "Bad RestoreFighterHealthPct=50|0|70", "Invalid data"},
        {"fighters", "Bad RestoreFighterHealthPct=|70", "Invalid data"},
        {"effect_areas", "Bad CustomEffect=disable", "CustomEffect"},
        {"spawners", "Bad", "spawn cycle"},
        {"spawners", "Bad SpawnCycles=Lost", "Lost"},
        {"levels", "Bad CycleSeconds=1 StageEndSecs=9", "AreaSizeAtEndOfStages"},
        {"levels", "Bad CycleSeconds=1 StageEndSecs=9!18 AreaSizeAtEndOfStages=2!1", "CycleSeconds"},
        {"campaign", "Bad", "GoalType"},
        {"campaign", "Bad GoalType=5", "GoalType"},
        {"turret_boosts", "Bad EffectType=0", "IncreaseAmt"},
        {"zone_progression", "Bad RewardType=Gold", "RewardType"},
        {"scenes", "Bad EnemySpawns=BS!Ark!0!0!0!0", "Unknown spawn type BS"},
        {"scenes", "Bad EnemySpawns=bs!Ark!0!0!0!0_", "Unknown spawn type "},
        {"scenes", "Bad EnemySpawns=bs!Ark!0!0!0", "Too few fields"},
        {"scenes", "Bad EnemySpawns=bs!Ark!0!0.5!0!0", "0.5"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { TestTables().Row(each[0], each[1]).Load(); },
                    FailsWith(each[0] + ".csv, row Bad: ", each[2]));
        // A load that throws must not leave half-built tables behind as the instance.
        EXPECT_EQ(LogicDataTables::Instance, nullptr);
    }
}

TEST_F(DataTables, OtherBrokenFilesStopTheLoadToo) {
    const std::string cases[][3] = {
        {"globals", "Name,Value\nTicksPerSecond,10", "row TicksPerTurn"},
        {"ship_ranks", "Influence\n0\nten", "line 3"},
        {"loc_strings_en", "\"A\",\"1\"\nB=2", "line 2"},
        {"loc_strings_en", "\"A\",\"", "line 1"},
        {"loc_strings_en", "\"A\",\"1\"\n\"A\",\"2\"", "line 2"},
    };
    for (const auto& each : cases) {
        const auto reader = TestTables().File(each[0], each[1]).Install();
        EXPECT_THAT(LogicDataTables::Load, FailsWith(each[0] + ".csv, " + each[2]));
        // The reader has to be closed on the error path too.
        EXPECT_FALSE(reader->IsOpen());
    }
    EXPECT_THAT([&] { files.Global("BomberLaunchOffsetV", "").Load(); }, FailsWith("BomberLaunchOffsetV"));
}

TEST_F(DataTables, OneFileIsCheckedOnItsOwnOverTheCurrentTables) {
    // This set alone has the spawn cycle "Used". The sets installed below lack it, so a spawner
    // that names it can pass only if CheckFile resolves references against the loaded tables.
    const LogicDataTables& current = files.Row("spawn_cycles", "Used").Load();
    for (const std::string_view file : LogicDataTables::s_csvFilenames) {
        // File takes the table name without its extension.
        const std::string table(file.substr(0, file.size() - std::string_view(".csv").size()));
        // The first line is titles, or a text; no kind of file takes the second.
        TestTables().File(table, "\"Name\",\"1\"\n,1").Install();
        EXPECT_THAT([&] { LogicDataTables::CheckFile(file); }, FailsWith(std::string(file) + ", line 2"));
        // A check that fails must leave the current tables in place, at the same address.
        EXPECT_EQ(LogicDataTables::Instance, &current);
    }

    TestTables().Row("spawners", "Hive SpawnCycles=Used").Install();
    EXPECT_NO_THROW(LogicDataTables::CheckFile("spawners.csv"));
    TestTables().Row("spawners", "Hive SpawnCycles=Lost").Install();
    EXPECT_THAT([] { LogicDataTables::CheckFile("spawners.csv"); }, FailsWith("spawners.csv, row Hive: ", "Lost"));
    EXPECT_EQ(LogicDataTables::Instance, &current);
}

TEST_F(DataTables, RowsOutliveAReload) {
    // The pointer is kept across the next load on purpose: code that holds a row may go on reading
    // its old values after a reload.
    const LogicFighterData* old = files.Row("fighters", "Drone MaxHealth=10").Load().GetFighterByName("Drone");
    files.Row("fighters", "Drone MaxHealth=20").Load();
    EXPECT_THAT(old->MaxHealth, ElementsAre(10));
    EXPECT_THAT(LogicDataTables::Instance->GetFighterByName("Drone")->MaxHealth, ElementsAre(20));
}

TEST_F(DataTables, AReloadOfTheSameFilesTakesNoMoreMemory) {
    const LogicDataTables* first = &files.Row("fighters", "Drone MaxHealth=10").Load();
    // Since old rows stay valid after a reload, unchanged files must give back the same tables, or
    // each reload would add another copy.
    EXPECT_EQ(&LogicDataTables::Load(), first);
    EXPECT_EQ(LogicDataTables::Instance, first);
}

TEST_F(DataTables, ArtifactsAreFiledByZoneUnderTheFirstKindThatFits) {
    using enum LogicDataTables::ArtifactKind;
    RecordedLog log;
    // The rows are listed in the order in which the kinds are tried. A fits all five and lands
    // under LargeTurret; C is both ShipXP and Large and is filed as ShipXP.
    const LogicDataTables& tables =
        files
            .Rows("artifacts",
                  {"A Zone=16 IsTurret=1 IsLarge=1 IsShipXP=1", "B Zone=16 IsTurret=1",
                   "C Zone=16 IsShipXP=1 IsLarge=1", "D Zone=16 IsLarge=1", "E Zone=16", "Beyond Zone=17", "Unfiled"})
            .Load();
    int32_t index = 0;
    for (const auto kind : {LargeTurret, SmallTurret, ShipXP, Large, Small}) {
        // The list must hold exactly one row, which shows that no artifact is filed under a second
        // kind.
        EXPECT_THAT(tables.GetArtifactsOfZone(16, kind), ElementsAre(&tables.m_lstArtifacts[index++]));
    }
    // Zone 16 is the last one that is filed. A row beyond it does not stop the load but is logged,
    // once in all.
    EXPECT_THAT(tables.GetArtifactsOfZone(17, Small), IsEmpty());
    EXPECT_THAT(tables.GetArtifactsOfZone(0, Small), IsEmpty());
    EXPECT_THAT(log.Errors, ElementsAre("MAX_ZONES overflow"));
}

TEST_F(DataTables, LanguageIsChosenByCodeThenByDeviceThenEnglish) {
    files.Rows("languages", {"Suomi Code=fi ShellLocale=finnish", "Escape Code=x/../fi ShellLocale=escape"})
        .Text("Code", "en")
        .File("loc_strings_fi", R"("Code","fi")");
    // Each case is code, device locale and expected language. Codes are case-sensitive, so "FI" is
    // not found. An unknown "xx" falls back to the device locale, and "martian" then to English. A
    // code with path characters is refused even when a languages row lists it, since it becomes
    // part of a file name.
    const std::string cases[][3] = {{"fi", "english", "fi"}, {"FI", "english", "en"}, {"xx", "finnish", "fi"},
                                    {"xx", "martian", "en"}, {"x/../fi", "", "en"},   {"", "escape", "en"}};
    for (const auto& [code, locale, chosen] : cases) {
        LogicConfig::LanguageCode = code;
        LogicConfig::DeviceLocale = locale;
        EXPECT_EQ(files.Load().GetLocString("Code"), chosen) << code << ", " << locale;
        // The choice is written back to the setting, which is why the loop sets both inputs anew
        // each time.
        EXPECT_EQ(LogicConfig::LanguageCode, chosen);
    }
    LogicConfig::IsServer = true;
    // A server loads no texts, and a missing key reads as an empty string.
    EXPECT_EQ(files.Load().GetLocString("Code"), "");
}

TEST_F(DataTables, TextsAreUnescapedAndFilledInInTurn) {
    const LogicDataTables& tables = files
                                        .File("loc_strings_en", R"(// "Comment","x"
"A key","Say "hi",\nthen go"
"Pair","{0} and {1}, {0}"

"Late","x")")
                                        .Load();
    // Quotes inside a text are kept as they are, and a backslash followed by n becomes a line
    // break.
    EXPECT_EQ(tables.GetLocString("A key"), "Say \"hi\",\nthen go");
    // The blank line ends the file, so the entry after it is not loaded.
    EXPECT_EQ(tables.GetLocString("Late"), "");
    // Inserted text is not searched again for the same placeholder, or this argument would be
    // replaced without end. {1} has no argument and stays.
    EXPECT_EQ(tables.GetLocString("Pair", {"{0}"}), "{0} and {1}, {0}");
    // Placeholders are filled one number after another: {0} first gives "<{1}> and {1}, <{1}>",
    // then {1} is replaced everywhere, also inside the inserted text.
    EXPECT_EQ(tables.GetLocString("Pair", {"<{1}>", "b"}), "<b> and b, <b>");
}

TEST_F(DataTables, GlobalsPriceTravelAndCredits) {
    const LogicGlobals& globals =
        files.Global("HydrogenCostPer10000Units", 300).Global("CreditsPerCrystal", 100).Load().Globals;
    // 5000 * 300 / 10000 = 150; the second argument is a percentage, so 50 halves it.
    EXPECT_EQ(globals.GetHydrogenCostToTravelDistance(5000, 100), 150);
    EXPECT_EQ(globals.GetHydrogenCostToTravelDistance(5000, 50), 75);
    // The price is rounded up: 1001 credits at 100 per crystal cost 11. Negative amounts cost
    // nothing.
    EXPECT_EQ(globals.GetNumPremiumCurrencyForCredits(1001), 11);
    EXPECT_EQ(globals.GetNumPremiumCurrencyForCredits(-5), 0);
}

} // namespace
