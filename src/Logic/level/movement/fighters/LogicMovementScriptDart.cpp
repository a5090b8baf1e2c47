/*
 * Steers a dart into its target and blows it up on contact. Each step checks the target, aims,
 * moves up a speed stage when due, flies, and then tests for contact at the new position. The
 * tracked ID, the step count, the stage and the pick counter carry over between steps, so they are
 * saved and summed after the base's state.
 */
#include "Logic/level/movement/fighters/LogicMovementScriptDart.h"

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/SaveRecordError.h"

namespace {
// The counter is raised before the test, so a living target is kept for nine steps and the tenth
// picks again.
constexpr uint8_t kTicksBetweenTargetPicks = 10;
} // namespace

void LogicMovementScriptDart::SetInitialPosition(LogicVector2 t, LogicLevel& lvl, int32_t initialTargetOverride) {
    m_updateTargetCounter = 0;
    m_movementTicks = 0;
    m_movementStage = 0;
    // An override that names no object in the level gives null, which is handled like finding no
    // target.
    const LogicGameObject* target = initialTargetOverride == LogicGameObject::kNoObjectId
                                        ? FindClosestTarget(lvl)
                                        : lvl.GetGameObjectById(initialTargetOverride);
    if (target) {
        StartTracking(*target, t);
    } else {
        // Does nothing during the spawn, when the dart is in no level yet. It then looks again on its first tick.
        m_owner.DestroyObject();
    }
}

void LogicMovementScriptDart::MovementTick(LogicVector2 moveFromEffects) {
    // Steps that end here advance neither the stage clock nor the pick counter.
    if (!CanMove() || UpdateLaunch()) {
        return;
    }
    LogicGameObject* target = UpdateTarget();
    if (!target) {
        m_owner.DestroyObject();
        return;
    }
    if (!AimAt(*target)) {
        // The step goes on, as it does on the server, so a dart that starts on top of its target can hit it twice.
        SelfDestruct(*target);
    }
    // Comes before Fly, so the step that reaches a threshold already flies at the new speed.
    AdvanceStage();
    Fly(m_fighterData.DartSpeeds.at(m_movementStage), moveFromEffects);
    if (Touches(target->GetAttackPosition(m_owner.GetPosition()))) {
        SelfDestruct(*target);
    } else {
        UpdateOBB();
    }
}

LogicGameObject* LogicMovementScriptDart::UpdateTarget() {
    LogicGameObject* target = GetTrackedObject();
    ++m_updateTargetCounter;
    // A lost target is replaced at once, without waiting for the counter. If the search finds
    // nothing, the old ID stays and the caller destroys the dart.
    if (target && m_updateTargetCounter < kTicksBetweenTargetPicks) {
        return target;
    }
    m_updateTargetCounter = 0;
    target = FindClosestTarget(*m_owner.GetLevel());
    if (target) {
        m_trackObjectID = target->ObjectID;
    }
    return target;
}

void LogicMovementScriptDart::AdvanceStage() {
    ++m_movementTicks;
    const bool hasNextStage = m_movementStage + 1u < m_fighterData.DartSpeeds.size();
    // Thresholds count from the start of flight, not from the previous stage. With thresholds 10
    // and 25 and three speeds, the second speed starts on step 10 and the third on step 25. The
    // last speed needs no threshold, and a step moves up one stage at most.
    if (hasNextStage && m_movementTicks >= m_fighterData.DartSpeedStagesTicks.at(m_movementStage)) {
        ++m_movementStage;
    }
}

void LogicMovementScriptDart::SelfDestruct(LogicGameObject& target) {
    // The dart stays in the level until the tick ends. If it gets another step before that it hits again, as it does
    // on the server.
    target.ApplyDamageAtPosition(m_owner.GetPosition(), m_fighterData.SelfDestructDamage, &m_owner,
                                 LogicGameObject::DamageType::DirectWeapon, 0);
    m_owner.DestroyObject();
}

void LogicMovementScriptDart::SaveToBuffer(BinaryWriter& writer) const {
    LogicMovementScriptFighterBase::SaveToBuffer(writer);
    writer(m_trackObjectID, m_movementTicks, m_movementStage, m_updateTargetCounter);
}

void LogicMovementScriptDart::LoadFromBuffer(BinaryReader& reader) {
    LogicMovementScriptFighterBase::LoadFromBuffer(reader);
    reader(m_trackObjectID, m_movementTicks, m_movementStage, m_updateTargetCounter);
    // MovementTick uses the stage as an index into the speeds, so a record that does not fit the
    // row is refused at load and not in mid-flight.
    if (m_movementStage >= m_fighterData.DartSpeeds.size()) {
        throw SaveRecordError("Save record has a dart stage that its row lacks");
    }
}

void LogicMovementScriptDart::CalculateChecksum(int32_t& h) const {
    LogicMovementScriptFighterBase::CalculateChecksum(h);
    // Different primes keep the small counters apart, so a change in one is not easily hidden by a
    // change in another.
    h += m_trackObjectID + m_updateTargetCounter * LogicMath::Primes[6];
    h += m_movementTicks * LogicMath::Primes[3] + m_movementStage * LogicMath::Primes[7];
}

void LogicMovementScriptDart::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t objectID) const {
    LogicMovementScriptFighterBase::CalculateChecksumDebugInfo(h, objectID);
    h.addParams(fmt::format("FT_{}", objectID), {{"toid", m_trackObjectID},
                                                 {"utct", m_updateTargetCounter},
                                                 {"mtck", m_movementTicks},
                                                 {"mstg", m_movementStage}});
}
