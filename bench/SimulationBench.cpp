#include <array>
#include <memory>

#include <benchmark/benchmark.h>

#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicRandom.h"
#include "Logic/math/LogicTime.h"
#include "match_builder/MatchBuilder.h"
#include "match_builder/StressTest.h"
#include "support/logic/BotMatch.h"
#include "support/logic/ShippedTables.h"

// In each of these, one iteration is one tick.
namespace {

std::shared_ptr<LogicLevel> CreateSandbox() {
    return MatchBuilder::CreateLevelLayout(LogicDataTables::Instance->m_lstLevels[0], 1, nullptr, 1);
}

/// Six bots of the last zone, which have every ship and module, through one whole match after another.
void BotMatch(benchmark::State& state) {
    const int32_t zone = LoadShippedTables().m_lstZones.Count();
    std::shared_ptr<LogicLevel> level;
    int32_t seed = 0;
    for (auto _ : state) {
        if (!level || level->MatchEnded()) {
            state.PauseTiming();
            level = CreateBotMatch("MP_Collapse", ++seed, zone);
            state.ResumeTiming();
        }
        level->NextTick();
    }
    const double secondsPlayed = static_cast<double>(state.iterations()) / LogicTime::TicksPerSecond;
    state.counters["game_seconds"] = benchmark::Counter(secondsPlayed, benchmark::Counter::kIsRate);
}

/// The pile is made anew each second, because once it has pushed itself apart it costs next to nothing.
void PileUp(benchmark::State& state) {
    const LogicFighterData& wasp = LoadShippedTables().m_lstFighterData[0];
    std::shared_ptr<LogicLevel> level;
    for (auto _ : state) {
        if (!level || level->CurrentTick == LogicTime::TicksPerSecond) {
            state.PauseTiming();
            level = CreateSandbox();
            for (int64_t i = 0; i < state.range(0); ++i) {
                level->SpawnFighter(wasp, {1000, 0}, 0, 1, LogicGameObject::kNoTeam, 0, -1, 0);
            }
            state.ResumeTiming();
        }
        level->NextTick();
    }
}

void Reinforce(LogicLevel& level, int64_t fighters, LogicRandom& rng) {
    std::array<int64_t, 2> alive{};
    level.IterateThroughAllFighters([&](const LogicFighter& fighter) { ++alive.at(fighter.TeamID); });
    for (const int32_t side : {0, 1}) {
        for (int64_t count = alive[side]; count < fighters / 2; ++count) {
            StressTest::AddFighter(level, side, side + 1, rng);
        }
    }
}

/// Losses are made good before every tick. Timing starts once the fleets have met.
void Fleet(benchmark::State& state) {
    constexpr int32_t kApproachSeconds = 15;
    LoadShippedTables();
    const std::shared_ptr<LogicLevel> level = CreateSandbox();
    LogicRandom rng(1);
    while (level->CurrentTick < kApproachSeconds * LogicTime::TicksPerSecond) {
        Reinforce(*level, state.range(0), rng);
        level->NextTick();
    }
    for (auto _ : state) {
        state.PauseTiming();
        Reinforce(*level, state.range(0), rng);
        state.ResumeTiming();
        level->NextTick();
    }
}

} // namespace

// Fixed counts, so that every run measures the same ticks.
BENCHMARK(BotMatch)->Unit(benchmark::kMicrosecond)->Iterations(80000);
BENCHMARK(PileUp)->Arg(250)->Unit(benchmark::kMillisecond)->Iterations(400);
BENCHMARK(Fleet)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(600);
