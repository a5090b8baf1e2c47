#pragma once

#include <string>

class ClientBattleship;
class LogicLevel;
class LogicLevelParticipant;

/// All bots go by the same name.
std::string ParticipantName(const LogicLevelParticipant& participant);
/// The final place, counted from 1, after the prefix; empty while it is undecided.
std::string ParticipantStanding(const LogicLevelParticipant& participant, const char* prefix = "");
/// Null while the participant has no ship in the level.
ClientBattleship* FindShipView(const LogicLevel& level, const LogicLevelParticipant& participant);
