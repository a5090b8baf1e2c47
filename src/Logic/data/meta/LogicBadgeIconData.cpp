/*
 * Fills a badge picture from its row; an empty Layer gives 0, a symbol.
 */
#include "Logic/data/meta/LogicBadgeIconData.h"

#include "Logic/data/csv/CsvRow.h"

void LogicBadgeIconData::Load(const CsvRow& row) {
    LogicData::Load(row);
    IconFile = row.GetValueAsString("IconFile");
    OutlineFile = row.GetValueAsString("OutlineFile");
    Layer = row.GetValueAsInt("Layer");
}
