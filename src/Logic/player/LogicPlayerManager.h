#pragma once

class LogicHumanPlayer;

/// The base of the objects that each hold one part of a player, who owns them.
class LogicPlayerManager {
public:
    explicit LogicPlayerManager(LogicHumanPlayer& player) : m_player(player) {}

protected:
    ~LogicPlayerManager() = default;

    LogicHumanPlayer& m_player;
};
