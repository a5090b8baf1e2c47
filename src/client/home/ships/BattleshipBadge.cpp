/*
 * Shows a ship's portrait, whose path is "portraits/" followed by the icon name in its data.
 */
#include "client/home/ships/BattleshipBadge.h"

#include "Logic/data/simulation/LogicBattleshipData.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(BattleshipBadge, Icon);

void BattleshipBadge::SetFromBattleship(const LogicBattleshipData& bsData) {
    Icon->SetPicture("portraits/" + bsData.Icon);
}
