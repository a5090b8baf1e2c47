/*
 * Finds a fighter's target by passing the level's combat search its position, side and data row,
 * and whether to leave out fighters.
 */
#include "Logic/level/movement/LogicMovementUtils.h"

#include "Logic/data/simulation/LogicFighterData.h"
#include "Logic/data/simulation/LogicWeaponData.h"
#include "Logic/level/LogicLevel.h"

LogicGameObject* LogicMovementUtils::GetClosestTargetForFighter(LogicVector2 fighterPos, int64_t fighterOwnerPlayerId,
                                                                int32_t fighterTeamId, const LogicFighterData& fd,
                                                                const LogicLevel& lvl) {
    // A row without a primary weapon does not leave fighters out.
    const bool ignoresFighters = fd.PrimaryWeapon && !fd.PrimaryWeapon->CanTargetFighters;
    return lvl.GetClosestCombatTarget(fighterPos, fighterOwnerPlayerId, fd, fighterTeamId, ignoresFighters);
}
