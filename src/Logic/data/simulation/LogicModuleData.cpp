/*
 * Loads modules from CSV rows and answers two questions about them: whether a target is in range,
 * and whether the module puts up a structure. The effect area is looked up during Load, so that
 * table comes first. The fighter is only a name until ResolveReferences, which must run before
 * LaunchesStructure can give a true answer.
 */
#include "Logic/data/simulation/LogicModuleData.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvRow.h"
#include "Logic/level/map/LogicSector.h"

void LogicModuleData::Load(const CsvRow& row) {
    LogicData::Load(row);
    const LogicDataTables& tables = *LogicDataTables::Instance;

    TID = row.GetValueAsString("TID");
    TID_DESCR = row.GetValueAsString("TID_DESCR");
    Icon = row.GetValueAsString("Icon");
    Scene = row.GetValueAsString("Scene");
    sfx_placed = row.GetValueAsString("sfx_placed");

    CreditsCost = row.GetIntPerLevel("CreditsCost");
    UnlockBlueprints = row.GetIntPerLevel("UnlockBlueprints");
    Rarity = row.GetValueAsInt("Rarity");
    Hide = row.GetValueAsBool("Hide");
    Zone = row.GetValueAsInt("Zone");
    InitialBlueprints = row.GetValueAsInt("InitialBlueprints");

    CooldownTicks = row.GetMsValueAsTicks("CooldownMs");
    HydrogenCost = row.GetValueAsInt("HydrogenCost");
    // A blank range means no limit, since the default is the very value that RangeCheck treats as
    // unlimited.
    SectorRange = row.GetValueAsInt("SectorRange", MAX_SECTOR_RANGE);
    m_fighterToSpawn = row.GetValueAsString("FighterToSpawn");
    // The spawn time counts only for a module that names a fighter; for others the column is
    // ignored and the time is 0.
    FighterSpawnTicks = m_fighterToSpawn.empty() ? 0 : row.GetMsValueAsTicks("FighterSpawnMs");
    NumSpawnedFighters = row.GetValueAsInt("NumSpawnedFighters");
    NewGroupPerBS = row.GetValueAsBool("NewGroupPerBS");
    LaunchOffsets = row.GetValueAsVectorArray("LaunchOffsets");
    FixedLaunchOffset = row.GetValueAsVector("FixedLaunchOffset");
    EffectArea = tables.GetEffectAreaByName(row.GetValueAsString("EffectArea"));
}

void LogicModuleData::ResolveReferences() {
    FighterToSpawn = LogicDataTables::Instance->GetFighterByName(m_fighterToSpawn);
}

// The unlimited case is tested before the null checks, so such a module works even outside the
// map. For the rest a null sector means out of range. With a range of 2, a distance of 2 passes
// and 3 fails.
bool LogicModuleData::RangeCheck(const LogicSector* mySector, const LogicSector* targetSector) const {
    if (SectorRange >= MAX_SECTOR_RANGE) {
        return true;
    }
    return mySector && targetSector && mySector->DistanceFrom(*targetSector) <= SectorRange;
}

bool LogicModuleData::LaunchesStructure() const {
    return FighterToSpawn && FighterToSpawn->IsStructure();
}
