/*
 * Points a fighter at one tracked object by setting its heading outright each tick, so only the
 * speed is damped. A tick calls AimAt, Fly and Touches in that order, as Fly moves along the new
 * heading and Touches measures from the position it reached.
 */
#include "Logic/level/movement/fighters/LogicMovementScriptHoming.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicMath.h"

void LogicMovementScriptHoming::StartTracking(const LogicGameObject& target, LogicVector2 from) {
    m_trackObjectID = target.ObjectID;
    // The heading runs from the given point to the target's centre, whereas the aim point is its
    // attack position as seen from the owner.
    TurnAlong(target.GetPosition() - from);
    m_moveTarget = target.GetAttackPosition(m_owner.GetPosition());
}

LogicGameObject* LogicMovementScriptHoming::GetTrackedObject() const {
    return m_owner.GetLevel()->GetGameObjectById(m_trackObjectID);
}

bool LogicMovementScriptHoming::AimAt(const LogicGameObject& target) {
    m_moveTarget = target.GetAttackPosition(m_owner.GetPosition());
    LogicVector2 direction = m_moveTarget - m_owner.GetPosition();
    const bool hasDirection = direction.NormalizeAnyLength() > 0;
    m_headingAngleFP = direction.ToGameAngleFP();
    return hasDirection;
}

void LogicMovementScriptHoming::Fly(int32_t wantedSpeed, LogicVector2 moveFromEffects) {
    m_forwardSpeed = LogicMath::SmoothDamp(m_forwardSpeed, wantedSpeed, m_forwardSpeedChangeRateFP,
                                           m_fighterData.MaxForwardSpeedAchieveSecFP);
    MoveForward(moveFromEffects);
}

bool LogicMovementScriptHoming::Touches(LogicVector2 point) const {
    // The edge counts as a touch: a radius of 50 hits at a distance of 50 and misses at 51.
    return (point - m_owner.GetPosition()).GetAnyLength() <= m_fighterData.BoundingCircleRadius;
}
