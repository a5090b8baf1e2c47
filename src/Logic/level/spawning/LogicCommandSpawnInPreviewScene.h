#pragma once

#include <cstdint>
#include <vector>

#include "Logic/data/simulation/LogicSceneData.h"
#include "Logic/level/commands/LogicCommand.h"

/// Places one battleship or fighter of a preview scene, or fires one of its modules. It exists only on the client and
/// never travels in a message or a replay.
class LogicCommandSpawnInPreviewScene final : public LogicCommand {
public:
    void ExecuteForLevel(LogicLevel& level) override;

    LogicSceneData::SceneSpawnInfo SpawnInfo;
    /// Row indices of the modules table, each once, in slot order.
    std::vector<int32_t> ModulesToInstallOnBattleship;

protected:
    std::string_view TypeName() const override { return "LogicCommandSpawnInPreviewScene"; }

private:
    void DoSpawn(const LogicSceneData::SceneSpawnInfo& spawn, LogicLevel& lvl, int64_t playerId) const;
    static void DoSpawnModule(LogicLevel& lvl, const LogicModuleData& data, LogicVector2 pos, int64_t playerId);
    void DoSpawnBattleship(LogicLevel& lvl, const LogicBattleshipData& data, LogicVector2 pos, int32_t angle,
                           int64_t playerId) const;
    static void DoSpawnFighter(LogicLevel& lvl, const LogicFighterData& data, LogicVector2 pos, int32_t angle,
                               int64_t playerId);
};
