/*
 * Turns one CSV row into a battleship's hull, handling and per-level values, and answers where a
 * turret sits. Load reads the passive ability table through the LogicDataTables instance, so both
 * must exist before it runs.
 */
#include "Logic/data/simulation/LogicBattleshipData.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvRow.h"

void LogicBattleshipData::Load(const CsvRow& row) {
    LogicData::Load(row);
    const LogicDataTables& tables = *LogicDataTables::Instance;

    TID = row.GetValueAsString("TID");
    TID_DESCR = row.GetValueAsString("TID_DESCR");
    Icon = row.GetValueAsString("Icon");
    Model = row.GetValueAsString("Model");
    IsPlayerShip = row.GetValueAsBool("IsPlayerShip");
    Rarity = row.GetValueAsInt("Rarity");
    ModuleSlots = row.GetValueAsInt("ModuleSlots");
    // The cell holds a row index, not a name, and a blank one reads as -1, meaning no ability.
    // Index 0 is a real ability. The pointer aims into the table itself, so its elements must stay
    // where they are.
    const int32_t passiveIndex = row.GetValueAsInt("PassiveAbility", -1);
    PassiveAbility = passiveIndex < 0 ? nullptr : &tables.m_lstPassiveAbilities[passiveIndex];

    HydroUsePct = row.GetValueAsInt("HydroUsePct");
    MaxForwardSpeed = row.GetValueAsInt("MaxForwardSpeed");
    MaxForwardSpeedAchieveSecFP = row.GetValueAsInt("MaxForwardSpeedAchieveSecFP");
    const int32_t slowdownDistance = row.GetValueAsInt("SlowdownDistance");
    // Kept squared, so it compares with squared distances without a root. The distance can be at
    // most 46340 for the square to fit 32 bits.
    SlowdownDistanceSq = slowdownDistance * slowdownDistance;
    MaxRotateSpeedFP = row.GetValueAsInt("MaxRotateSpeedFP");
    MaxRotateSpeedAchieveSecFP = row.GetValueAsInt("MaxRotateSpeedAchieveSecFP");
    StartReducingRotateSpeedAngle = row.GetValueAsInt("StartReducingRotateSpeedAngle");

    MaxHealth = row.GetIntPerLevel("MaxHealth");
    UnlockPrices = row.GetIntPerLevel("UnlockPrices");
    UnlockXP = row.GetIntPerLevel("UnlockXP");
    // The single read looks at the first level; 0 or less there leaves the list empty instead of
    // filled with zeros.
    CustomTurretDPS =
        row.GetValueAsInt("CustomTurretDPS") > 0 ? row.GetIntPerLevel("CustomTurretDPS") : std::vector<int32_t>();

    TriangleBounds = row.GetValueAsVectorArray("TriangleBounds");
    TurretPos = row.GetValueAsVectorArray("TurretPos");
    TurretAnglesFP = row.GetValueAsIntArray("TurretAnglesFP");
    SpecialArea = row.GetValueAsVectorArray("SpecialArea");

    sfx_startengine = row.GetValueAsString("sfx_startengine");
    sfx_stopengine = row.GetValueAsString("sfx_stopengine");
    sfx_enginerunning = row.GetValueAsString("sfx_enginerunning");
    sfx_destroy = row.GetValueAsString("sfx_destroy");
}

// Indices count from 0, so with three mounts index 3 already gives Zero.
LogicVector2 LogicBattleshipData::GetTurretPos(int32_t turretIndex) const {
    return turretIndex < std::ssize(TurretPos) ? TurretPos.at(turretIndex) : LogicVector2::Zero;
}
