/*
 * Fills an event from its row; the level is found by the name in the Level column, not by the
 * event's own name.
 */
#include "Logic/data/meta/LogicEventData.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvRow.h"

void LogicEventData::Load(const CsvRow& row) {
    LogicData::Load(row);
    const LogicDataTables& tables = *LogicDataTables::Instance;

    TID = row.GetValueAsString("TID");
    TID_Descr = row.GetValueAsString("TID_Descr");
    Level = tables.GetLevelByName(row.GetValueAsString("Level"));
}
