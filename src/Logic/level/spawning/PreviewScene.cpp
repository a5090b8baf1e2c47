// The one operation of a scene row that needs a level. It lives here so that the data rows stay free of the simulation.

#include <algorithm>
#include <memory>
#include <vector>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/spawning/LogicCommandSpawnInPreviewScene.h"

namespace {
using Spawns = std::vector<LogicSceneData::SceneSpawnInfo>;

/// Gives the participant one module for every spawn that uses one, and returns those modules without the repeats.
std::vector<int32_t> InstallModules(LogicLevel& lvl, const Spawns& spawns, int64_t playerId) {
    std::vector<int32_t> distinctModules;
    for (const LogicSceneData::SceneSpawnInfo& spawn : spawns) {
        if (!spawn.ModuleToSpawn) {
            continue;
        }
        const int32_t moduleIndex = spawn.ModuleToSpawn->DataIndex();
        lvl.GetParticipant(playerId).InstalledModulesPerSlot.push_back(moduleIndex);
        if (std::ranges::find(distinctModules, moduleIndex) == distinctModules.end()) {
            distinctModules.push_back(moduleIndex);
        }
    }
    return distinctModules;
}

void ScheduleSide(LogicLevel& lvl, const Spawns& spawns, int64_t playerId) {
    const std::vector<int32_t> modules = InstallModules(lvl, spawns, playerId);
    for (const LogicSceneData::SceneSpawnInfo& spawn : spawns) {
        auto command = std::make_shared<LogicCommandSpawnInPreviewScene>();
        command->SetPlayerId(playerId);
        command->SpawnInfo = spawn;
        command->ModulesToInstallOnBattleship = modules;
        lvl.CommandManager.ScheduleCommand(std::move(command), std::max(lvl.CurrentTick + 1, spawn.TickToSpawn));
    }
}
} // namespace

void LogicSceneData::CreateSceneInLevel(LogicLevel& lvl, int64_t friendlyPlayerId) const {
    ScheduleSide(lvl, FriendlySpawns, friendlyPlayerId);
    ScheduleSide(lvl, EnemySpawns, EnemyPlayerId);
    lvl.NextTick();
}
