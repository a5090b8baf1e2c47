/*
 * Fills a campaign mission from its row and links it to its level, which is looked up in the
 * shared tables.
 */
#include "Logic/data/meta/LogicCampaignData.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvRow.h"

void LogicCampaignData::Load(const CsvRow& row) {
    LogicData::Load(row);
    const LogicDataTables& tables = *LogicDataTables::Instance;

    // Uses the inherited Name, so the base class must have loaded first.
    Level = tables.GetLevelByName(Name);
    // The names follow the order of SPMapGoalType, so "Survive" gives 2. An empty cell throws,
    // which makes this column required.
    GoalType = row.GetValueAsEnum<SPMapGoalType>(
        "GoalType", {"DestroyEnemyBattleships", "DestroyEnemyFighters", "Survive", "ProtectFighter", "MoveToPoint"});
    ReqInfluence = row.GetValueAsInt("ReqInfluence");
    BehaviorScript = row.GetValueAsInt("BehaviorScript");
    GoalTID = row.GetValueAsString("GoalTID");
    TitleTID = row.GetValueAsString("TitleTID");
    BotShip = row.GetValueAsInt("BotShip");
    FixedBotModules = row.GetValueAsIntArray("FixedBotModules");
    RPAward = row.GetValueAsInt("RPAward");
    XP = row.GetValueAsInt("XP");
    NoNavPoints = row.GetValueAsBool("NoNavPoints");
    ForceRetryOnLoss = row.GetValueAsBool("ForceRetryOnLoss");
}
