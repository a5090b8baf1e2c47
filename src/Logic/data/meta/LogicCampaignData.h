#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/data/LogicData.h"

class LogicLevelData;

/// One mission of the single-player campaign.
class LogicCampaignData : public LogicData {
public:
    enum class SPMapGoalType : int32_t {
        DestroyEnemyBattleships,
        DestroyEnemyFighters,
        Survive,
        ProtectFighter,
        MoveToPoint
    };

    /// The level of the same name as this row.
    const LogicLevelData* Level = nullptr;
    SPMapGoalType GoalType{};
    int32_t ReqInfluence = 0;
    /// The number of the campaign script that runs the mission.
    int32_t BehaviorScript = 0;
    std::string GoalTID;
    std::string TitleTID;
    int32_t BotShip = 0;
    std::vector<int32_t> FixedBotModules;
    int32_t RPAward = 0;
    int32_t XP = 0;
    bool NoNavPoints = false;
    bool ForceRetryOnLoss = false;

    void Load(const CsvRow& row) override;
};
