#pragma once

#include <cstdint>

#include "Logic/save/SaveRecordsFwd.h"

class CsvRow;
class LogicData;

/// One reward of a crate, an influence step, an objective or an offer.
class LogicReward {
public:
    enum class _RewardType : int32_t {
        ZoneUnlock,
        Credits,
        Crystals,
        Artifact,
        ShipXP,
        Battleship,
        Module,
        CZArtifactSmall,
        CZArtifactRegular,
        CommonModuleBP,
        RareModuleBP,
        CZTurretSmall,
        CZTurretRegular,
        CZShipXP,
    };

    _RewardType RewardType = _RewardType::ZoneUnlock;
    /// For ZoneUnlock, the number of the zone.
    int32_t RewardAmount = 0;
    /// The artifact, battleship or module that the type speaks of, or null. A zone unlock may name a module.
    const LogicData* RewardDataRef = nullptr;

    static LogicReward CreateFromCsvRow(const CsvRow& row);
    void LoadFromFB(const LogicRewardSaveData& record);
    /// Does nothing for -1, and throws for any other index outside the type's table.
    void UpdateDataRef(int32_t dataIdx);
};
