#pragma once

#include <cstdint>

#include "Logic/level/movement/fighters/LogicMovementScriptFighterBase.h"

/// What darts and rockets share: they fly straight at one tracked object, with no limit on their turns.
class LogicMovementScriptHoming : public LogicMovementScriptFighterBase {
protected:
    using LogicMovementScriptFighterBase::LogicMovementScriptFighterBase;

    void StartTracking(const LogicGameObject& target, LogicVector2 from);
    LogicGameObject* GetTrackedObject() const;
    /// Turns to the target's attack position. Returns false when that is too close to have a direction. The server
    /// then takes the heading of the short offset as it is, which is always about a quarter turn, and so do we.
    bool AimAt(const LogicGameObject& target);
    void Fly(int32_t wantedSpeed, LogicVector2 moveFromEffects);
    bool Touches(LogicVector2 point) const;

    int32_t m_trackObjectID = -1;
};
