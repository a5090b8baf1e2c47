/*
 * Runs one spawner in a level and checks on which ticks and at which places its fighters appear.
 * StartWithSpawner writes the cycle and spawner rows, starts the level and adds the spawner by
 * hand; SpawnTicksUpTo then notes the tick of each spawn. Periods count down in ticks of 100 ms,
 * and a spawn comes at the end of a period.
 */
#include <gmock/gmock.h>

#include "Logic/level/objects/LogicFighter.h"
#include "Logic/level/spawning/LogicSpawner.h"
#include "support/logic/LevelFixture.h"

using testing::ElementsAre;

namespace {

class LogicSpawnerTest : public LevelFixture {
protected:
    LogicSpawner& StartWithSpawner(std::string_view spawnerCells, std::string_view cycleCells) {
        Tables.Row("spawn_cycles", fmt::format("Wave Fighter=Buoy {}", cycleCells))
            .Row("spawners", fmt::format("Rift InitSector=1!0 SpawnCycles=Wave {}", spawnerCells));
        Start();
        const LogicSpawnerData& data = LogicDataTables::Instance->m_lstSpawners[0];
        return *Level->Spawners.emplace_back(std::make_unique<LogicSpawner>(data, false, *Level));
    }

    std::vector<int32_t> SpawnTicksUpTo(int32_t lastTick) {
        std::vector<int32_t> ticks;
        while (Level->CurrentTick < lastTick) {
            Tick();
            // Only the newly added entries get the current tick; earlier ones keep theirs.
            ticks.resize(Listener.Spawned.size(), Level->CurrentTick);
        }
        return ticks;
    }
};

TEST_F(LogicSpawnerTest, RunsFromItsStartingTickForItsLifetime) {
    const LogicSpawner& spawner = StartWithSpawner("InitMs=1000 LifetimeMs=500", "SpawnPeriodMs=200");
    // Active from tick 10: ticks 10 and 11 make the first period, 12 and 13 the second. The third
    // would end on tick 15, after the lifetime of 5 ticks.
    EXPECT_THAT(SpawnTicksUpTo(30), ElementsAre(11, 13));
    EXPECT_THAT(Listener.Events, ElementsAre("OnSpawnerActivated Rift"));
    EXPECT_EQ(spawner.CalculateChecksum(), 0 + 1 + 4500 * 5 + 2598 * 7 + 0 + 1);

    const LogicFighter& fighter = *Level->GetFighterByObjectId(0);
    EXPECT_EQ(fighter.GetPosition(), CenterOf(1, 0));
    EXPECT_EQ(fighter.OwnerPlayerId, 0);
    EXPECT_EQ(fighter.TeamID, 1);
    // Without a spawn radius no random number is drawn.
    EXPECT_EQ(Level->RandomSeed(), 0);
}

TEST_F(LogicSpawnerTest, ANewPhaseTakesOverWhenTheRunningCountdownEnds) {
    StartWithSpawner("LifetimeMs=9000", "SpawnPeriodMs=400!100 CycleEndMs=600!900");
    // The first phase ends at tick 6, but its countdown runs on to tick 8; the period of one tick
    // applies after that.
    EXPECT_THAT(SpawnTicksUpTo(11), ElementsAre(4, 8, 9, 10, 11));
}

TEST_F(LogicSpawnerTest, DrawsTheDistanceAndThenTheHeading) {
    StartWithSpawner("LifetimeMs=9000 SpawnRadius=1000", "SpawnPeriodMs=100");
    Level->InitializeRandom(5488);
    Tick();
    // Seed 5489 gives 0.8147 and 0.1355 of the range: 814 units at 48 degrees.
    EXPECT_EQ(Level->GetFighterByObjectId(0)->GetPosition(), CenterOf(1, 0) + LogicVector2(-603, 543));
    // Both draws together move the seed on by one.
    EXPECT_EQ(Level->RandomSeed(), 5489);
}

TEST_F(LogicSpawnerTest, RunsOnAlikeAfterAReloadAndRefusesAnUnknownPhase) {
    LogicSpawner& spawner =
        StartWithSpawner("InitMs=300 LifetimeMs=2000 SpawnRadius=900", "SpawnPeriodMs=400!300 CycleEndMs=1000");
    // The 28 ticks take the reloads across the start, the change of phase and the end of the
    // lifetime.
    for (int32_t i = 0; i < 4; ++i) {
        ExpectSameAfterReload(7);
    }
    // The two periods make phases 0 and 1, so 2 is the first unknown one.
    spawner.Cycles[0].cycle = 2;
    EXPECT_THROW(Reloaded(), std::out_of_range);
}

TEST_F(LogicSpawnerTest, FailsOutsideTheMap) {
    EXPECT_THROW(StartWithSpawner("InitSector=9!9", "SpawnPeriodMs=100"), std::out_of_range);
}

} // namespace
