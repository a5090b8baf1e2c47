#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/data/LogicData.h"
#include "Logic/math/LogicVector2.h"

class LogicPassiveAbilityData;

/// A kind of battleship: its hull, handling, turret mounts and upgrade ladder.
class LogicBattleshipData : public LogicData {
public:
    std::string TID;
    std::string TID_DESCR;
    std::string Icon;
    std::string Model;
    bool IsPlayerShip = false;
    int32_t Rarity = 0;
    int32_t ModuleSlots = 0;
    const LogicPassiveAbilityData* PassiveAbility = nullptr;

    /// The share of the standard hydrogen cost that this ship pays to travel.
    int32_t HydroUsePct = 0;
    int32_t MaxForwardSpeed = 0;
    int32_t MaxForwardSpeedAchieveSecFP = 0;
    int32_t SlowdownDistanceSq = 0;
    int32_t MaxRotateSpeedFP = 0;
    int32_t MaxRotateSpeedAchieveSecFP = 0;
    int32_t StartReducingRotateSpeedAngle = 0;

    /// By upgrade level.
    std::vector<int32_t> MaxHealth;
    std::vector<int32_t> UnlockPrices;
    std::vector<int32_t> UnlockXP;
    /// By upgrade level; empty unless the first level has a value.
    std::vector<int32_t> CustomTurretDPS;

    /// The corners of the hull in local space, three to a triangle.
    std::vector<LogicVector2> TriangleBounds;
    std::vector<LogicVector2> TurretPos;
    std::vector<int32_t> TurretAnglesFP;
    std::vector<LogicVector2> SpecialArea;

    std::string sfx_startengine;
    std::string sfx_stopengine;
    std::string sfx_enginerunning;
    std::string sfx_destroy;

    void Load(const CsvRow& row) override;

    /// The ship's centre for a turret beyond the last mount.
    LogicVector2 GetTurretPos(int32_t turretIndex) const;
};
