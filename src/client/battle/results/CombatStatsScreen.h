#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class ClientLevel;
class LogicLevel;
class LogicLevelParticipant;
class PlayerBadge;

/// One participant's figures at the end of a match.
class CombatStatItem : public engine::Component {
public:
    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Text> Standing;
    engine::Handle<engine::Text> PlayerName;
    engine::Handle<PlayerBadge> Badge;
    engine::Handle<engine::Text> TotalDamage;
    engine::Handle<engine::Text> HydroUsed;
    engine::Handle<engine::Text> FightersDestroyed;

    void SetInfo(const LogicLevelParticipant& participant);
};

/// Lists the participants of a match that has ended: team by team, or else in the order in which they finished.
class CombatStatsScreen : public engine::Component {
public:
    engine::Color ItemBackColor;
    engine::Color ItemBackColorAlt;
    engine::Color ItemBackColorLocalPlayer;
    engine::Template ItemPrefab;
    engine::Template StatSeparatorPrefab_MyTeam;
    engine::Template StatSeparatorPrefab_EnemyTeam;
    engine::Handle<engine::Node> StatItemContainer;

    void Populate(const ClientLevel& clientLevel);

private:
    static bool CompareFinalPos(const LogicLevelParticipant* a, const LogicLevelParticipant* b);

    void ListByTeam(const LogicLevel& level);
    void ListByStanding(const LogicLevel& level);
    void AddRow(const LogicLevelParticipant& participant, engine::Color color);
};
