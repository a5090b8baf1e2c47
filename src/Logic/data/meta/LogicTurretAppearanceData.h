#pragma once

#include <string>

#include "Logic/data/LogicData.h"

class LogicFighterData;

/// How a turret and its shots look and sound. The first row is that of the default turret.
class LogicTurretAppearanceData : public LogicData {
public:
    std::string Icon;
    std::string InGameModel;
    std::string Projectile;
    std::string BeamModel;
    const LogicFighterData* RocketFighter = nullptr;
    std::string LaunchFx;
    std::string ImpactFx;
    std::string AOEImpactFx;
    std::string DefaultNameTID;
    std::string sfx_launch;
    std::string sfx_beam_loop;

    void Load(const CsvRow& row) override;
};
