#pragma once

#include <cstdint>
#include <memory>

class LogicBattleship;
class LogicCommand;
class LogicLevel;
class LogicLevelParticipant;

/// Plays as an attentive newcomer would, well enough to win the campaign: it follows the tutorial's prompts, keeps
/// inside a collapsing circle, and uses its modules in turn towards the nearest enemy.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(int64_t playerId) : m_playerId(playerId) {}

    /// A new account's loadout at a campaign row: the starter ship with the first modules it was given, not upgraded.
    static LogicLevelParticipant Newcomer(int64_t playerId, int32_t campaignIndex);

    /// A command that is valid now and carries the player's id, or null when there is nothing to do. It changes nothing
    /// in the level. Over a connection, let each command be executed before asking for the next.
    std::shared_ptr<LogicCommand> NextCommand(LogicLevel& level);

    /// Ticks a level that has no server, acting twice a second. Returns whether the match ended in time.
    bool PlayToEnd(LogicLevel& level, int32_t maxSeconds);

private:
    std::shared_ptr<LogicCommand> Decide(const LogicLevel& level, const LogicBattleship& ship) const;

    int64_t m_playerId;
    int32_t m_modulesUsed = 0;
};
