#pragma once

#include <cstdint>
#include <string>

#include "Logic/data/LogicData.h"
#include "Logic/player/PlayerEnums.h"

/// A kind of boost that a player can apply to a turret.
class LogicTurretBoostData : public LogicData {
public:
    std::string TID;
    std::string TID_Description;
    std::string Icon;
    TurretBoostEffectType EffectType{};
    int32_t Stat = 0;
    int32_t IncreaseAmt = 0;
    bool IncreaseAmtIsPercent = false;

    void Load(const CsvRow& row) override;
};
