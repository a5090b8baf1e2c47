/*
 * Shows a commander's face, using the picture in "portraits/" that the ship row's Icon names.
 */
#include "client/home/combat/ShipCommanderPortrait.h"

#include "Logic/data/simulation/LogicBattleshipData.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ShipCommanderPortrait, Portrait);

void ShipCommanderPortrait::SetPortrait(const LogicBattleshipData& bsData) {
    Portrait->SetPicture("portraits/" + bsData.Icon);
}
