#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class LogicLevel;

/// The score of a siege: each side's base and relics, and the time until the relics are turned into a fleet.
class SiegeUI : public engine::Component {
public:
    engine::Handle<engine::Node> FighterSpawnArea;
    engine::Handle<engine::Text> FighterSpawnSecondsLeft;
    engine::Handle<engine::Text> MyBaseHealth;
    engine::Handle<engine::Text> EnemyBaseHealth;
    engine::Handle<engine::Image> MyBaseFill;
    engine::Handle<engine::Image> EnemyBaseFill;
    engine::Handle<engine::Text> MyTeamRelics;
    engine::Handle<engine::Text> EnemyTeamRelics;

    void UpdateOncePerSecond(const LogicLevel& level);

private:
    void ShowNextSpawn(const LogicLevel& level);
};
