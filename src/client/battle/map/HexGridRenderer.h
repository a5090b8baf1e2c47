#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class ClientLevel;
class ClientSector;

/// Holds a view for each sector of a level.
class HexGridRenderer : public engine::Component {
public:
    engine::Template HexCellPrefab;
    /// In the order of the level's sectors.
    std::vector<engine::Handle<ClientSector>> HexCells;

    void SetGridVisible(bool visible, const ClientLevel& level);

private:
    static void MarkRespawnSectors(const ClientLevel& level);
};
