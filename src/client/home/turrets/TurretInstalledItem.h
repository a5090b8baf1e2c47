#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class LogicOwnedShipInfo;
class LogicOwnedTurretInfo;

/// A row for a turret on the ship in the hangar. A tap opens the popup of its slot.
class TurretInstalledItem : public engine::Component {
public:
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Image> Icon;

    void SetTurret(const LogicOwnedTurretInfo& stats, const LogicOwnedShipInfo& ship, int slot);
    void OnItemClicked();

private:
    int m_shipDataIdx = 0;
    int m_slot = 0;
};
