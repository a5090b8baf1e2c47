/*
 * Creates the script that a type number stands for and keeps the state that scripts share:
 * heading, slow-down and cached target angle. Tick turns the slow-down into a whole number of
 * MovementTick calls, which the subclass implements, and carries the leftover fraction into the
 * next tick. Saving, loading, the checksum and its debug listing cover the same six fields, so a
 * new field has to go into all four.
 */
#include "Logic/level/movement/LogicMovementScript.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/SavedPace.h"
#include "Logic/level/movement/LogicMovementScriptBattleship.h"
#include "Logic/level/movement/fighters/LogicMovementScriptDart.h"
#include "Logic/level/movement/fighters/LogicMovementScriptFighterAttackClosest.h"
#include "Logic/level/movement/fighters/LogicMovementScriptGaiaFighter.h"
#include "Logic/level/movement/fighters/LogicMovementScriptRocket.h"
#include "Logic/level/movement/fighters/LogicMovementScriptStructure.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicMath.h"

namespace {

template <class Ship>
Ship& OwnerAs(LogicGameObject& owner, int32_t type) {
    // The scripts hold their ship by reference, so an owner of the wrong kind has to be turned
    // away here, before a script is built on it.
    Ship* ship = ObjectCast<Ship>(&owner);
    if (!ship) {
        throw std::invalid_argument(fmt::format("Movement script type {} cannot move this kind of object", type));
    }
    return *ship;
}

} // namespace

std::unique_ptr<LogicMovementScript> LogicMovementScript::CreateMovementScript(int32_t type, LogicGameObject& owner) {
    switch (type) {
        case kBattleship: return std::make_unique<LogicMovementScriptBattleship>(OwnerAs<LogicBattleship>(owner, type));
        case kFighterAttackClosest:
            return std::make_unique<LogicMovementScriptFighterAttackClosest>(OwnerAs<LogicFighter>(owner, type));
        case kDart: return std::make_unique<LogicMovementScriptDart>(OwnerAs<LogicFighter>(owner, type));
        // This script takes no owner, so the kind of object is not checked for it.
        case kStructure: return std::make_unique<LogicMovementScriptStructure>();
        case kRocket: return std::make_unique<LogicMovementScriptRocket>(OwnerAs<LogicFighter>(owner, type));
        case kGaiaFighter: return std::make_unique<LogicMovementScriptGaiaFighter>(OwnerAs<LogicFighter>(owner, type));
        // A number without a case, such as the gap at 4, ends here instead of leaving the object
        // with no script.
        default: throw std::invalid_argument(fmt::format("Unexpected movement script type {}", type));
    }
}

void LogicMovementScript::Tick(LogicVector2 moveFromEffects) {
    // Full pace is one step per tick. At a factor of 400 thousandths, starting with no remainder,
    // the sums are 400, 800, 1200, 600 and 1000, so five ticks take 0, 0, 1, 0 and 1 steps.
    int32_t stepsFP = LogicMath::kOneFP;
    if (m_slowdownTicks > 0) {
        stepsFP = m_slowdownFactorFP;
        // The last slowed tick still uses the factor copied above. Zeroing the field lets the next
        // slow-down pass the comparison in SetSlowdown, however low its factor is.
        if (--m_slowdownTicks == 0) {
            m_slowdownFactorFP = 0;
        }
    }
    stepsFP += m_ticksToSimulateRemainderFP;
    m_ticksToSimulateRemainderFP = stepsFP % LogicMath::kOneFP;
    for (int32_t steps = stepsFP / LogicMath::kOneFP; steps > 0; --steps) {
        MovementTick(moveFromEffects);
    }
}

void LogicMovementScript::SetSlowdown(int32_t slowdownStrengthFP, int32_t slowdownTicks) {
    // A higher factor is a faster pace. While 500 runs, 300 is ignored, and 700 replaces both the
    // factor and the ticks left, even if it ends sooner. An equal factor restarts the time.
    if (slowdownStrengthFP >= m_slowdownFactorFP) {
        m_slowdownTicks = slowdownTicks;
        m_slowdownFactorFP = slowdownStrengthFP;
    }
}

void LogicMovementScript::GetMoveInfo(int32_t& moveSpeedFP, int32_t& headingAngleFP) const {
    moveSpeedFP = 0;
    headingAngleFP = 0;
}

void LogicMovementScript::SaveToBuffer(BinaryWriter& writer) const {
    writer(m_headingAngleFP, m_slowdownTicks, m_slowdownFactorFP, m_ticksToSimulateRemainderFP, m_cachedAngleToTarget,
           m_cachedAngleTargetID);
}

void LogicMovementScript::LoadFromBuffer(BinaryReader& reader) {
    reader(m_headingAngleFP, m_slowdownTicks, m_slowdownFactorFP, m_ticksToSimulateRemainderFP, m_cachedAngleToTarget,
           m_cachedAngleTargetID);
    // Tick derives its loop count from these two numbers, so loaded values pass through the check
    // before any tick uses them.
    CheckedPaceFP(m_slowdownFactorFP);
    CheckedPaceFP(m_ticksToSimulateRemainderFP);
}

void LogicMovementScript::CalculateChecksum(int32_t& h) const {
    h += m_headingAngleFP + m_slowdownTicks + m_slowdownFactorFP + m_ticksToSimulateRemainderFP;
    h += m_cachedAngleToTarget + m_cachedAngleTargetID;
}

void LogicMovementScript::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t objectID) const {
    const std::string prefix = fmt::format("FT_{}", objectID);
    h.addParam(prefix + "hangle", m_headingAngleFP);
    h.addParam(prefix + "sdt", m_slowdownTicks);
    h.addParam(prefix + "sdffp", m_slowdownFactorFP);
    h.addParam(prefix + "ttsrfp", m_ticksToSimulateRemainderFP);
    h.addParam(prefix + "catt", m_cachedAngleToTarget);
    h.addParam(prefix + "ctid", m_cachedAngleTargetID);
}
