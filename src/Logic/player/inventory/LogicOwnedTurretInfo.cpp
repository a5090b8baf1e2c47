/*
 * Converts an owned turret to and from its FlatBuffers record, supplies one shared default weak
 * turret, and works out the name to display. Package stores the SaveToFB record as a block, and
 * Unpackage checks such a block before handing it to LoadFromFB, so messages and saves share one
 * layout.
 */
#include "Logic/player/inventory/LogicOwnedTurretInfo.h"

#include <utility>

#include "Logic/data/LogicDataTables.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

// The builder's starting memory, not a limit: it grows when a record needs more.
constexpr size_t kInitialRecordSize = 2048;
constexpr int32_t kLowestQualityReq = 1;

// A null pointer makes the generated function leave the field out. LoadVector reads an absent
// field as an empty list.
template <class List>
const List* UnlessEmpty(const List& list) {
    return list.empty() ? nullptr : &list;
}

} // namespace

std::shared_ptr<const LogicOwnedTurretInfo> LogicOwnedTurretInfo::m_weakTurret;

std::shared_ptr<const LogicOwnedTurretInfo> LogicOwnedTurretInfo::CreateDefaultWeakTurret() {
    // The values come from the tables, and point into them, so they go stale when the game reloads.
    const LogicTurretValues stats = LogicTurretValues::CreateDefaultWeakTurret();
    // Changed tables lead to a new object instead of an edit of the old one, because earlier
    // callers may still hold that.
    if (!m_weakTurret || m_weakTurret->m_stats != stats) {
        auto turret = std::make_shared<LogicOwnedTurretInfo>();
        turret->m_stats = stats;
        m_weakTurret = std::move(turret);
    }
    return m_weakTurret;
}

std::string LogicOwnedTurretInfo::GetDisplayName() const {
    if (!CustomName.empty()) {
        return CustomName;
    }
    const LogicDataTables& tables = *LogicDataTables::Instance;
    const std::string& key = tables.m_lstTurretAppearances[m_stats.AppearanceIndex()].DefaultNameTID;
    if (m_stats.AppearanceVariation == 0) {
        return tables.GetLocString(key);
    }
    // Quality counts from 0 but the text keys from 1: variation 2 with Quality 0 looks up the
    // default key followed by "2", then the suffix key ending in 1.
    return tables.GetLocString(key + std::to_string(m_stats.AppearanceVariation)) + " " +
           tables.GetLocString("TID_TURRET_SUFFIX_QUALITY_" + std::to_string(Quality + 1));
}

void LogicOwnedTurretInfo::LoadFromFB(const LogicOwnedTurretInfoSaveData& sd) {
    // Missing stats throw here, before any field has changed.
    m_stats = LoadOne<LogicTurretValues>(Required(sd.Stats(), "Stats"));
    FusionLevel = sd.FusionLevel();
    Quality = sd.Quality();
    PrimaryStat = sd.PrimaryStat();
    SecondaryStats = LoadVector(sd.SecondaryStats());
    PrimaryStatLastValue = sd.PrimaryStatLastValue();
    SecondaryStatsLastValue = LoadVector(sd.SecondaryStatsLastValue());
    NextFusionUpgradePrice = sd.NextFusionUpgradePrice();
    CustomName = LoadString(sd.CustomName());
    NumBoostsUsedOnTurret = sd.NumBoostsUsed();
    UnbindPrice = sd.UnbindPrice();
    NextFusionUpgradeQualityReq = LoadVector(sd.NextFusionUpgradeReq());
    // An absent or empty list becomes a single requirement of quality 1. An empty list therefore
    // does not survive a save and load.
    if (NextFusionUpgradeQualityReq.empty()) {
        NextFusionUpgradeQualityReq = {kLowestQualityReq};
    }
}

flatbuffers::Offset<LogicOwnedTurretInfoSaveData> LogicOwnedTurretInfo::SaveToFB(
    flatbuffers::FlatBufferBuilder& builder) const {
    // FlatBuffers cannot build one table inside another, so the stats are written before the
    // turret's own record is begun.
    const auto stats = m_stats.SaveToFB(builder);
    return CreateLogicOwnedTurretInfoSaveDataDirect(
        builder, stats, FusionLevel, Quality, PrimaryStat, UnlessEmpty(SecondaryStats), PrimaryStatLastValue,
        UnlessEmpty(SecondaryStatsLastValue), NextFusionUpgradePrice, CustomName.empty() ? nullptr : CustomName.c_str(),
        NumBoostsUsedOnTurret, UnbindPrice, UnlessEmpty(NextFusionUpgradeQualityReq));
}

void LogicOwnedTurretInfo::Package(BinaryWriter& writer) const {
    writer.WriteBlock(SaveToBytes(*this, kInitialRecordSize));
}

void LogicOwnedTurretInfo::Unpackage(BinaryReader& reader) {
    // The temporary buffer lives until the end of this statement, so the record stays valid for
    // the whole load. A damaged block throws before any field changes.
    LoadFromFB(*SaveBuffer<LogicOwnedTurretInfoSaveData>(reader.ReadBlock()));
}
