#pragma once

#include "Logic/level/movement/LogicMovementScript.h"

/// Stays where it was placed, and takes no part in pushing overlapping fighters apart.
class LogicMovementScriptStructure final : public LogicMovementScript {
public:
    void MovementTick(LogicVector2) override {}
    void SetInitialPosition(LogicVector2, LogicLevel&, int32_t) override {}
    bool DisablePenetrationTest() const override { return true; }
};
