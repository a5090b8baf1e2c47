#pragma once

#include <cstdint>

#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicLevel;
class LogicCampaignData;

/// Decides when a campaign level is won or lost, by the goal of its campaign row.
class LevelBehaviorSinglePlayerCampaignMap {
public:
    const LogicCampaignData* Data;

    /// Without a row, it must be loaded before use.
    explicit LevelBehaviorSinglePlayerCampaignMap(const LogicCampaignData* row = nullptr) : Data(row) {}

    void Tick(LogicLevel& level) const { TestGameEndCondition(level); }
    void TestGameEndCondition(LogicLevel& level) const;

    void CalculateChecksum(int32_t& /*checksum*/) const {}
    void CalculateChecksumDebugInfo(ChecksumDebugger& /*h*/) const {}
    flatbuffers::Offset<LogicBehaviorSinglePlayerCampaignMapSaveData> SaveToFB(
        flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicBehaviorSinglePlayerCampaignMapSaveData& record);
};
