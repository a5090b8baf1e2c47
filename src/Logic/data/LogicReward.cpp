/*
 * Builds rewards from two sources: a row of a data file, which names the referenced item, and a
 * save record, which gives its index. Both ways end in a pointer into LogicDataTables::Instance,
 * so the tables must be loaded first and must outlive the reward, which owns nothing.
 */
#include "Logic/data/LogicReward.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvRow.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

using Type = LogicReward::_RewardType;

const LogicData* FindRow(Type type, std::string_view name) {
    switch (type) {
        case Type::ZoneUnlock:
        case Type::Module: return LogicDataTables::Instance->GetModuleByName(name);
        case Type::Artifact: return LogicDataTables::Instance->GetArtifactByName(name);
        case Type::Battleship: return LogicDataTables::Instance->GetShipByName(name);
        default: return nullptr;
    }
}

} // namespace

LogicReward LogicReward::CreateFromCsvRow(const CsvRow& row) {
    LogicReward reward;
    // The names must stay in the order of the enumerators, since the position found becomes the
    // value: "Artifact" is at position 3 and gives Type::Artifact.
    reward.RewardType =
        row.GetValueAsEnum<Type>("RewardType", {"ZoneUnlock", "Credits", "Crystals", "Artifact", "ShipXP", "Battleship",
                                                "Module", "CZArtifactSmall", "CZArtifactRegular", "CommonModuleBP",
                                                "RareModuleBP", "CZTurretSmall", "CZTurretRegular", "CZShipXP"});
    reward.RewardAmount = row.GetValueAsInt("RewardAmount");
    reward.RewardDataRef = FindRow(reward.RewardType, row.GetValueAsString("RewardDataRef"));
    return reward;
}

void LogicReward::LoadFromFB(const LogicRewardSaveData& record) {
    RewardType = static_cast<Type>(record.RewardType());
    RewardAmount = record.RewardAmt();
    // Must come after RewardType is set, because the type decides which table the index counts in.
    UpdateDataRef(record.RewardDataRef());
}

void LogicReward::UpdateDataRef(int32_t dataIdx) {
    // RewardDataRef keeps its earlier value here, which is null in a fresh reward.
    if (dataIdx == -1) {
        return;
    }
    switch (RewardType) {
        case Type::Artifact: RewardDataRef = &LogicDataTables::Instance->m_lstArtifacts[dataIdx]; break;
        case Type::Module: RewardDataRef = &LogicDataTables::Instance->m_lstModuleData[dataIdx]; break;
        case Type::Battleship: RewardDataRef = &LogicDataTables::Instance->GetShipByIndex(dataIdx); break;
        default: break;
    }
}
