/*
 * Fills a crate's data from the cells of its row's first level, after the base class has read its
 * own part.
 */
#include "Logic/data/meta/LogicArtifactData.h"

#include "Logic/data/csv/CsvRow.h"

void LogicArtifactData::Load(const CsvRow& row) {
    LogicData::Load(row);
    TID = row.GetValueAsString("TID");
    Prefab = row.GetValueAsString("Prefab");
    Zone = row.GetValueAsInt("Zone");
    CycleIdx = row.GetValueAsInt("CycleIdx");
    IsLarge = row.GetValueAsBool("IsLarge");
    IsTurret = row.GetValueAsBool("IsTurret");
    IsShipXP = row.GetValueAsBool("IsShipXP");
    AdvanceRC = row.GetValueAsBool("AdvanceRC");
    PurchaseCost = row.GetValueAsInt("PurchaseCost");

    CRReward = row.GetValueAsInt("CRReward");
    UniqueCommon = row.GetValueAsInt("UniqueCommon");
    Common = row.GetValueAsInt("Common");
    UniqueRare = row.GetValueAsInt("UniqueRare");
    Rare = row.GetValueAsInt("Rare");
    ExtraRarePt = row.GetValueAsInt("ExtraRarePt");
    // Unlike the other numbers here, this one falls back to 1 when the cell is empty or the column
    // is missing.
    NumCommonShips = row.GetValueAsInt("NumCommonShips", 1);
    ShipBPCommon = row.GetValueAsInt("ShipBPCommon");
    ShipBPRare = row.GetValueAsInt("ShipBPRare");
    ShipBPRareAwardPct = row.GetValueAsInt("ShipBPRareAwardPct");
    RareBSProgressFP = row.GetValueAsInt("RareBSProgressFP");
    // The columns count from 1 and the array from 0: TQ1 goes to element 0 and TQ5 to element 4.
    // The array's length decides how many columns are read, so enlarging it needs no change here.
    for (size_t i = 0; i < TurretChancesPerQuality.size(); ++i) {
        TurretChancesPerQuality[i] = row.GetValueAsInt("TQ" + std::to_string(i + 1));
    }
}
