#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class LogicBattleshipData;

/// The face of a battleship's commander.
class ShipCommanderPortrait : public engine::Component {
public:
    engine::Handle<engine::Image> Portrait;

    void SetPortrait(const LogicBattleshipData& bsData);
};
