#pragma once

#include <cstdint>
#include <vector>

#include "Logic/level/spawning/LogicSpawnCycle.h"
#include "Logic/math/LogicVector2.h"
#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicLevel;
class LogicSpawnerData;

/// A point of the level that waits for its starting tick and then, for its lifetime, releases ownerless fighters
/// around itself. An expired spawner stays in the level and does nothing.
class LogicSpawner {
public:
    /// With `fromLoad`, `LoadFromFB` must follow.
    LogicSpawner(const LogicSpawnerData& data, bool fromLoad, const LogicLevel& lvl);

    void Tick(LogicLevel& lvl);

    bool Initialized() const { return m_initialized; }
    /// Ticks of activity left; 0 until the spawner starts.
    int32_t LifetimeTicks() const { return m_lifetimeTicks; }

    int32_t CalculateChecksum() const;
    void CalculateChecksumDebugInfo(int32_t spawnerIndex, ChecksumDebugger& h) const;
    flatbuffers::Offset<LogicSpawnerSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& builder) const;
    void LoadFromFB(const LogicSpawnerSaveData& sd);

    const LogicSpawnerData* Data;
    std::vector<LogicSpawnCycle> Cycles;
    LogicVector2 spawnPos;

private:
    bool m_initialized = false;
    int32_t m_lifetimeTicks = 0;
};
