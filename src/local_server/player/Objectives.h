#pragma once

#include <cstdint>

class LogicLevelParticipant;
class LogicMessageClaimObjective;
class Player;

/// The daily and weekly tasks of a player who has chosen a name. Multiplayer matches advance them.
namespace Objectives {

/// Fills each list whose period is over. What is complete stays until it is claimed.
void Renew(Player& player, int32_t now);
void Advance(Player& player, const LogicLevelParticipant& participant, int32_t levelIdx, bool hasWon);
void Claim(Player& player, const LogicMessageClaimObjective& request);

} // namespace Objectives
