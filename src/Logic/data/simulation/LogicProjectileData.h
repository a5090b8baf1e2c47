#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/data/LogicData.h"

/// A kind of shot that a weapon fires.
class LogicProjectileData : public LogicData {
public:
    int32_t InitialSpeed = 0;
    int32_t MaxSpeed = 0;
    int32_t SpeedIncrPerTick = 0;
    /// By upgrade level.
    std::vector<int32_t> Damage;
    int32_t DamageRange = 0;
    bool IsAOE = false;

    std::string Model;
    std::string LaunchFX;
    std::string ImpactFX;
    std::string launch_sfx;
    std::string impact_sfx;
    int32_t sfx_volume = 0;

    void Load(const CsvRow& row) override;
};
