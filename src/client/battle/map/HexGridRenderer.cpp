/*
 * Builds one ClientSector per logic sector when the grid is shown, and removes them when it is
 * hidden. Each time it is shown, the starting sectors of the ships are marked in their owners'
 * colours.
 */
#include "client/battle/map/HexGridRenderer.h"

#include "Logic/level/LogicLevel.h"
#include "Logic/level/modes/LevelBehaviorRespawn.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "client/battle/map/ClientSector.h"
#include "client/battle/view/ClientLevel.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(HexGridRenderer, HexCellPrefab);

void HexGridRenderer::SetGridVisible(bool visible, const ClientLevel& level) {
    if (!visible) {
        // Remove lets go of the logic sector, so the grid must be hidden while the level's sectors
        // still exist.
        for (const auto& cell : HexCells) {
            cell->Remove();
        }
        HexCells.clear();
        return;
    }
    if (HexCells.empty()) {
        LogicHexGridMap& grid = level.GetLogicLevel()->HexGrid;
        for (LogicSector& sector : grid.Sectors) {
            HexCells.push_back(engine::Instantiate<ClientSector>(HexCellPrefab, &GetNode()));
            HexCells.back()->SetSector(sector, grid);
        }
    }
    // Has to follow SetSector, because the views are looked up through their sectors.
    MarkRespawnSectors(level);
}

void HexGridRenderer::MarkRespawnSectors(const ClientLevel& level) {
    const LogicLevel& logic = *level.GetLogicLevel();
    if (!logic.RespawnBehavior) {
        return;
    }
    for (const auto& [objectId, start] : logic.RespawnBehavior->InitialPositions) {
        const LogicBattleship* ship = logic.GetBattleshipByObjectId(objectId);
        const auto sector = ClientSector::Of(logic.HexGrid.GetSectorAtPosition(start.StartPosition));
        // Skips ships that the level can't find and positions without a sector view.
        if (ship && sector) {
            sector->InitRespawnVisuals(level.GetPlayerColor(ship->OwnerPlayerId, ship->TeamID));
        }
    }
}
