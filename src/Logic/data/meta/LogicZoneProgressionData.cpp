/*
 * Reads a step's influence amount, and has LogicReward build the reward from the same row.
 */
#include "Logic/data/meta/LogicZoneProgressionData.h"

#include "Logic/data/csv/CsvRow.h"

void LogicZoneProgressionData::Load(const CsvRow& row) {
    LogicData::Load(row);
    InfluenceAmount = row.GetValueAsInt("InfluenceAmount");
    Reward = LogicReward::CreateFromCsvRow(row);
}
