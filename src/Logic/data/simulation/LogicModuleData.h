#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/data/LogicData.h"
#include "Logic/math/LogicVector2.h"

class LogicEffectAreaData;
class LogicFighterData;
class LogicSector;

/// A module: an ability that a player installs on a battleship and activates for hydrogen.
class LogicModuleData : public LogicData {
public:
    /// A module with this range or more can be used anywhere.
    static constexpr int32_t MAX_SECTOR_RANGE = 100;

    std::string TID;
    std::string TID_DESCR;
    std::string Icon;
    /// The name of the preview scene that shows the module at work.
    std::string Scene;
    std::string sfx_placed;

    /// By upgrade level.
    std::vector<int32_t> CreditsCost;
    std::vector<int32_t> UnlockBlueprints;
    int32_t Rarity = 0;
    bool Hide = false;
    int32_t Zone = 0;
    int32_t InitialBlueprints = 0;

    int32_t CooldownTicks = 0;
    int32_t HydrogenCost = 0;
    int32_t SectorRange = MAX_SECTOR_RANGE;
    const LogicFighterData* FighterToSpawn = nullptr;
    int32_t FighterSpawnTicks = 0;
    int32_t NumSpawnedFighters = 0;
    bool NewGroupPerBS = false;
    std::vector<LogicVector2> LaunchOffsets;
    LogicVector2 FixedLaunchOffset;
    const LogicEffectAreaData* EffectArea = nullptr;

    void Load(const CsvRow& row) override;
    /// Looks up the rows of tables that load after this one.
    void ResolveReferences();

    /// Either sector may be null, for a place outside the map.
    bool RangeCheck(const LogicSector* mySector, const LogicSector* targetSector) const;
    bool LaunchesStructure() const;

private:
    std::string m_fighterToSpawn;
};
