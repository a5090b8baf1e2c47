/*
 * Makes a fighter follow its current attack target, or the closest target when none is in range.
 * The closest target is cached by ID and searched for again when it vanishes or its timer runs
 * out, which spares a search on every step.
 */
#include "Logic/level/movement/fighters/LogicMovementScriptFighterAttackClosest.h"

#include <algorithm>

#include <fmt/format.h>

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicTime.h"

void LogicMovementScriptFighterAttackClosest::SetInitialPosition(LogicVector2 t, LogicLevel& lvl,
                                                                 int32_t initialTargetOverride) {
    LogicMovementScriptFighterBase::SetInitialPosition(t, lvl, initialTargetOverride);
    // The fighter faces the closest target even if an override was given. Without a target it
    // keeps the heading that the base left.
    if (const LogicGameObject* closest = FindClosestTarget(lvl)) {
        TurnAlong(closest->GetAttackPosition(t) - t);
    }
}

void LogicMovementScriptFighterAttackClosest::MovementTick(LogicVector2 moveFromEffects) {
    if (!CanMove() || UpdateLaunch()) {
        return;
    }
    // Runs down even while an attack target is in range, so the cached choice may be due for
    // renewal as soon as that target is gone.
    m_targetRefreshTicks = std::max(0, m_targetRefreshTicks - 1);
    const LogicGameObject* target = m_owner.GetCurrentAttackTargetInRange();
    if (!target) {
        target = RefreshClosestTarget();
    }
    // With nothing to follow the fighter stays put, even against the pull of an effect.
    if (target) {
        FollowTarget(*target, moveFromEffects);
    }
    // Needed even when the fighter did not follow anything, since this line is reached on both
    // paths.
    UpdateOBB();
}

const LogicGameObject* LogicMovementScriptFighterAttackClosest::RefreshClosestTarget() {
    const LogicLevel& level = *m_owner.GetLevel();
    const LogicGameObject* target = level.GetGameObjectById(m_cachedClosestTargetId);
    // Having no cached ID does not count as a loss. A fighter that found nothing therefore waits
    // for the timer, about a second of steps, before it searches again.
    const bool targetLost = !target && m_cachedClosestTargetId != LogicGameObject::kNoObjectId;
    if (targetLost || m_targetRefreshTicks <= 0) {
        target = FindClosestTarget(level);
        // Storing the ID and not the pointer means that an object removed between steps shows up
        // as a failed lookup.
        m_cachedClosestTargetId = target ? target->ObjectID : LogicGameObject::kNoObjectId;
        m_targetRefreshTicks = LogicTime::TicksPerSecond;
    }
    return target;
}

void LogicMovementScriptFighterAttackClosest::SaveToBuffer(BinaryWriter& writer) const {
    LogicMovementScriptFighterBase::SaveToBuffer(writer);
    writer(m_targetRefreshTicks, m_cachedClosestTargetId);
}

void LogicMovementScriptFighterAttackClosest::LoadFromBuffer(BinaryReader& reader) {
    LogicMovementScriptFighterBase::LoadFromBuffer(reader);
    // Read in the order of writing, after the base's part, so the two lists must change together.
    reader(m_targetRefreshTicks, m_cachedClosestTargetId);
}

void LogicMovementScriptFighterAttackClosest::CalculateChecksum(int32_t& h) const {
    LogicMovementScriptFighterBase::CalculateChecksum(h);
    h += m_targetRefreshTicks * m_owner.ObjectID + m_cachedClosestTargetId;
}

void LogicMovementScriptFighterAttackClosest::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t objectID) const {
    LogicMovementScriptFighterBase::CalculateChecksumDebugInfo(h, objectID);
    h.addParams(fmt::format("LMSFAC_{}", objectID),
                {{"_trt", m_targetRefreshTicks}, {"_cctid", m_cachedClosestTargetId}});
}
