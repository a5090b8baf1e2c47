#pragma once

#include "Logic/level/movement/fighters/LogicMovementScriptFighterAttackClosest.h"

/// Attacks the closest enemy, but starts out on the heading it was spawned with.
class LogicMovementScriptGaiaFighter final : public LogicMovementScriptFighterAttackClosest {
public:
    using LogicMovementScriptFighterAttackClosest::LogicMovementScriptFighterAttackClosest;

    void SetInitialPosition(LogicVector2, LogicLevel&, int32_t) override {}
};
