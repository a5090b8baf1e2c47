#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Logic/data/LogicData.h"
#include "Logic/math/LogicVector2.h"

class LogicBattleshipData;
class LogicFighterData;
class LogicLevel;
class LogicModuleData;

/// A preview scene: a small scripted level that shows a ship or module at work, outside any match.
class LogicSceneData : public LogicData {
public:
    /// At most one of the rows is set. With none, the name was unknown and nothing spawns.
    struct SceneSpawnInfo {
        const LogicFighterData* FighterToSpawn = nullptr;
        const LogicBattleshipData* BattleshipToSpawn = nullptr;
        const LogicModuleData* ModuleToSpawn = nullptr;
        LogicVector2 SpawnPosition;
        /// In whole degrees.
        int32_t SpawnOrientationAngle = 0;
        int32_t TickToSpawn = 0;
    };

    static constexpr int32_t EnemyPlayerId = -1;

    std::vector<SceneSpawnInfo> FriendlySpawns;
    std::vector<SceneSpawnInfo> EnemySpawns;
    LogicVector2 CameraPos;
    /// The view size times 1000; 0 keeps the preview's own.
    int32_t CameraZoom = 0;
    /// An optional camera glide, written as x!y!ticks.
    std::string CameraAnimNameOrData;
    /// The tick after which the preview fades out; 0 for never.
    int32_t EndTick = 0;

    void Load(const CsvRow& row) override;

    /// Entries joined by "_".
    static std::vector<SceneSpawnInfo> ParseSpawns(std::string_view spawns);
    /// type!name!x!y!angle!ms, where the type is "bs" (battleship), "f" (fighter) or "m" (module).
    static SceneSpawnInfo ParseSpawn(std::string_view spawn);

    /// Schedules the spawns in a new level and runs its first tick.
    void CreateSceneInLevel(LogicLevel& lvl, int64_t friendlyPlayerId) const;
};
