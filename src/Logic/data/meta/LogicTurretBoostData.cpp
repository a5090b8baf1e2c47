/*
 * Fills a turret boost from one CSV row, splitting its amount into a number and a percent flag.
 */
#include "Logic/data/meta/LogicTurretBoostData.h"

#include "Logic/data/csv/CsvCell.h"
#include "Logic/data/csv/CsvRow.h"

void LogicTurretBoostData::Load(const CsvRow& row) {
    LogicData::Load(row);
    TID = row.GetValueAsString("TID");
    TID_Description = row.GetValueAsString("TID_Description");
    Icon = row.GetValueAsString("Icon");
    EffectType = row.GetValueAsEnum<TurretBoostEffectType>(
        "EffectType", {"IncreaseSpecificStat", "IncreaseAnyStat", "ReplaceSubstatWithRandomNewOne",
                       "ReplaceSubstatWithFixedSubstat", "RerollAllStats"});
    Stat = row.GetValueAsInt("Stat");

    std::string amount = row.GetValueAsString("IncreaseAmt");
    // The percent sign only marks the kind of amount: "15%" gives 15 with the flag set, "15" gives
    // 15 without it. It has to come off before ParseInt reads the digits.
    IncreaseAmtIsPercent = amount.ends_with('%');
    if (IncreaseAmtIsPercent) {
        amount.pop_back();
    }
    IncreaseAmt = CsvCell::ParseInt(amount, "IncreaseAmt");
}
