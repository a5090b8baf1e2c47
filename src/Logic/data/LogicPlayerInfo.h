#pragma once

#include <cstdint>
#include <string>

#include "Logic/data/LogicBadge.h"
#include "Logic/player/PlayerEnums.h"
#include "Logic/save/SaveRecordsFwd.h"

/// A player's public card, as shown in matches, leaderboards, corporations and profiles.
class LogicPlayerInfo {
public:
    /// 0 or below for a bot.
    int64_t PlayerID = 0;
    std::string PlayerName;
    /// 0 for a player without a corporation.
    int64_t AllianceID = 0;
    std::string AllianceName;
    AllianceMemberRole AllianceRole = AllianceMemberRole::Leader;
    LogicBadge AllianceBadge;
    int32_t PlayerXP = 0;
    uint8_t PortraitDataIdx = 0;
    uint8_t PortraitBgColorIdx = 0;
    uint8_t PortraitDetailColorIdx = 0;
    int32_t InfluenceScore = 0;

    /// Whether both cards are of the same player, however much else differs.
    bool Equals(const LogicPlayerInfo& other) const { return PlayerID == other.PlayerID; }
    int32_t GetHashCode() const { return static_cast<int32_t>(PlayerID % INT32_MAX); }

    template <class Stream>
    void Fields(Stream& stream) {
        auto roleByte = static_cast<uint8_t>(AllianceRole);
        stream(PlayerID, PlayerName, AllianceID, AllianceName, roleByte, AllianceBadge, PlayerXP, PortraitDataIdx,
               PortraitBgColorIdx, PortraitDetailColorIdx, InfluenceScore);
        if constexpr (Stream::kIsReading) {
            AllianceRole = static_cast<AllianceMemberRole>(roleByte);
        }
    }
    void Write(BinaryWriter& writer) const;
    void Read(BinaryReader& reader);

    flatbuffers::Offset<LogicPlayerInfoSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& builder) const;
    void LoadFromFB(const LogicPlayerInfoSaveData& record);
};
