#pragma once

#include <cstdint>

#include "Logic/level/movement/fighters/LogicMovementScriptHoming.h"

/// Rams the closest enemy, speeding up in stages, and destroys its fighter on contact or when no enemy is left.
class LogicMovementScriptDart final : public LogicMovementScriptHoming {
public:
    explicit LogicMovementScriptDart(LogicFighter& owner) : LogicMovementScriptHoming(owner) {}

    void SaveToBuffer(BinaryWriter& writer) const override;
    void LoadFromBuffer(BinaryReader& reader) override;
    void CalculateChecksum(int32_t& h) const override;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t objectID) const override;
    void MovementTick(LogicVector2 moveFromEffects) override;
    void SetInitialPosition(LogicVector2 t, LogicLevel& lvl, int32_t initialTargetOverride) override;

private:
    LogicGameObject* UpdateTarget();
    void AdvanceStage();
    void SelfDestruct(LogicGameObject& target);

    int32_t m_movementTicks = 0;
    /// An index into the row's dart speeds.
    uint8_t m_movementStage = 0;
    uint8_t m_updateTargetCounter = 0;
};
