/*
 * Reads a spawn cycle in two steps: Load keeps only the fighter's name, and Fighter stays null
 * until ResolveReferences looks it up.
 */
#include "Logic/data/simulation/LogicSpawnCycleData.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvRow.h"

void LogicSpawnCycleData::Load(const CsvRow& row) {
    LogicData::Load(row);
    sFighter = row.GetValueAsString("Fighter");
    CycleEndTicks = row.GetMsValuesAsTicksArray("CycleEndMs");
    SpawnPeriodTicks = row.GetMsValuesAsTicksArray("SpawnPeriodMs");
}

void LogicSpawnCycleData::ResolveReferences() {
    Fighter = LogicDataTables::Instance->GetFighterByName(sFighter);
}
