#pragma once

#include <cstdint>
#include <string>

#include "Logic/player/PlayerEnums.h"
#include "Logic/save/SaveRecordsFwd.h"

class BinaryReader;
class BinaryWriter;
class LogicOwnedTurretInfo;
class LogicTurretBoostData;

/// An item that is used up to change the stats of an installed turret.
class LogicTurretBoost {
public:
    using EffectType = TurretBoostEffectType;

    LogicTurretBoost() = default;
    explicit LogicTurretBoost(int32_t dataIdx) : m_dataIdx(dataIdx) {}

    const LogicTurretBoostData& GetData() const;
    /// A null target is an empty slot, and is refused like the weak turret that fights in it.
    /// When asked to, a refusal leaves its text key in sErrorTID.
    bool CanBeAppliedOnTurret(const LogicOwnedTurretInfo* target, bool populateError, std::string& sErrorTID) const;

    void LoadFromFB(const LogicTurretBoostSaveData& sd);
    flatbuffers::Offset<LogicTurretBoostSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& builder) const;

    /// Inside a message, the boost is a block that holds its record.
    void Package(BinaryWriter& writer) const;
    void Unpackage(BinaryReader& reader);

private:
    int32_t m_dataIdx = 0;
};
