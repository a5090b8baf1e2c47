/*
 * Slides a launched fighter out of its carrier, then steers it after a target with damped speed
 * and turning. A script's tick calls UpdateLaunch first and steers only once that returns false,
 * since both write the owner's position. FollowTarget then works in a fixed order of aim, speed,
 * turn and move, so the step uses this tick's speed and heading. Headings and turn speeds are
 * scaled by kOneFP, while positions and m_forwardSpeed are in whole units. The damped speeds and
 * their change rates persist between ticks, so they are saved and checksummed.
 */
#include "Logic/level/movement/fighters/LogicMovementScriptFighterBase.h"

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/movement/LogicMovementUtils.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"

namespace {
constexpr int32_t kOneFP = LogicMath::kOneFP;
constexpr int32_t kQuarterTurnFP = LogicMath::kFullTurnFP / 4;
/// Less than this many degrees off its target, a fighter stops turning and snaps onto it.
constexpr int32_t kSnapAngle = 6;

// Direction has length kOneFP and can be used for an angle even when Distance is 0.
struct Course {
    LogicVector2 Direction;
    /// 0 when the aim point is too close to have a direction of its own.
    int32_t Distance = 0;
};

// Bounds the offset before normalising it, which yields the direction and the length together. An
// offset without length gets (0, kOneFP), so a caller that needs to know whether the direction is
// real must look at Distance.
Course CourseAlong(LogicVector2 offset, const LogicLevel* level) {
    offset.ForceWithinWorldBounds(level ? level->LevelID : 0);
    const int32_t distance = offset.NormalizeAnyLength();
    return {distance > 0 ? offset : LogicVector2(0, kOneFP), distance};
}

/// Towards the target's attack position, or towards its centre from right on top of that position.
Course CourseTo(const LogicGameObject& target, LogicVector2 from) {
    Course course = CourseAlong(target.GetAttackPosition(from) - from, target.GetLevel());
    if (course.Distance == 0) {
        // Only the direction is replaced. Distance stays 0, so UpdateSpeed still treats the
        // fighter as having arrived, even without a primary weapon, when the range is 0 too.
        course.Direction = CourseAlong(target.GetPosition() - from, target.GetLevel()).Direction;
    }
    return course;
}

// A carrier may be a fighter or a battleship, so both are searched. Null means that neither exists
// under this id any more, which the launch code has to accept.
const LogicShipBase* FindShip(const LogicLevel& level, int32_t objectId) {
    if (const LogicFighter* fighter = level.GetFighterByObjectId(objectId)) {
        return fighter;
    }
    return level.GetBattleshipByObjectId(objectId);
}
} // namespace

LogicMovementScriptFighterBase::LogicMovementScriptFighterBase(LogicFighter& owner)
    : m_owner(owner), m_fighterData(owner.GetFighterData()) {}

void LogicMovementScriptFighterBase::SetInitialPosition(LogicVector2 t, LogicLevel&, int32_t) {
    m_moveTarget = t;
}

void LogicMovementScriptFighterBase::GetMoveInfo(int32_t& moveSpeedFP, int32_t& headingAngleFP) const {
    // In whole units a second despite the parameter's name. GetSpeedInRange compares the value
    // directly with MaxForwardSpeed, so scaling it here would upset every pursuer.
    moveSpeedFP = m_forwardSpeed;
    headingAngleFP = m_headingAngleFP;
}

bool LogicMovementScriptFighterBase::CanMove() const {
    return m_owner.LaunchTimerTicks <= 0;
}

void LogicMovementScriptFighterBase::SetCustomLaunchParams(LogicVector2 launchLocalOffset, int32_t launchPeriodTicks,
                                                           const LogicShipBase& launchingShip) {
    // Replaces a launch that is still running, if there is one.
    LaunchParams& launch = m_launchParams.emplace(LaunchParams());
    launch.m_launchPeriodTicksRemaining = launchPeriodTicks;
    launch.m_launchPeriodTicksTotal = launchPeriodTicks;
    launch.m_launchShipId = launchingShip.ObjectID;
    launch.m_launchLocalOffsetPosition = launchLocalOffset;
    // With no ticks done yet the progress is 0, which puts the fighter on the launch point
    // straight away instead of on its first tick.
    UpdateLaunchPositionAndOrientation(&launchingShip);
}

bool LogicMovementScriptFighterBase::UpdateLaunch() {
    if (!m_launchParams) {
        return false;
    }
    LogicLevel& level = *m_owner.GetLevel();
    // Tested before the countdown, so a period of 3 holds the fighter for three ticks, at one
    // third, two thirds and the whole of the way. The fourth call ends the launch and returns
    // false, and the script can steer in that same tick.
    if (m_launchParams->m_launchPeriodTicksRemaining <= 0) {
        // A virtual call, so a derived script starts over from the point where the slide ended,
        // with no target handed to it.
        SetInitialPosition(m_owner.GetPosition(), level, LogicGameObject::kNoObjectId);
        m_launchParams.reset();
        return false;
    }
    --m_launchParams->m_launchPeriodTicksRemaining;
    UpdateLaunchPositionAndOrientation(FindShip(level, m_launchParams->m_launchShipId));
    return true;
}

void LogicMovementScriptFighterBase::UpdateLaunchPositionAndOrientation(const LogicShipBase* launchShip) {
    LaunchParams& launch = *m_launchParams;
    // Both end points are worked out afresh from the ship, so the slide moves and turns with it.
    // Without a ship the last end points and heading stay in place, and the fighter finishes its
    // slide along them.
    if (launchShip) {
        const LogicVector2 bay = launchShip->GetFiringPositionLocal(0);
        launch.m_launchBasePosition = launchShip->TransformVectorToShipCoords(bay);
        launch.m_launchTargetPosition =
            launchShip->TransformVectorToShipCoords(bay + launch.m_launchLocalOffsetPosition);
        m_headingAngleFP = launchShip->GetMovementComponent().HeadingAngleFP();
    }
    // With a total of 20 ticks and 15 remaining, 5 are done and the fighter stands a quarter of
    // the way along.
    const int32_t ticksDone = launch.m_launchPeriodTicksTotal - launch.m_launchPeriodTicksRemaining;
    const int32_t progressFP = LogicMath::Div(ticksDone * kOneFP, launch.m_launchPeriodTicksTotal);
    m_owner.SetPosition(LogicVector2::Lerp(launch.m_launchBasePosition, launch.m_launchTargetPosition, progressFP));
}

LogicGameObject* LogicMovementScriptFighterBase::FindClosestTarget(const LogicLevel& lvl) const {
    return LogicMovementUtils::GetClosestTargetForFighter(m_owner.GetPosition(), m_owner.OwnerPlayerId, m_owner.TeamID,
                                                          m_fighterData, lvl);
}

void LogicMovementScriptFighterBase::TurnAlong(LogicVector2 offset) {
    if (offset.NormalizeAnyLength() > 0) {
        m_headingAngleFP = offset.ToGameAngleFP();
    }
}

void LogicMovementScriptFighterBase::FollowTarget(const LogicGameObject& target, LogicVector2 moveFromEffects) {
    const Course course = CourseTo(target, m_owner.GetPosition());
    // The heading from before this tick's turn; the angle, the facing test and the snap are all
    // judged by it.
    const LogicVector2 forward = LogicVector2::CreateUnitVectorFromGameHeadingAngle(m_headingAngleFP);
    const int32_t signedAngle = LogicMath::SignedAngleBetweenNormalVectors(course.Direction, forward);
    const int32_t angle = LogicMath::Abs(signedAngle);
    const bool facingAway = angle >= m_fighterData.FacingAwayFromTargetAngle;
    const bool snap = !facingAway && angle < kSnapAngle;

    // Must come before Turn, because GetSpeedInRange compares the target's heading with
    // m_headingAngleFP. Swapping them would change the simulated speed, and with it the checksum.
    UpdateSpeed(target, course.Distance, facingAway);
    // Snapping asks for a turn rate of 0 but still runs Turn, so the turn speed left from earlier
    // ticks is damped instead of lingering. The heading that Turn writes is then replaced by the
    // exact course.
    const int32_t turnRateFP = snap ? 0 : GetTurnRateFP(angle, facingAway);
    Turn(signedAngle > 0 ? -turnRateFP : turnRateFP);
    if (snap) {
        m_headingAngleFP = course.Direction.ToGameAngleFP();
    }
    MoveForward(moveFromEffects);

    // The angle as measured before the turn, stored with the target's id so that it can be matched
    // to the target it belongs to.
    m_cachedAngleToTarget = angle;
    m_cachedAngleTargetID = target.ObjectID;
}

void LogicMovementScriptFighterBase::UpdateSpeed(const LogicGameObject& target, int32_t distance, bool facingAway) {
    const int32_t range = m_owner.PrimaryWeapon ? m_owner.PrimaryWeapon->WeaponData().FiringRange : 0;
    int32_t wantedSpeed = facingAway ? m_fighterData.SpeedWhenFacingAwayFromTarget : m_fighterData.MaxForwardSpeed;
    int32_t smoothTimeFP = m_fighterData.MaxForwardSpeedAchieveSecFP;
    // Being in range overrides facing away, so a fighter that has just passed its target matches
    // speed with it instead of using the facing-away speed.
    if (distance <= range) {
        wantedSpeed = GetSpeedInRange(target, distance);
        if (m_fighterData.TargetInRangeDecelerateFactor > 0) {
            // A factor of 2 halves the smoothing time, so the speed settles sooner. The test above
            // keeps a factor of 0 from becoming a divisor.
            smoothTimeFP = LogicMath::Div(smoothTimeFP, m_fighterData.TargetInRangeDecelerateFactor);
        }
    }
    m_forwardSpeed = LogicMath::SmoothDamp(m_forwardSpeed, wantedSpeed, m_forwardSpeedChangeRateFP, smoothTimeFP);
}

// Picks the speed that keeps a fighter near its target. With a maximum of 300, a target doing 200
// is matched at 200, or waited for at 0 once it is nearer than the bounding radius. A target doing
// 400 is chased at 300 whatever the distance.
int32_t LogicMovementScriptFighterBase::GetSpeedInRange(const LogicGameObject& target, int32_t distance) const {
    int32_t targetSpeed = 0;
    int32_t targetHeadingFP = 0;
    target.GetMoveInfo(targetSpeed, targetHeadingFP);
    // The difference keeps its sign, so only a target that heads off to the fighter's right makes it stop.
    if (targetSpeed <= 0 || LogicMath::DeltaAngleFP(m_headingAngleFP, targetHeadingFP) >= kQuarterTurnFP) {
        return 0;
    }
    if (m_fighterData.MaxForwardSpeed <= targetSpeed) {
        return m_fighterData.MaxForwardSpeed;
    }
    return distance < m_fighterData.BoundingCircleRadius ? 0 : targetSpeed;
}

// Turns at the full rate down to the start angle, then slows in proportion. With a start angle of
// 40 degrees and a maximum of 90 degrees a second, an angle of 10 gives a quarter of the maximum,
// 22.5.
int32_t LogicMovementScriptFighterBase::GetTurnRateFP(int32_t angle, bool facingAway) const {
    const int32_t angleFP = angle * kOneFP;
    // The angle is an absolute value, so a start angle of 0 always ends here and never reaches the
    // division below.
    if (facingAway || angleFP >= m_fighterData.StartReducingRotateSpeedAngleFP) {
        return m_fighterData.MaxRotateSpeedFP;
    }
    // The angle is scaled a second time so that the quotient is itself a share of kOneFP; it stays
    // below kOneFP because larger angles have already returned.
    const int32_t shareFP = LogicMath::Div(angleFP * kOneFP, m_fighterData.StartReducingRotateSpeedAngleFP);
    return m_fighterData.MaxRotateSpeedFP * shareFP / kOneFP;
}

void LogicMovementScriptFighterBase::Turn(int32_t wantedTurnSpeedFP) {
    m_turnSpeedFP = LogicMath::SmoothDampFP(m_turnSpeedFP, wantedTurnSpeedFP, m_turnSpeedChangeRateFP,
                                            m_fighterData.MaxRotateSpeedAchieveSecFP);
    // The turn speed is per second, so one tick adds only its part: 90 degrees a second at 20
    // ticks a second would be 4.5 degrees.
    m_headingAngleFP =
        LogicMath::WrapHeading(m_headingAngleFP + LogicMath::Div(m_turnSpeedFP, LogicTime::TicksPerSecond));
}

void LogicMovementScriptFighterBase::MoveForward(LogicVector2 moveFromEffects) {
    // The unit vector is scaled by kOneFP, and that scale is removed only after the speed is
    // applied, which keeps fractions until the end. A step of 15.5 becomes 15 and one of -15.5
    // becomes -15; the remainder is not carried into the next tick.
    LogicVector2 stepFP = LogicVector2::CreateUnitVectorFromGameHeadingAngle(m_headingAngleFP);
    stepFP.MultiplyByScalar(m_forwardSpeed, LogicTime::TicksPerSecond);
    // Truncated, where battleships and projectiles round away from zero.
    const LogicVector2 step(stepFP.x / kOneFP, stepFP.y / kOneFP);
    // The push from effects is added after the scale is removed, so it must be in whole units for
    // one tick.
    m_owner.SetPosition(m_owner.GetPosition() + step + moveFromEffects);
}

// MoveForward leaves the bounding box where it was, so a script calls this itself after its last
// move of the tick.
void LogicMovementScriptFighterBase::UpdateOBB() {
    m_owner.UpdateOBB(m_owner.GetPosition(), m_headingAngleFP);
}

void LogicMovementScriptFighterBase::SaveToBuffer(BinaryWriter& writer) const {
    LogicMovementScript::SaveToBuffer(writer);
    // The order must match LoadFromBuffer field for field, after the base class has written its
    // own part.
    writer(m_moveTarget, m_forwardSpeed, m_forwardSpeedChangeRateFP, m_turnSpeedFP, m_turnSpeedChangeRateFP,
           m_launchParams);
}

void LogicMovementScriptFighterBase::LoadFromBuffer(BinaryReader& reader) {
    LogicMovementScript::LoadFromBuffer(reader);
    reader(m_moveTarget, m_forwardSpeed, m_forwardSpeedChangeRateFP, m_turnSpeedFP, m_turnSpeedChangeRateFP,
           m_launchParams);
}

void LogicMovementScriptFighterBase::CalculateChecksum(int32_t& h) const {
    LogicMovementScript::CalculateChecksum(h);
    h += m_moveTarget.x + m_moveTarget.y;
    h += m_forwardSpeed + m_forwardSpeedChangeRateFP + m_turnSpeedFP + m_turnSpeedChangeRateFP;
    // Launch values count only while a launch is running, so simulations that end it on different
    // ticks can be told apart.
    if (m_launchParams) {
        const LaunchParams& launch = *m_launchParams;
        h += launch.m_launchPeriodTicksRemaining + launch.m_launchPeriodTicksTotal + launch.m_launchShipId;
        h += launch.m_launchBasePosition.x + launch.m_launchBasePosition.y;
        h += launch.m_launchTargetPosition.x + launch.m_launchTargetPosition.y;
        h += launch.m_launchLocalOffsetPosition.x + launch.m_launchLocalOffsetPosition.y;
    }
}

void LogicMovementScriptFighterBase::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t objectID) const {
    LogicMovementScript::CalculateChecksumDebugInfo(h, objectID);
    // Lists the same values as CalculateChecksum, one by one, so that a mismatch can be traced to
    // a field. A field added to one belongs in the other.
    h.addParams(fmt::format("FT_{}", objectID), {{"_tpos_x", m_moveTarget.x},
                                                 {"_tpos_y", m_moveTarget.y},
                                                 {"hfsp", m_forwardSpeed},
                                                 {"hfspcr", m_forwardSpeedChangeRateFP},
                                                 {"ts", m_turnSpeedFP},
                                                 {"tscr", m_turnSpeedChangeRateFP}});
    if (m_launchParams) {
        const LaunchParams& launch = *m_launchParams;
        h.addParams(fmt::format("MSD_{}", objectID), {{"_lptr", launch.m_launchPeriodTicksRemaining},
                                                      {"_lptt", launch.m_launchPeriodTicksTotal},
                                                      {"_lsid", launch.m_launchShipId},
                                                      {"_lbp_x", launch.m_launchBasePosition.x},
                                                      {"_lbp_y", launch.m_launchBasePosition.y},
                                                      {"_ltp_x", launch.m_launchTargetPosition.x},
                                                      {"_ltp_y", launch.m_launchTargetPosition.y},
                                                      {"_lop_x", launch.m_launchLocalOffsetPosition.x},
                                                      {"_lop_y", launch.m_launchLocalOffsetPosition.y}});
    }
}
