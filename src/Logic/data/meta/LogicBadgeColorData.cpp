/*
 * Fills a badge colour from its row; an empty cell gives 0, which for Layer means a first colour.
 */
#include "Logic/data/meta/LogicBadgeColorData.h"

#include "Logic/data/csv/CsvRow.h"

void LogicBadgeColorData::Load(const CsvRow& row) {
    LogicData::Load(row);
    ValueR = row.GetValueAsInt("ValueR");
    ValueG = row.GetValueAsInt("ValueG");
    ValueB = row.GetValueAsInt("ValueB");
    Layer = row.GetValueAsInt("Layer");
}
