/*
 * Fills a portrait from its row, with the colours as flat lists of numbers separated by "!".
 */
#include "Logic/data/meta/LogicPortraitData.h"

#include "Logic/data/csv/CsvRow.h"

void LogicPortraitData::Load(const CsvRow& row) {
    LogicData::Load(row);
    Icon = row.GetValueAsString("Icon");
    Background = row.GetValueAsString("Background");
    Detail = row.GetValueAsString("Detail");
    BackgroundColors = row.GetValueAsIntArray("BackgroundColors");
    DetailColors = row.GetValueAsIntArray("DetailColors");
    Hide = row.GetValueAsBool("Hide");
    // The default cannot be 0, since that is the index of a ship.
    ReqShip = row.GetValueAsInt("ReqShip", -1);
    ReqShipRank = row.GetValueAsInt("ReqShipRank", -1);
}
