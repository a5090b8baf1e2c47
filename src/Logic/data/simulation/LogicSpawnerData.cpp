/*
 * Loads spawners and links them by name to their spawn cycles, which therefore have to be in the
 * tables first. The fighters of those cycles are filled in by a separate, later call to
 * ResolveReferences.
 */
#include "Logic/data/simulation/LogicSpawnerData.h"

#include "Logic/data/DataError.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvRow.h"

namespace {

std::vector<const LogicSpawnCycleData*> FindCycles(const std::vector<std::string>& names) {
    if (names.empty()) {
        throw DataError("A spawner needs at least one spawn cycle");
    }
    std::vector<const LogicSpawnCycleData*> cycles;
    for (const std::string& name : names) {
        const LogicSpawnCycleData* cycle = LogicDataTables::Instance->GetSpawnCycleByName(name);
        // Stopping here keeps null out of Cycles, which ResolveReferences relies on when it
        // dereferences the entries.
        if (!cycle) {
            throw DataError("Unknown spawn cycle " + name);
        }
        cycles.push_back(cycle);
    }
    return cycles;
}

} // namespace

void LogicSpawnerData::Load(const CsvRow& row) {
    LogicData::Load(row);
    Model = row.GetValueAsString("Model");
    InitTick = row.GetMsValueAsTicks("InitMs");
    InitSector = row.GetValueAsVector("InitSector");
    LifetimeTicks = row.GetMsValueAsTicks("LifetimeMs");
    SpawnRadius = row.GetValueAsInt("SpawnRadius");
    Cycles = FindCycles(row.GetValueAsStringArray("SpawnCycles"));
}

void LogicSpawnerData::ResolveReferences(DataTable<LogicSpawnCycleData>& allCycles) const {
    for (const LogicSpawnCycleData* cycle : Cycles) {
        // Cycles holds pointers to const, so the row is reached again by its index in the mutable
        // table. A cycle that two spawners share is simply looked up twice.
        allCycles.Rows()[cycle->DataIndex()].ResolveReferences();
    }
}
