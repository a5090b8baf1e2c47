/*
 * Small helpers that turn a participant's logic data into a name, a standing and a ship view for
 * the HUD.
 */
#include "client/battle/hud/participants/Participants.h"

#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/shell/Shortcuts.h"

std::string ParticipantName(const LogicLevelParticipant& participant) {
    // A negative player id marks a bot.
    return participant.PlayerID() < 0 ? Loc("TID_BOT_NAME") : participant.PlayerName();
}

std::string ParticipantStanding(const LogicLevelParticipant& participant, const char* prefix) {
    const int32_t position = participant.FinalPositionInlevel;
    // Positions are stored from 0, so position 2 with the prefix "#" gives "#3".
    return position == LogicLevelParticipant::kUndecided ? "" : prefix + std::to_string(position + 1);
}

ClientBattleship* FindShipView(const LogicLevel& level, const LogicLevelParticipant& participant) {
    const LogicBattleship* ship = level.GetBattleshipByObjectId(participant.ShipInLevelObjectID);
    // The result is also null when the ship has no listener or one of another type.
    return ship ? dynamic_cast<ClientBattleship*>(ship->Listener) : nullptr;
}
