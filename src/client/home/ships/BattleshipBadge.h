#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class LogicBattleshipData;

/// Stands for a kind of battleship, in the same frame as a player's badge.
class BattleshipBadge : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;

    void SetFromBattleship(const LogicBattleshipData& bsData);
    float GetBadgeScale() const { return GetNode().Width() / kUnscaledWidth; }

private:
    static constexpr float kUnscaledWidth = 164;
};
