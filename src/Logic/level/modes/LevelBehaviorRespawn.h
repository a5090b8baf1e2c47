#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Logic/OrderedMap.h"
#include "Logic/math/LogicVector2.h"
#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicLevel;
class LogicBattleship;

/// Brings a destroyed battleship back to its start position after a while, and wipes out the enemies it finds there.
class LevelBehaviorRespawn {
public:
    struct BattleshipStartPos {
        LogicVector2 StartPosition;
        /// In thousandths of a degree.
        int32_t StartHeadingAngle = 0;
    };

    /// By object id. A battleship that is not listed does not come back.
    OrderedMap<int32_t, BattleshipStartPos> InitialPositions;
    /// The ships waiting outside the level, in order of destruction. They keep their ids.
    std::vector<std::shared_ptr<LogicBattleship>> RespawningBattleships;
    /// The tick on which the waiting ship of the same index returns.
    std::vector<int32_t> RespawnTicks;

    void Tick(LogicLevel& lvl);
    void OnBattleshipDestroyed(LogicBattleship& bs, LogicLevel& lvl);

    void CalculateChecksum(int32_t& checksum) const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h) const;
    flatbuffers::Offset<LogicBehaviorRespawnSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicBehaviorRespawnSaveData& record);
};
