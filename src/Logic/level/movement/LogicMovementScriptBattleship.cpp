/*
 * Carries out a battleship's move order in phases. RotateTowardsThenStartMoving raises both the
 * rotating and the moving flag, and MovementTick then turns the ship until the rotating flag
 * drops. After that it drives or teleports until OnDestinationReached clears the moving flag and
 * takes any relic at the claimed nav point. Each phase that changes position or heading also
 * refreshes the owner's bounds.
 */
#include "Logic/level/movement/LogicMovementScriptBattleship.h"

#include <string>

#include <fmt/format.h>

#include "Logic/data/simulation/LogicBattleshipData.h"
#include "Logic/data/simulation/LogicPassiveAbilityData.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/modes/LevelBehaviorSiege.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"

namespace {

/// A destination fewer degrees off the nose than this needs no more turning.
constexpr int32_t kFacingToleranceDegrees = 5;
/// A braking ship that wants no more speed than this has arrived.
constexpr int32_t kArrivalSpeed = 9;

} // namespace

// The ship and its data row are kept by reference, so the ship must already have its row and both
// must outlive the script.
LogicMovementScriptBattleship::LogicMovementScriptBattleship(LogicBattleship& owner)
    : m_owner(owner), m_battleshipData(*owner.GetBattleshipData()) {}

void LogicMovementScriptBattleship::SetInitialPosition(LogicVector2 t, LogicLevel&, int32_t) {
    // The target is the ship's own starting place and no flag is raised, so the ship stays idle
    // until it gets an order.
    m_moveTarget = t;
}

void LogicMovementScriptBattleship::GetMoveInfo(int32_t& moveSpeedFP, int32_t& headingAngleFP) const {
    // An idle ship reports heading 0 here whichever way it points. HeadingAngleFP gives the real
    // heading.
    moveSpeedFP = m_movingToNewDestination ? m_forwardSpeed : 0;
    headingAngleFP = m_movingToNewDestination ? m_headingAngleFP : 0;
}

void LogicMovementScriptBattleship::RotateTowardsThenStartMoving(LogicVector2 target) {
    m_rotatingToNewDestination = true;
    m_movingToNewDestination = true;
    // Speeds and their damping rates start from zero, so an order given in the middle of a move
    // makes the ship halt and turn first.
    m_turnSpeedFP = 0;
    m_turnSpeedChangeRateFP = 0;
    m_forwardSpeed = 0;
    m_forwardSpeedChangeRateFP = 0;
    m_moveTarget = target;
    // Measured before the first step, so it stays the full length of the move while the ship gets
    // closer.
    m_battleshipLastTotalMoveDistance = LogicVector2::Distance(m_owner.GetPosition(), target);
}

void LogicMovementScriptBattleship::StopMovement() {
    // This is not an arrival: no relic is taken, and the first-move flag keeps its value.
    m_rotatingToNewDestination = false;
    m_movingToNewDestination = false;
}

bool LogicMovementScriptBattleship::IsTeleporting() const {
    const LogicPassiveAbilityData* ability = m_battleshipData.PassiveAbility;
    // Already true during the turn, since the moving flag is up by then. The first move is driven
    // even by a ship that can teleport.
    return m_movingToNewDestination && !m_firstMove && ability && !ability->TeleportDelayTicks.empty();
}

int32_t LogicMovementScriptBattleship::GetTeleportPctFP() const {
    // With a delay of 20 ticks and 5 left this gives 1000 - 5000 / 20 = 750 thousandths. It has
    // meaning only while the countdown runs, and it needs a delay other than 0 as the divisor.
    return LogicMath::kOneFP - LogicMath::Div(m_teleportDelayTicks * LogicMath::kOneFP, TeleportDelayTicks());
}

int32_t LogicMovementScriptBattleship::TeleportDelayTicks() const {
    const LogicPassiveAbilityData* ability = m_battleshipData.PassiveAbility;
    // The list holds one delay per upgrade level, and at() throws if the ship's level lies beyond
    // it.
    return ability ? ability->TeleportDelayTicks.at(m_owner.ShipUpgradeLevel) : 0;
}

void LogicMovementScriptBattleship::MovementTick(LogicVector2) {
    // The order of these tests matters. The moving flag is also up while the ship turns, and a
    // teleporting ship counts as moving too, so the narrower states come first. The pull of
    // effects is not used.
    if (m_rotatingToNewDestination) {
        UpdateFaceDestination();
    } else if (IsTeleporting()) {
        UpdateTeleport();
    } else if (m_movingToNewDestination) {
        UpdateBattleshipMovement();
    }
}

LogicVector2 LogicMovementScriptBattleship::DirectionToTarget() const {
    LogicVector2 direction = m_moveTarget - m_owner.GetPosition();
    // The fallback gives callers a unit vector even when Normalize reports that it could not make
    // one.
    return direction.Normalize() ? direction : LogicVector2(0, LogicMath::kOneFP);
}

int32_t LogicMovementScriptBattleship::DegreesOffTheNose(LogicVector2 direction) const {
    const LogicVector2 nose = LogicVector2::CreateUnitVectorFromGameHeadingAngle(m_headingAngleFP);
    return LogicMath::SignedAngleBetweenNormalVectors(direction, nose);
}

void LogicMovementScriptBattleship::UpdateFaceDestination() {
    const LogicVector2 direction = DirectionToTarget();
    const int32_t degreesOff = DegreesOffTheNose(direction);
    if (LogicMath::Abs(degreesOff) < kFacingToleranceDegrees) {
        FinishTurn(direction);
    } else {
        // An offset of -30 means that the target lies at higher headings, so the wanted turn speed
        // is positive.
        Turn(degreesOff <= 0 ? m_battleshipData.MaxRotateSpeedFP : -m_battleshipData.MaxRotateSpeedFP);
        // The direction is the same before and after the turn, so a larger offset means that the
        // nose swung past it. Going from 6 degrees on one side to 7 on the other ends the turn,
        // where otherwise the ship could swing back and forth.
        const bool overshot = LogicMath::Abs(DegreesOffTheNose(direction)) > LogicMath::Abs(degreesOff);
        if (overshot) {
            FinishTurn(direction);
        }
    }
    m_owner.UpdateBounds(m_owner.GetPosition(), m_headingAngleFP);
}

void LogicMovementScriptBattleship::Turn(int32_t wantedTurnSpeedFP) {
    m_turnSpeedFP = LogicMath::SmoothDampFP(m_turnSpeedFP, wantedTurnSpeedFP, m_turnSpeedChangeRateFP,
                                            m_battleshipData.MaxRotateSpeedAchieveSecFP);
    const int32_t oldHeadingFP = m_headingAngleFP;
    // Turn speed is per second, so one step adds only a tick's share of it.
    m_headingAngleFP = LogicMath::WrapHeading(oldHeadingFP + LogicMath::Div(m_turnSpeedFP, LogicTime::TicksPerSecond));
    // A ship that cannot turn sets off as it stands.
    if (m_headingAngleFP == oldHeadingFP) {
        m_rotatingToNewDestination = false;
    }
}

void LogicMovementScriptBattleship::FinishTurn(LogicVector2 direction) {
    // Snaps to the exact direction, which removes the last few degrees within the tolerance. The
    // moving flag stays up, so the next step drives or teleports.
    m_headingAngleFP = direction.ToGameAngleFP();
    m_turnSpeedFP = 0;
    m_rotatingToNewDestination = false;
}

void LogicMovementScriptBattleship::UpdateBattleshipMovement() {
    const int32_t distanceSq = LogicVector2::DistanceSquared(m_owner.GetPosition(), m_moveTarget);
    int32_t wantedSpeed = m_battleshipData.MaxForwardSpeed;
    if (distanceSq < m_battleshipData.SlowdownDistanceSq) {
        // Wanted speed falls with the square of the distance. With a top speed of 100 and a
        // squared slow-down distance of 10000, a squared distance of 2500 gives 25, and 900 gives
        // 9, which counts as arrival.
        wantedSpeed = LogicMath::Div(distanceSq * wantedSpeed, m_battleshipData.SlowdownDistanceSq);
        if (wantedSpeed <= kArrivalSpeed) {
            // There is no return here, so the ship still takes this last step and rests near the
            // target, not exactly on it.
            OnDestinationReached();
        }
    }

    m_forwardSpeed = LogicMath::SmoothDamp(m_forwardSpeed, wantedSpeed, m_forwardSpeedChangeRateFP,
                                           m_battleshipData.MaxForwardSpeedAchieveSecFP);
    LogicVector2 stepFP = DirectionToTarget();
    // The step is scaled while still in fixed point and only then brought down to whole units,
    // which keeps slow movement from being lost early.
    stepFP.MultiplyByScalar(m_forwardSpeed, LogicTime::TicksPerSecond);
    const LogicVector2 position = m_owner.GetPosition() + stepFP.Denormalize();
    m_owner.SetPosition(position);

    // Ending up farther away than before means that the step went past the target. If arrival was
    // already handled above, a second call finds the relic gone.
    if (LogicVector2::DistanceSquared(position, m_moveTarget) > distanceSq) {
        OnDestinationReached();
    }
    m_owner.UpdateBounds(position, m_headingAngleFP);
}

void LogicMovementScriptBattleship::UpdateTeleport() {
    // A negative count means that no countdown is running. With a delay of 3 the count goes 2, 1,
    // 0, -1 and the ship jumps on the fourth step; with a delay of 0 it jumps at once.
    if (m_teleportDelayTicks < 0) {
        m_teleportDelayTicks = TeleportDelayTicks();
    }
    if (--m_teleportDelayTicks < 0) {
        m_owner.SetPosition(m_moveTarget);
        OnDestinationReached();
        m_owner.UpdateBounds(m_moveTarget, m_headingAngleFP);
    }
}

void LogicMovementScriptBattleship::OnDestinationReached() {
    // From here on, a ship with the teleport ability jumps on its next order.
    m_firstMove = false;
    m_teleportDelayTicks = -1;
    m_movingToNewDestination = false;

    const LogicLevel& level = *m_owner.GetLevel();
    LogicNavPoint* navPoint = level.GetNavPointByObjectId(m_owner.ClaimedNavPointID);
    if (!navPoint || !navPoint->HasRelic) {
        return;
    }
    if (level.SiegeBehavior) {
        level.SiegeBehavior->OnRelicCollected(m_owner.TeamID);
    }
    // Clearing the flag makes a relic count once. It is removed even in a level without siege
    // behaviour.
    navPoint->HasRelic = false;
    if (navPoint->Listener) {
        navPoint->Listener->OnRelicRemoved();
    }
}

void LogicMovementScriptBattleship::SaveToBuffer(BinaryWriter& writer) const {
    LogicMovementScript::SaveToBuffer(writer);
    // Writing and reading share StreamState, so their field order cannot drift apart. Changing
    // that order changes the save format.
    StreamState(*this, writer);
}

void LogicMovementScriptBattleship::LoadFromBuffer(BinaryReader& reader) {
    LogicMovementScript::LoadFromBuffer(reader);
    StreamState(*this, reader);
}

void LogicMovementScriptBattleship::CalculateChecksum(int32_t& h) const {
    LogicMovementScript::CalculateChecksum(h);
    h += m_moveTarget.x + m_moveTarget.y;
    if (m_movingToNewDestination) {
        // Each flag adds the object's ID times a different prime, so moving and rotating leave
        // different marks in the sum.
        h += m_owner.ObjectID * LogicMath::Primes[3];
    }
    if (m_rotatingToNewDestination) {
        h += m_owner.ObjectID * LogicMath::Primes[4];
    }
    h += m_forwardSpeed + m_forwardSpeedChangeRateFP + m_turnSpeedFP + m_turnSpeedChangeRateFP + m_teleportDelayTicks;
}

void LogicMovementScriptBattleship::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t objectID) const {
    LogicMovementScript::CalculateChecksumDebugInfo(h, objectID);
    const std::string prefix = fmt::format("BS_{}", objectID);
    h.addParam(prefix + "rtdst", m_rotatingToNewDestination);
    h.addParam(prefix + "mtdst", m_movingToNewDestination);
    h.addParam(prefix + "_tpos_x", m_moveTarget.x);
    h.addParam(prefix + "_tpos_y", m_moveTarget.y);
    h.addParam(prefix + "hfsp", m_forwardSpeed);
    h.addParam(prefix + "hfspcr", m_forwardSpeedChangeRateFP);
    h.addParam(prefix + "ts", m_turnSpeedFP);
    h.addParam(prefix + "tscr", m_turnSpeedChangeRateFP);
    h.addParam(prefix + "_telepdt", m_teleportDelayTicks);
}
