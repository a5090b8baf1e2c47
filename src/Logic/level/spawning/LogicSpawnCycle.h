#pragma once

#include <cstdint>

#include "Logic/math/LogicVector2.h"
#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicFighterData;
class LogicLevel;
class LogicSpawnCycleData;

/// One stream of fighters out of a spawner. It releases a fighter every period, and the period changes as the level
/// passes the end ticks of the cycle's phases.
class LogicSpawnCycle {
public:
    explicit LogicSpawnCycle(const LogicSpawnCycleData& data);

    void Tick(LogicLevel& lvl, LogicVector2 spawnPos, int32_t spawnRadius);
    /// Releases one ownerless fighter at a random point less than `radius` from `pos`.
    static void SpawnFighter(const LogicFighterData& fd, LogicVector2 pos, LogicLevel& lvl, int32_t radius);

    void CalculateChecksum(int32_t& h) const;
    void CalculateChecksumDebugInfo(int32_t spawnerIndex, int32_t cycleIdx, ChecksumDebugger& h) const;
    flatbuffers::Offset<LogicSpawnerCycleSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& builder) const;
    void LoadFromFB(const LogicSpawnerCycleSaveData& sd);

    /// The current phase, as an index into the row's periods.
    int32_t cycle = 0;
    /// Ticks until the next fighter.
    int32_t spawnTicks;
    const LogicSpawnCycleData* Data;
};
