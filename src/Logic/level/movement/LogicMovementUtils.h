#pragma once

#include <cstdint>

#include "Logic/math/LogicVector2.h"

class LogicFighterData;
class LogicGameObject;
class LogicLevel;

/// The target search that modules, fighter scripts and the placement preview share.
class LogicMovementUtils {
public:
    /// What a fighter of this row would attack first from this position, if anything.
    static LogicGameObject* GetClosestTargetForFighter(LogicVector2 fighterPos, int64_t fighterOwnerPlayerId,
                                                       int32_t fighterTeamId, const LogicFighterData& fd,
                                                       const LogicLevel& lvl);
};
