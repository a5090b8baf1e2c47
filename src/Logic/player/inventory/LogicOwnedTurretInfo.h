#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Logic/level/combat/LogicTurretValues.h"
#include "Logic/save/SaveRecordsFwd.h"

class BinaryReader;
class BinaryWriter;

/// A turret as an item: its fighting values, and what fusing, boosting and naming have made of it.
class LogicOwnedTurretInfo {
public:
    /// The turret of a slot that has none installed. Every caller gets the same one until the tables change.
    static std::shared_ptr<const LogicOwnedTurretInfo> CreateDefaultWeakTurret();

    std::string GetDisplayName() const;

    void LoadFromFB(const LogicOwnedTurretInfoSaveData& sd);
    flatbuffers::Offset<LogicOwnedTurretInfoSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& builder) const;

    /// Inside a message, the turret is a block that holds its record.
    void Package(BinaryWriter& writer) const;
    void Unpackage(BinaryReader& reader);

    LogicTurretValues m_stats;
    /// -1 before the first fusion.
    int32_t FusionLevel = -1;
    /// Counted from 0.
    int32_t Quality = 0;
    /// Empty unless the player has named it.
    std::string CustomName;
    uint8_t PrimaryStat = 0;
    std::vector<uint8_t> SecondaryStats;
    /// The values of those stats before the last upgrade.
    int32_t PrimaryStatLastValue = 0;
    std::vector<int32_t> SecondaryStatsLastValue;
    int32_t NextFusionUpgradePrice = 0;
    /// For each turret that the next fusion uses up, the least quality it needs, counted from 1.
    std::vector<int32_t> NextFusionUpgradeQualityReq;
    /// The price of taking it off a ship.
    int32_t UnbindPrice = 0;
    int32_t NumBoostsUsedOnTurret = 0;

private:
    static std::shared_ptr<const LogicOwnedTurretInfo> m_weakTurret;
};
