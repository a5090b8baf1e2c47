/*
 * Decides a match between two bases by their hit points, which serve directly as the team scores.
 * Tick looks for a lost base on whole seconds, while the time limit settles the match at once with
 * the current values. Only the two object IDs are kept, saved and checksummed; health is read from
 * the level whenever it is needed.
 */
#include "Logic/level/modes/LevelBehaviorBaseAssault.h"

#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

// A base that is not found counts as 0, so both IDs must be set before the first whole-second
// tick, or the match ends there.
int32_t HealthOfBase(const LogicLevel& level, int32_t objectId) {
    const LogicFighter* base = level.GetFighterByObjectId(objectId);
    return base ? base->CurrentHP() : 0;
}

} // namespace

void LevelBehaviorBaseAssault::Tick(LogicLevel& level) const {
    if (!level.IsWholeSecond()) {
        return;
    }
    // A base with less than no hit points does not count until it has left the level.
    const std::pair<int32_t, int32_t> healths = GetBaseHealths(level);
    // Both may be gone by the same check; the scores are then 0 and 0.
    if (healths.first == 0 || healths.second == 0) {
        ProcessFinalScores(level, healths);
    }
}

void LevelBehaviorBaseAssault::OnLevelTimeLimitReached(LogicLevel& level) const {
    ProcessFinalScores(level, GetBaseHealths(level));
}

std::pair<int32_t, int32_t> LevelBehaviorBaseAssault::GetBaseHealths(const LogicLevel& level) const {
    return {HealthOfBase(level, team0BaseId), HealthOfBase(level, team1BaseId)};
}

void LevelBehaviorBaseAssault::ProcessFinalScores(LogicLevel& level, std::pair<int32_t, int32_t> scores) {
    level.EndMatchByTeamScores(scores.first, scores.second);
}

void LevelBehaviorBaseAssault::CalculateChecksum(int32_t& checksum) const {
    // The prime on one side makes swapped IDs give a different sum.
    checksum += team0BaseId + team1BaseId * LogicMath::Primes[2];
}

void LevelBehaviorBaseAssault::CalculateChecksumDebugInfo(ChecksumDebugger& h) const {
    h.addParam("LBBA_B0ID", team0BaseId);
    h.addParam("LBBA_B1ID", team1BaseId);
}

flatbuffers::Offset<LogicBehaviorAssaultSaveData> LevelBehaviorBaseAssault::SaveToFB(
    flatbuffers::FlatBufferBuilder& fbb) const {
    return CreateLogicBehaviorAssaultSaveData(fbb, team0BaseId, team1BaseId);
}

void LevelBehaviorBaseAssault::LoadFromFB(const LogicBehaviorAssaultSaveData& record) {
    team0BaseId = record.BaseTeam0ObjectID();
    team1BaseId = record.BaseTeam1ObjectID();
}
