/*
 * Reads what all rows share; the index is set separately.
 */
#include "Logic/data/LogicData.h"

#include "Logic/data/csv/CsvRow.h"

void LogicData::Load(const CsvRow& row) {
    Name = row.GetName();
    m_levels = row.NumLevels();
}
