/*
 * Counts down to each fighter and then reloads the counter from the period of the current phase.
 * The phase moves before the countdown, so a release on the tick of a change already reloads the
 * new period, while a countdown still running ends at the old one. The phase and the counter make
 * up the checksum and, with the row's index, the save record.
 */
#include "Logic/level/spawning/LogicSpawnCycle.h"

#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {
constexpr int64_t kNobody = 0;
constexpr int32_t kSpawnedTeam = 1;
/// One short of the full circle, as on the server.
constexpr int32_t kNumHeadings = 359;

LogicVector2 DrawOffset(LogicRandom random, int32_t radius) {
    // Distance first, then heading: swapping the two draws would give other positions from the
    // same random state.
    const int32_t distance = random.Next(radius);
    const int32_t heading = random.Next(kNumHeadings);
    LogicVector2 offset = LogicVector2::CreateUnitVectorFromGameHeadingAngle(heading * LogicMath::kOneFP);
    offset.MultiplyByScalarFP(distance);
    return offset;
}
} // namespace

LogicSpawnCycle::LogicSpawnCycle(const LogicSpawnCycleData& data)
    : spawnTicks(data.SpawnPeriodTicks.at(0)), Data(&data) {}

void LogicSpawnCycle::Tick(LogicLevel& lvl, LogicVector2 spawnPos, int32_t spawnRadius) {
    // The last phase needs no end tick. With periods {100, 40} and an end tick of 300, phase 1
    // begins at tick 300 and stays.
    if (cycle < std::ssize(Data->SpawnPeriodTicks) - 1 && lvl.CurrentTick >= Data->CycleEndTicks.at(cycle)) {
        ++cycle;
    }
    if (--spawnTicks > 0) {
        return;
    }
    if (!Data->Fighter) {
        throw std::logic_error("Spawn cycle " + Data->Name + " names no fighter");
    }
    SpawnFighter(*Data->Fighter, spawnPos, lvl, spawnRadius);
    spawnTicks = Data->SpawnPeriodTicks.at(cycle);
}

void LogicSpawnCycle::SpawnFighter(const LogicFighterData& fd, LogicVector2 pos, LogicLevel& lvl, int32_t radius) {
    if (radius > 0) {
        pos += DrawOffset(lvl.CreateNewRandom(), radius);
    }
    lvl.SpawnFighter(fd, pos, 0, kNobody, kSpawnedTeam, 0, LogicGameObject::kNoObjectId, 0);
}

void LogicSpawnCycle::CalculateChecksum(int32_t& h) const {
    h += cycle + spawnTicks;
}

void LogicSpawnCycle::CalculateChecksumDebugInfo(int32_t spawnerIndex, int32_t cycleIdx, ChecksumDebugger& h) const {
    h.addParams(fmt::format("SPAWNER_{}_{}_", spawnerIndex, cycleIdx), {{"cycle", cycle}, {"sticks", spawnTicks}});
}

flatbuffers::Offset<LogicSpawnerCycleSaveData> LogicSpawnCycle::SaveToFB(
    flatbuffers::FlatBufferBuilder& builder) const {
    return CreateLogicSpawnerCycleSaveData(builder, Data->DataIndex(), cycle, spawnTicks);
}

void LogicSpawnCycle::LoadFromFB(const LogicSpawnerCycleSaveData& sd) {
    Data = &LogicDataTables::Instance->m_lstSpawnCycles[sd.DataIdx()];
    cycle = sd.Cycle();
    // Tick indexes the periods with this value, so it is held against the row assigned above.
    if (cycle < 0 || cycle >= std::ssize(Data->SpawnPeriodTicks)) {
        throw SaveRecordError("Save record has a phase that its spawn cycle lacks");
    }
    spawnTicks = sd.SpawnTicks();
}
