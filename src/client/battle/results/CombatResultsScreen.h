#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class ClientLevel;
class LogicLevelParticipant;
class LogicMatchResult;
class PlayerBadge;
class RenderObjectOverUI;
class ShipRankIndicator;

/// Victory, defeat or the final rank, with the local player's ship and the influence that it has won or lost.
class CombatResultsScreen : public engine::Component {
public:
    engine::Handle<engine::Node> VictoryArea;
    engine::Handle<engine::Node> DefeatArea;
    engine::Handle<engine::Node> FinalRankArea;
    engine::Handle<engine::Text> FinalRankText;
    /// Shown for a first place, with or without teams.
    engine::Handle<engine::Node> Celebration;
    engine::Handle<engine::Text> InfluenceDiffText;
    engine::Handle<PlayerBadge> LocalPlayer;
    engine::Handle<RenderObjectOverUI> LocalBattleshipRenderer;
    engine::Handle<ShipRankIndicator> LocalShipRank;

    void Populate(const ClientLevel& clientLevel, const LogicMatchResult& result);

private:
    void ShowOwnShip(const ClientLevel& clientLevel, const LogicLevelParticipant& me);
};
