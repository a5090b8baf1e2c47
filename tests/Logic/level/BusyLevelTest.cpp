/*
 * Puts a crowded level through hundreds of ticks and checks that its state survives reloads, wild
 * module targets and a recorded replay. SetUp builds the level by hand from the shipped tables:
 * grid and modes first, then the nav points, ships and spawners that fill it. Play is the shared
 * step: it schedules the human's command for the coming tick and only then runs that tick, so two
 * levels on the same tick get the same command and their states can be compared.
 */
#include <map>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/LevelContents.h"
#include "Logic/level/ai/LogicAIHandler.h"
#include "Logic/level/combat/LogicTurret.h"
#include "Logic/level/commands/LogicCommandActivateModule.h"
#include "Logic/level/commands/LogicCommandMoveBattleship.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/math/LogicMath.h"
#include "match_builder/TurretFactory.h"
#include "support/logic/LevelFixture.h"
#include "support/logic/ShippedTables.h"

namespace {

constexpr int64_t kHuman = 1;
constexpr int32_t kMatchTicks = 900;

/// One of every battleship of the game in a close fight, with every kind of turret, the spawners and several modes.
/// One ship belongs to a human who carries every module and uses them in turn; bots play the others.
class BusyLevelTest : public LevelFixture {
protected:
    void SetUp() override {
        const LogicDataTables& tables = LoadShippedTables();
        const LogicLevelData& row = *tables.GetLevelByName("MP_Capture");
        Level = std::make_unique<LogicLevel>(kLevelId, Listener);
        Level->SetLevelDataIndex(row.DataIndex());
        Level->GenerateHexGrid(6, 6, 3, kEdgeSize);
        Level->InitializeHydrogen(200000, 1000, 10);
        Level->InitializeRandom(2024);
        Level->TeamBased = true;
        Level->RespawnBehavior = std::make_unique<LevelBehaviorRespawn>();
        Level->CaptureBehavior = std::make_unique<LevelBehaviorSectorCapture>();

        for (LogicSector& sector : Level->HexGrid.Sectors) {
            if (sector.DistanceFrom(0, 0) <= 1) {
                sector.Capture = LogicSectorCapture{0, 0, 100};
                m_navPoints.push_back(AddNavPoint(sector.GetCenterPosition(Level->HexGrid)).ObjectID);
            }
        }
        for (const LogicBattleshipData& ship : tables.m_lstBattleshipData) {
            AddArmedShip(ship);
        }
        for (const LogicSpawnerData& spawner : tables.m_lstSpawners) {
            Level->Spawners.push_back(std::make_unique<LogicSpawner>(spawner, false, *Level));
        }
    }

    /// Schedules what the human does on the level's next tick. It depends on nothing but that tick.
    void PlayHuman(LogicLevel& level) const {
        const int32_t tick = level.CurrentTick + 1;
        // Seeding from the tick leaves the level's own random numbers alone. Drawing from those
        // would change the level's state and make the command depend on it.
        LogicRandom rng(tick);
        std::shared_ptr<LogicCommand> command;
        // Ticks 1, 101 and 201 step through the nav points in turn, wrapping at the end of the
        // list. These ticks are odd, so they never collide with the multiples of 8 below.
        if (tick % 100 == 1) {
            command = std::make_shared<LogicCommandMoveBattleship>(m_navPoints[tick / 100 % m_navPoints.size()]);
        } else if (tick % 8 == 0) {
            const auto slots = static_cast<int32_t>(LogicDataTables::Instance->m_lstModuleData.size());
            const LogicVector2 target = LogicMath::VectorFromPolarCoords(rng.Next(360), 2000);
            // A module's table index also serves as its slot, because AddArmedShip equips the
            // human in table order. Tick 8 uses slot 1 and tick 16 slot 2.
            command = std::make_shared<LogicCommandActivateModule>(tick / 8 % slots, target);
        } else {
            return;
        }
        command->SetPlayerId(kHuman);
        level.CommandManager.ScheduleCommand(command, tick);
    }

    void Play(LogicLevel& level) const {
        PlayHuman(level);
        level.NextTick();
    }

private:
    void AddArmedShip(const LogicBattleshipData& row) {
        const LogicDataTables& tables = *LogicDataTables::Instance;
        const int32_t index = row.DataIndex();
        // Row 0 goes to the human. Rows 1 and 2 get the owners -2 and -3, so a bot's id stays
        // negative and can't clash with the human's.
        const int64_t owner = index == 0 ? kHuman : -1 - index;
        const LogicVector2 start = LogicMath::VectorFromPolarCoords(index * 50 % 360, 2400);
        LogicBattleship& ship = AddShip(owner, start, index % 2, row.Name);
        Level->RespawnBehavior->InitialPositions[ship.ObjectID] = {start, 0};

        for (const LogicModuleData& module : tables.m_lstModuleData) {
            // Bots share out the table by remainder: module row 8 goes to the bots in ship rows 2,
            // 8 and so on.
            if (owner == kHuman || module.DataIndex() % 6 == index % 6) {
                ship.EquipModule(module, 0);
            }
        }
        for (int32_t slot = 0; slot < std::ssize(row.TurretPos); ++slot) {
            const auto looks = static_cast<int32_t>(tables.m_lstTurretAppearances.size());
            const LogicTurretValues values =
                TurretFactory::Create(tables.m_lstTurretAppearances[(index + slot) % looks], 4);
            ship.Turrets.push_back(std::make_unique<LogicTurret>(values, false, ship, slot));
        }
        if (owner != kHuman) {
            ship.AIHandler = std::make_unique<LogicAIHandler>(ship);
        }
    }

    std::vector<int32_t> m_navPoints;
};

TEST_F(BusyLevelTest, LoadedAtAnyTickItRunsOnLikeTheLevelThatNeverStopped) {
    // A prime, so that the saves fall on every phase of the level's timers.
    constexpr int32_t kTicksBetweenSaves = 53;
    std::unique_ptr<LogicLevel> copy = Reloaded();
    std::map<ObjectKind, int32_t> objectsSaved;

    for (int32_t i = 0; i < kMatchTicks; ++i) {
        Play(*Level);
        Play(*copy);
        // Full states are compared on multiples of 53, but a checksum that differs forces the
        // comparison at once, so a divergence shows on the tick where it arises. A full run of 900
        // ticks has 16 regular saves, the last on tick 848.
        if (Level->CurrentTick % kTicksBetweenSaves == 0 || Level->CalculateChecksum() != copy->CalculateChecksum()) {
            ASSERT_TRUE(SameState(*Level, *copy)) << "after running on";
            copy = Reloaded();
            ASSERT_TRUE(SameState(*Level, *copy)) << "just after loading";
            Level->IterateThroughAllGameObjects([&](const LogicGameObject& object) { ++objectsSaved[object.Kind()]; });
        }
    }

    // The counts add up over the saves. They prove that the field was full when it was saved, as
    // an empty level would pass the comparisons too.
    EXPECT_GT(objectsSaved[ObjectKind::Fighter], 200);
    EXPECT_GT(objectsSaved[ObjectKind::Projectile], 30);
    EXPECT_GT(objectsSaved[ObjectKind::EffectArea], 10);
    EXPECT_THAT(Log.Errors, testing::IsEmpty());
}

TEST_F(BusyLevelTest, NoTargetThatAPlayerCanSendStopsTheMatch) {
    // Finding the sector of a point this far up the y axis wraps around, so that it passes every range check.
    constexpr int32_t kWrapsToTheOrigin = 7443618;
    const auto slots = static_cast<int32_t>(LogicDataTables::Instance->m_lstModuleData.size());
    LogicRandom rng(5);
    for (int32_t tick = 1; tick <= kMatchTicks / 2; ++tick) {
        // The factor can be negative, zero or positive. Even ten times the constant, 74436180,
        // fits in 32 bits, so this product doesn't overflow by itself.
        const LogicVector2 target(0, rng.Next(-9, 10) * kWrapsToTheOrigin);
        const auto command = std::make_shared<LogicCommandActivateModule>(tick % slots, target);
        command->SetPlayerId(kHuman);
        Level->CommandManager.ScheduleCommand(command, tick);
        ASSERT_NO_THROW(Level->NextTick()) << tick;
    }
    // Without this the test would pass even if no command had reached a module.
    EXPECT_GT(Level->GetParticipant(kHuman).TotalHydroUsed, 0);
}

TEST_F(BusyLevelTest, ARecordedReplayReproducesItsMatch) {
    Level->StartRecordingReplay(Level->SaveSnapshot());
    for (int32_t i = 0; i < kMatchTicks; ++i) {
        Play(*Level);
    }
    Level->RecordedReplay->EndTick = Level->CurrentTick;
    BinaryWriter file;
    Level->RecordedReplay->Save(file);

    BinaryReader reader(file.Bytes());
    LogicReplay replay;
    replay.Load(reader);
    LogicLevelListener viewer;
    LogicLevel played(replay.LevelID, viewer);
    played.LoadFromFB(replay.LevelInitialStatus);
    // FAIL returns from the lambda alone, so playback goes on and further refused commands are
    // reported as well.
    played.CommandManager.CommandFailedCallback = [](LogicCommand& command) { FAIL() << command.DumpCommandInfo(); };
    for (const auto& command : replay.Commands) {
        played.CommandManager.ScheduleCommand(command, command->Replay_TickExecutedOn);
    }
    // An ended level stops counting ticks, so without the second condition a match that ends early
    // would loop here for ever.
    while (played.CurrentTick < replay.EndTick && !played.MatchEnded()) {
        played.NextTick();
    }

    EXPECT_GT(replay.Commands.size(), 20u);
    EXPECT_TRUE(SameState(*Level, played));
}

} // namespace
