/*
 * Decides whether a boost may go on a turret, and converts the boost to and from a record that
 * holds only its row index. GetData looks the row up on each call, so no pointer into the tables
 * is kept.
 */
#include "Logic/player/inventory/LogicTurretBoost.h"

#include <string_view>

#include "Logic/data/LogicDataTables.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/player/inventory/LogicOwnedTurretInfo.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

/// Empty when the turret can take another boost.
std::string_view RefusalKey(const LogicOwnedTurretInfo* target) {
    // The null test comes first because the other checks read the target.
    if (!target || target->m_stats.IsDefaultWeakTurret()) {
        return "TID_BOOST_ERROR_WEAK_BATTERY";
    }
    // With a limit of 3, a turret that has used 2 passes and one that has used 3 is refused.
    if (target->NumBoostsUsedOnTurret >= LogicDataTables::Instance->Globals.MaxBoostsPerTurret) {
        return "TID_BOOST_ERROR_TURRET_AT_MAX_BOOSTS";
    }
    return {};
}

} // namespace

const LogicTurretBoostData& LogicTurretBoost::GetData() const {
    return LogicDataTables::Instance->m_lstTurretBoosts[m_dataIdx];
}

bool LogicTurretBoost::CanBeAppliedOnTurret(const LogicOwnedTurretInfo* target, bool populateError,
                                            std::string& sErrorTID) const {
    const std::string_view refusal = RefusalKey(target);
    // On success sErrorTID keeps its old content, so callers must go by the return value.
    if (populateError && !refusal.empty()) {
        sErrorTID = refusal;
    }
    return refusal.empty();
}

void LogicTurretBoost::LoadFromFB(const LogicTurretBoostSaveData& sd) {
    m_dataIdx = sd.DataIdx();
}

flatbuffers::Offset<LogicTurretBoostSaveData> LogicTurretBoost::SaveToFB(
    flatbuffers::FlatBufferBuilder& builder) const {
    return CreateLogicTurretBoostSaveData(builder, m_dataIdx);
}

void LogicTurretBoost::Package(BinaryWriter& writer) const {
    writer.WriteBlock(SaveToBytes(*this));
}

void LogicTurretBoost::Unpackage(BinaryReader& reader) {
    LoadFromFB(*SaveBuffer<LogicTurretBoostSaveData>(reader.ReadBlock()));
}
