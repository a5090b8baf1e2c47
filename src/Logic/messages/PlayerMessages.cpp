/*
 * Decides whether a player meets the ship and rank that a portrait asks for.
 */
#include "Logic/messages/PlayerMessages.h"

#include "Logic/data/meta/LogicPortraitData.h"
#include "Logic/player/LogicHumanPlayer.h"

bool LogicMessageChangePlayerNameAndPortrait::CheckPortraitShipRequirements(const LogicHumanPlayer& player,
                                                                            const LogicPortraitData& pd) {
    // No ship is asked for, so ReqShipRank is not looked at either.
    if (pd.ReqShip == -1) {
        return true;
    }
    // A player without a ShipManager counts as not owning the ship. For an owned one, a
    // ReqShipRank of 3 is met from ShipRank 2.
    const LogicOwnedShipInfo* ship = player.ShipManager ? player.ShipManager->GetOwnedShip(pd.ReqShip) : nullptr;
    // The row counts ranks from 1, the ship from 0.
    return ship && (pd.ReqShipRank <= 0 || ship->ShipRank >= pd.ReqShipRank - 1);
}
