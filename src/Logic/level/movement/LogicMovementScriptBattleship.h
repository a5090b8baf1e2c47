#pragma once

#include <cstdint>

#include "Logic/level/movement/LogicMovementScript.h"

class LogicBattleship;
class LogicBattleshipData;

/// Turns a battleship on the spot until it faces its destination, then drives it there in a straight line. A ship
/// whose passive ability teleports waits after the turn and jumps instead.
class LogicMovementScriptBattleship final : public LogicMovementScript {
public:
    static constexpr int32_t MOVE_TYPE = kBattleship;

    explicit LogicMovementScriptBattleship(LogicBattleship& owner);

    void SaveToBuffer(BinaryWriter& writer) const override;
    void LoadFromBuffer(BinaryReader& reader) override;
    void CalculateChecksum(int32_t& h) const override;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t objectID) const override;
    void MovementTick(LogicVector2 moveFromEffects) override;
    void SetInitialPosition(LogicVector2 t, LogicLevel& lvl, int32_t initialTargetOverride) override;
    void GetMoveInfo(int32_t& moveSpeedFP, int32_t& headingAngleFP) const override;

    void RotateTowardsThenStartMoving(LogicVector2 target);
    void StopMovement();
    bool CanStartMoving() const { return !m_movingToNewDestination; }

    /// True for the whole move, the turn included.
    bool IsMovingToNewDestination() const { return m_movingToNewDestination; }
    bool IsRotatingToNewDestination() const { return m_rotatingToNewDestination; }
    bool IsTeleporting() const;
    int32_t GetTeleportPctFP() const;

    LogicVector2 GetMoveTarget() const { return m_moveTarget; }
    int32_t GetLastTotalMoveDistance() const { return m_battleshipLastTotalMoveDistance; }
    int32_t GetForwardSpeed() const { return m_forwardSpeed; }
    void SetForwardSpeed(int32_t unitsPerSecond) { m_forwardSpeed = unitsPerSecond; }

    /// Makes a teleporting ship drive until its next arrival, as it does when it enters a match.
    void SetFirstMove(bool firstMove) { m_firstMove = firstMove; }

private:
    template <class Self, class Stream>
    static void StreamState(Self& self, Stream& stream) {
        stream(self.m_moveTarget, self.m_forwardSpeed, self.m_forwardSpeedChangeRateFP, self.m_turnSpeedFP,
               self.m_turnSpeedChangeRateFP, self.m_movingToNewDestination, self.m_rotatingToNewDestination,
               self.m_battleshipLastTotalMoveDistance, self.m_teleportDelayTicks, self.m_firstMove);
    }

    void UpdateFaceDestination();
    void Turn(int32_t wantedTurnSpeedFP);
    void FinishTurn(LogicVector2 direction);
    void UpdateBattleshipMovement();
    void UpdateTeleport();
    void OnDestinationReached();
    LogicVector2 DirectionToTarget() const;
    /// Negative when the direction lies towards higher headings.
    int32_t DegreesOffTheNose(LogicVector2 direction) const;
    int32_t TeleportDelayTicks() const;

    LogicBattleship& m_owner;
    const LogicBattleshipData& m_battleshipData;
    bool m_rotatingToNewDestination = false;
    bool m_movingToNewDestination = false;
    bool m_firstMove = false;
    LogicVector2 m_moveTarget;
    int32_t m_turnSpeedFP = 0;
    int32_t m_turnSpeedChangeRateFP = 0;
    int32_t m_forwardSpeed = 0;
    int32_t m_forwardSpeedChangeRateFP = 0;
    int32_t m_battleshipLastTotalMoveDistance = 0;
    int32_t m_teleportDelayTicks = -1;
};
