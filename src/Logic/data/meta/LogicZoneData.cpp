/*
 * Copies one CSV row into a zone's fields after the base class has read it. XPByResult becomes a
 * list, the other columns give one value each, and no other table is looked up.
 */
#include "Logic/data/meta/LogicZoneData.h"

#include "Logic/data/csv/CsvRow.h"

void LogicZoneData::Load(const CsvRow& row) {
    LogicData::Load(row);
    ShipyardBackground_Portrait = row.GetValueAsString("ShipyardBackground");
    ShipyardBackground_Landscape = row.GetValueAsString("ShipyardBackgroundP");
    LevelBackground = row.GetValueAsString("LevelBackground");
    Icon = row.GetValueAsString("Icon");
    XPByResult = row.GetValueAsIntArray("XPByResult");
    MaxPosForFullRP = row.GetValueAsInt("MaxPosForFullRP");
    AllowOnlySameShips = row.GetValueAsBool("AllowOnlySameShips");
}
