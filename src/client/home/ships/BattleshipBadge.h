#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class LogicBattleshipData;

/// The portrait of a battleship's commander, in the shape of a player's badge.
class BattleshipBadge : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;

    void SetFromBattleship(const LogicBattleshipData& bsData);
    float GetBadgeScale() const;
};
