/*
 * Declares a fighter script that carries two values of its own from tick to tick, a tick count and
 * an object id, on top of the steering state it inherits. Saving, loading and checksums are
 * overridden along with the movement itself.
 */
#pragma once

#include <cstdint>

#include "Logic/level/movement/fighters/LogicMovementScriptFighterBase.h"

/// Follows the target of the fighter's primary weapon, or else the closest enemy anywhere in the level.
class LogicMovementScriptFighterAttackClosest : public LogicMovementScriptFighterBase {
public:
    explicit LogicMovementScriptFighterAttackClosest(LogicFighter& owner) : LogicMovementScriptFighterBase(owner) {}

    void SaveToBuffer(BinaryWriter& writer) const override;
    void LoadFromBuffer(BinaryReader& reader) override;
    void CalculateChecksum(int32_t& h) const override;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t objectID) const override;
    void MovementTick(LogicVector2 moveFromEffects) override;
    void SetInitialPosition(LogicVector2 t, LogicLevel& lvl, int32_t initialTargetOverride) override;

private:
    const LogicGameObject* RefreshClosestTarget();

    int32_t m_targetRefreshTicks = 0;
    // An id rather than a pointer, so the object must be looked up again before use and may be
    // gone by then.
    int32_t m_cachedClosestTargetId = -1;
};
