#pragma once

#include <cstdint>
#include <optional>

#include "Logic/level/movement/LogicMovementScript.h"
#include "Logic/math/LogicVector2.h"

class LogicFighter;
class LogicFighterData;

/// What the scripts of moving fighters share: the slide out of a carrier, and steering after a target with a smoothed
/// speed and turn rate.
class LogicMovementScriptFighterBase : public LogicMovementScript {
public:
    void SaveToBuffer(BinaryWriter& writer) const override;
    void LoadFromBuffer(BinaryReader& reader) override;
    void CalculateChecksum(int32_t& h) const override;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t objectID) const override;
    void SetInitialPosition(LogicVector2 t, LogicLevel& lvl, int32_t initialTargetOverride) override;
    void SetCustomLaunchParams(LogicVector2 launchLocalOffset, int32_t launchPeriodTicks,
                               const LogicShipBase& launchingShip) override;
    bool DisablePenetrationTest() const override { return m_launchParams.has_value(); }
    void GetMoveInfo(int32_t& moveSpeedFP, int32_t& headingAngleFP) const override;
    void OverrideFighterSpeed(int32_t overrideSpeedFP) override { m_forwardSpeed = overrideSpeedFP; }

protected:
    explicit LogicMovementScriptFighterBase(LogicFighter& owner);

    /// False during the launch preparation.
    bool CanMove() const;
    /// Advances the slide out of the carrier, and returns whether it still holds the fighter.
    bool UpdateLaunch();

    LogicGameObject* FindClosestTarget(const LogicLevel& lvl) const;
    /// Turns along the offset at once, unless it is too short to have a direction.
    void TurnAlong(LogicVector2 offset);
    /// One step of steering after the target.
    void FollowTarget(const LogicGameObject& target, LogicVector2 moveFromEffects);
    /// One step along the heading at the current speed.
    void MoveForward(LogicVector2 moveFromEffects);
    void UpdateOBB();

    LogicFighter& m_owner;
    const LogicFighterData& m_fighterData;
    LogicVector2 m_moveTarget;
    int32_t m_forwardSpeed = 0;
    int32_t m_forwardSpeedChangeRateFP = 0;

private:
    /// A slide from a carrier's launch point to a point beside it. Both follow the carrier while it exists.
    struct LaunchParams {
        int32_t m_launchPeriodTicksRemaining = 0;
        int32_t m_launchPeriodTicksTotal = 0;
        int32_t m_launchShipId = -1;
        LogicVector2 m_launchBasePosition;
        LogicVector2 m_launchTargetPosition;
        LogicVector2 m_launchLocalOffsetPosition;

        template <class Stream>
        void Fields(Stream& stream) {
            stream(m_launchPeriodTicksRemaining, m_launchPeriodTicksTotal, m_launchShipId, m_launchBasePosition,
                   m_launchTargetPosition, m_launchLocalOffsetPosition);
        }
    };

    void UpdateLaunchPositionAndOrientation(const LogicShipBase* launchShip);
    void UpdateSpeed(const LogicGameObject& target, int32_t distance, bool facingAway);
    int32_t GetSpeedInRange(const LogicGameObject& target, int32_t distance) const;
    int32_t GetTurnRateFP(int32_t angle, bool facingAway) const;
    void Turn(int32_t wantedTurnSpeedFP);

    int32_t m_turnSpeedFP = 0;
    int32_t m_turnSpeedChangeRateFP = 0;
    std::optional<LaunchParams> m_launchParams;
};
