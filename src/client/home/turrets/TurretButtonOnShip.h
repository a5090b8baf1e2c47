#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

/// The touch area over one turret slot of the ship in the hangar.
class TurretButtonOnShip : public engine::Component {
public:
    engine::Handle<engine::Button> Button;
    int SlotIndex = 0;
    int ShipDataIdx = 0;
};
