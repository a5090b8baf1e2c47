/*
 * Turns one entry of a preview scene into a module activation, a new battleship or a new fighter.
 * A module entry creates nothing: it looks for the module on the player's battleships in the
 * level, so the command that places such a battleship has to run first. That battleship is
 * equipped from ModulesToInstallOnBattleship while it is built, which is what the later lookup
 * finds.
 */
#include "Logic/level/spawning/LogicCommandSpawnInPreviewScene.h"

#include <memory>

#include "Logic/LogicCallbacks.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"

namespace {
// Matches by table row and returns null if no ship of the player carries the module. The ship
// keeps ownership of the result.
LogicModule* FindModule(const LogicLevel& lvl, const LogicModuleData& data, int64_t playerId) {
    LogicModule* found = nullptr;
    lvl.IterateThroughAllBattleships([&](const LogicBattleship& ship) {
        if (ship.OwnerPlayerId != playerId) {
            return false;
        }
        for (const auto& module : ship.EquippedModules) {
            if (module->GetData().DataIndex() == data.DataIndex()) {
                found = module.get();
                return true;
            }
        }
        return false;
    });
    return found;
}
} // namespace

void LogicCommandSpawnInPreviewScene::ExecuteForLevel(LogicLevel& level) {
    DoSpawn(SpawnInfo, level, PlayerId());
}

void LogicCommandSpawnInPreviewScene::DoSpawn(const LogicSceneData::SceneSpawnInfo& spawn, LogicLevel& lvl,
                                              int64_t playerId) const {
    // At most one branch runs: a module wins over a battleship, and a battleship over a fighter.
    // An entry with none of them does nothing.
    if (spawn.ModuleToSpawn) {
        DoSpawnModule(lvl, *spawn.ModuleToSpawn, spawn.SpawnPosition, playerId);
    } else if (spawn.BattleshipToSpawn) {
        DoSpawnBattleship(lvl, *spawn.BattleshipToSpawn, spawn.SpawnPosition, spawn.SpawnOrientationAngle, playerId);
    } else if (spawn.FighterToSpawn) {
        DoSpawnFighter(lvl, *spawn.FighterToSpawn, spawn.SpawnPosition, spawn.SpawnOrientationAngle, playerId);
    }
}

void LogicCommandSpawnInPreviewScene::DoSpawnModule(LogicLevel& lvl, const LogicModuleData& data, LogicVector2 pos,
                                                    int64_t playerId) {
    if (LogicModule* module = FindModule(lvl, data, playerId)) {
        module->ActivateModuleNow(pos);
    } else {
        LogicCallbacks::Instance->LogWarning("Cannot find spawning ship for module " + data.Name);
    }
}

void LogicCommandSpawnInPreviewScene::DoSpawnBattleship(LogicLevel& lvl, const LogicBattleshipData& data,
                                                        LogicVector2 pos, int32_t angle, int64_t playerId) const {
    // Scene angles are whole degrees and movement headings are thousandths, so 90 becomes 90000.
    const int32_t headingFP = angle * LogicMath::kOneFP;
    auto ship = std::make_shared<LogicBattleship>(&data, true, LogicGameObject::kNoTeam, 0);
    // FindModule compares this owner, so it must be the player whose module entries follow.
    ship->OwnerPlayerId = playerId;
    ship->SetPosition(pos);
    ship->GetMovementComponent().SetHeadingAngleFP(headingFP);
    ship->UpdateBounds(pos, headingFP);
    for (const int32_t moduleIndex : ModulesToInstallOnBattleship) {
        ship->EquipModule(LogicDataTables::Instance->m_lstModuleData[moduleIndex], 0);
    }
    // The ship goes in last, already placed and equipped, and the move leaves the local pointer
    // empty.
    lvl.AddObjectToScene(std::move(ship));
}

void LogicCommandSpawnInPreviewScene::DoSpawnFighter(LogicLevel& lvl, const LogicFighterData& data, LogicVector2 pos,
                                                     int32_t angle, int64_t playerId) {
    lvl.SpawnFighter(data, pos, angle, playerId, LogicGameObject::kNoTeam, 0, LogicGameObject::kNoObjectId, 0);
}
