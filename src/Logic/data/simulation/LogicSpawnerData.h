#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/data/DataTable.h"
#include "Logic/data/LogicData.h"
#include "Logic/math/LogicVector2.h"

class LogicSpawnCycleData;

/// A place on the map that releases fighters for a time, following its spawn cycles.
class LogicSpawnerData : public LogicData {
public:
    std::string Model;
    int32_t InitTick = 0;
    LogicVector2 InitSector;
    int32_t LifetimeTicks = 0;
    int32_t SpawnRadius = 0;
    std::vector<const LogicSpawnCycleData*> Cycles;

    void Load(const CsvRow& row) override;

    /// Resolves the fighters of this spawner's cycles, which are rows of the given table.
    void ResolveReferences(DataTable<LogicSpawnCycleData>& allCycles) const;
};
