/*
 * Takes just the name from the first cell, without calling the base class's Load.
 */
#include "Logic/data/meta/LogicRegionData.h"

#include "Logic/data/csv/CsvRow.h"

void LogicRegionData::Load(const CsvRow& row) {
    Name = row.GetName();
}
