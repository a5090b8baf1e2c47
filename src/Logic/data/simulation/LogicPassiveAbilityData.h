#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/data/LogicData.h"
#include "Logic/math/LogicVector2.h"

class LogicEffectAreaData;
class LogicModuleData;

/// The ability built into a battleship. Which columns are filled in decides what it does.
/// The lists of numbers go by upgrade level, and all but the damage reduction are empty when their first level is.
class LogicPassiveAbilityData : public LogicData {
public:
    std::string TID;
    std::string TID_DESCR;

    std::vector<int32_t> DamageReductPctWhenMoving;
    std::vector<int32_t> ResurrectHealPointsPct;
    std::vector<int32_t> TeleportDelayTicks;
    std::vector<int32_t> ShieldMaxHP;
    std::vector<int32_t> ShieldRegenPerTickFP;
    int32_t ShieldRegenDelayTicks = 0;

    int32_t PeriodTicks = 0;
    int32_t ShowFxBeforePeriodTicks = 0;
    int32_t PassiveActivationLengthTicks = 0;
    std::vector<LogicVector2> WaspLaunchOffsets;
    const LogicModuleData* Module = nullptr;
    const LogicEffectAreaData* PassiveEffect = nullptr;
    LogicVector2 PassiveEffectOffset;

    void Load(const CsvRow& row) override;
};
