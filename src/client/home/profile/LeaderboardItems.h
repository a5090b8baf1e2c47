#pragma once

#include <cstdint>

#include "Logic/data/LogicPlayerInfo.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class ActionsPopup;
class LogicShipLeaderboardEntry;
class PlayerBadge;

/// A row of a leaderboard that stands for a player, and offers what can be done with them.
class LeaderboardItem : public engine::Component {
public:
    engine::Handle<engine::Text> PositionText;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> InfluenceAmt;
    /// Marks the local player's row; may be left out.
    engine::Handle<engine::Node> Highlight;
    engine::Handle<PlayerBadge> Badge;
    engine::Handle<engine::Node> PopupRoot;

    void OnItemClicked();

protected:
    void Show(int position, const LogicPlayerInfo& player, int32_t score);

private:
    LogicPlayerInfo m_entry;
    engine::Handle<ActionsPopup> m_popup;
};

/// A player with the influence of all their ships.
class PlayerLeaderboardItem : public LeaderboardItem {
public:
    void SetPlayer(int position, const LogicPlayerInfo& player) { Show(position, player, player.InfluenceScore); }
};

/// A player with the influence of one ship.
class ShipLeaderboardItem : public LeaderboardItem {
public:
    void SetShip(int position, const LogicShipLeaderboardEntry& entry);
};
