#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class LogicOwnedShipInfo;

/// An owned ship's experience, against what its next level asks for.
class ShipXPIndicator : public engine::Component {
public:
    engine::Handle<engine::Text> ShipXPAmt;
    engine::Handle<engine::Image> ShipXPFillbar;

    void SetShip(const LogicOwnedShipInfo& entry);
};
