#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

class BattleshipBadge;
class LogicBattleship;
class LogicBattleshipData;

/// One participant at the edge of the screen: the ship's commander, and its health in the participant's colour.
class LevelParticipantPortrait : public engine::Component {
public:
    engine::Handle<BattleshipBadge> Badge;
    engine::Handle<engine::Node> EliminatedIndicator;
    engine::Handle<engine::Image> HealthBorder;
    engine::Handle<engine::Image> HealthFillbar;
    engine::Handle<engine::CanvasGroup> FadeGroup;

    /// The ship may be null.
    void SetPlayerInfo(engine::Color color, const LogicBattleship* ship, const LogicBattleshipData& data);
    void SetHealth(const LogicBattleship* ship);
    void SetDead();
};
