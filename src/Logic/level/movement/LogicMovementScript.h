#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "Logic/math/LogicVector2.h"

class BinaryReader;
class BinaryWriter;
class ChecksumDebugger;
class LogicGameObject;
class LogicLevel;
class LogicShipBase;

/// The way one kind of ship moves. The base keeps the heading and turns a slow-down into the number of steps that the
/// script takes in a tick. A subclass saves, loads and sums the base's state first and its own after it.
class LogicMovementScript {
public:
    /// The numbers by which the fighters table names a script.
    enum Type : int32_t {
        kBattleship = 0,
        kFighterAttackClosest = 1,
        kDart = 2,
        kStructure = 3,
        kRocket = 5,
        kGaiaFighter = 6,
    };

    static constexpr int32_t kNoCachedAngle = std::numeric_limits<int32_t>::max();

    static std::unique_ptr<LogicMovementScript> CreateMovementScript(int32_t type, LogicGameObject& owner);

    LogicMovementScript() = default;
    LogicMovementScript(const LogicMovementScript&) = delete;
    LogicMovementScript& operator=(const LogicMovementScript&) = delete;
    virtual ~LogicMovementScript() = default;

    virtual void SaveToBuffer(BinaryWriter& writer) const;
    virtual void LoadFromBuffer(BinaryReader& reader);
    virtual void CalculateChecksum(int32_t& h) const;
    virtual void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t objectID) const;
    virtual void MovementTick(LogicVector2 moveFromEffects) = 0;
    virtual void SetInitialPosition(LogicVector2 t, LogicLevel& lvl, int32_t initialTargetOverride) = 0;
    virtual void SetCustomLaunchParams(LogicVector2 /*launchLocalOffset*/, int32_t /*launchPeriodTicks*/,
                                       const LogicShipBase& /*launchingShip*/) {}
    virtual bool DisablePenetrationTest() const { return false; }
    virtual void GetMoveInfo(int32_t& moveSpeedFP, int32_t& headingAngleFP) const;
    virtual void OverrideFighterSpeed(int32_t /*overrideSpeedFP*/) {}

    /// Takes as many steps as the slow-down allows this tick.
    void Tick(LogicVector2 moveFromEffects);

    /// The strength is steps per tick in thousandths, so the weaker of two slow-downs wins.
    void SetSlowdown(int32_t slowdownStrengthFP, int32_t slowdownTicks);

    int32_t HeadingAngleFP() const { return m_headingAngleFP; }
    void SetHeadingAngleFP(int32_t angleFP) { m_headingAngleFP = angleFP; }

    int32_t GetCachedAngleToTarget(int32_t targetID) const {
        return targetID == m_cachedAngleTargetID ? m_cachedAngleToTarget : kNoCachedAngle;
    }

protected:
    int32_t m_headingAngleFP = 0;
    int32_t m_cachedAngleToTarget = kNoCachedAngle;
    int32_t m_cachedAngleTargetID = -1;

private:
    int32_t m_slowdownTicks = 0;
    int32_t m_slowdownFactorFP = 0;
    int32_t m_ticksToSimulateRemainderFP = 0;
};
