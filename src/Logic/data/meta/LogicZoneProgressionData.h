#pragma once

#include <cstdint>

#include "Logic/data/LogicData.h"
#include "Logic/data/LogicReward.h"

/// One step of the influence track, and the reward for reaching it.
class LogicZoneProgressionData : public LogicData {
public:
    int32_t InfluenceAmount = 0;
    LogicReward Reward;

    void Load(const CsvRow& row) override;
};
