#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/data/LogicData.h"
#include "Logic/math/LogicVector2.h"

class LogicEffectAreaData;
class LogicWeaponData;

/// A kind of small craft: a fighter, drone, dart, rocket or structure, according to its movement script.
class LogicFighterData : public LogicData {
public:
    static constexpr int32_t kStructureMoveScript = 3;

    /// By upgrade level.
    std::vector<int32_t> MaxHealth;
    /// By upgrade level; empty for a fighter that restores nothing.
    std::vector<int32_t> RestoreFighterHealthPct;
    std::string Model;
    bool ReduceAOEDamage = false;
    bool IsStealth = false;
    int32_t SortLayer = 0;
    int32_t PushLayer = 0;
    /// Half the size of the oriented box; zero for a fighter without one.
    LogicVector2 OBB;
    int32_t BoundingCircleRadius = 0;

    int32_t MoveScript = 0;
    int32_t MaxForwardSpeed = 0;
    int32_t MaxForwardSpeedAchieveSecFP = 0;
    int32_t MaxRotateSpeedFP = 0;
    int32_t MaxRotateSpeedAchieveSecFP = 0;
    int32_t TargetInRangeDecelerateFactor = 0;
    int32_t SpeedWhenFacingAwayFromTarget = 0;
    int32_t FacingAwayFromTargetAngle = 0;
    int32_t StartReducingRotateSpeedAngleFP = 0;
    std::vector<int32_t> DartSpeedStagesTicks;
    std::vector<int32_t> DartSpeeds;

    const LogicWeaponData* PrimaryWeapon = nullptr;
    const LogicWeaponData* SecondaryWeapon = nullptr;
    std::vector<LogicVector2> TurretPos;
    int32_t SelfDestructDamage = 0;
    int32_t LifetimeTicks = 0;
    int32_t HydroBoostTicks = 0;
    int32_t HydroAmtFP = 0;
    const LogicEffectAreaData* AttachedEffect = nullptr;
    const LogicEffectAreaData* DeathSpawnFx = nullptr;

    std::string ImpactFx;
    std::string sfx_destroy;
    std::string sfx_launchAnim;

    void Load(const CsvRow& row) override;

    bool IsStructure() const { return MoveScript == kStructureMoveScript; }
};
