#pragma once

#include <cstdint>

#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicLevel;

/// Sends in a boss battleship early in the match, once, and ends the match when no battleship is left.
class LevelBehaviorBossFight {
public:
    /// The boss is nobody's ship, and its owner is no participant.
    static constexpr int64_t kBossOwnerId = -1;

    int32_t BossObjectID() const { return m_bossObjectID; }

    void Tick(LogicLevel& level);
    void SpawnBoss(LogicLevel& level);

    void CalculateChecksum(int32_t& checksum) const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h) const;
    flatbuffers::Offset<LevelBehaviorBossFightSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LevelBehaviorBossFightSaveData& record);

private:
    int32_t m_bossObjectID = -1;
};
