#pragma once

#include <cstdint>

#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicLevel;

/// Battleships collect relics. At fixed ticks the team with more of them spends its relics on a wave of fighters.
/// The mode has no end of its own.
class LevelBehaviorSiege {
public:
    /// The relics each team has collected since its last wave.
    int32_t team0Score = 0;
    int32_t team1Score = 0;

    void Tick(LogicLevel& level);
    void TrySpawnSiegeShip(LogicLevel& level);
    void OnRelicCollected(int32_t teamID);

    void CalculateChecksum(int32_t& checksum) const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h) const;
    flatbuffers::Offset<LogicBehaviorSiegeSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicBehaviorSiegeSaveData& record);

private:
    /// Carried for the server; only the save record and the checksum read it.
    int32_t m_spawnIdx = 0;
};
