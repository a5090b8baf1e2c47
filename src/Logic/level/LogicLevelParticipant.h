#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Logic/data/LogicPlayerInfo.h"
#include "Logic/level/combat/LogicTurretValues.h"
#include "Logic/save/SaveRecordsFwd.h"

/// One player in a level, human or bot: the card, the loadout, and the statistics that the end screens show.
class LogicLevelParticipant {
public:
    static constexpr int32_t kUndecided = -1;
    static constexpr int32_t kFirstPlace = 0;
    static constexpr int32_t kSecondPlace = 1;

    LogicPlayerInfo Player;
    int32_t ShipDataIndex = 0;
    int32_t ShipInLevelObjectID = 0;
    int32_t ShipUpgradeLevel = 0;
    int32_t ShipInfluence = 0;
    std::vector<int32_t> InstalledModulesPerSlot;
    std::vector<int32_t> ModuleUpgradeLevels;
    /// By turret index; an empty entry is a slot without a turret.
    std::vector<std::optional<LogicTurretValues>> Turrets;
    int32_t FinalPositionInlevel = kUndecided;
    int32_t TotalDamageInflicted = 0;
    int32_t TotalHydroUsed = 0;
    int32_t TotalFightersDestroyed = 0;
    int8_t TeamID = -1;
    bool server_hasTeammate = false;
    bool HasUnlockedRankedMatches = false;

    int64_t PlayerID() const { return Player.PlayerID; }
    const std::string& PlayerName() const { return Player.PlayerName; }

    flatbuffers::Offset<LogicLevelParticipantSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicLevelParticipantSaveData& record);
};
