/*
 * Runs a match inside a circle that shrinks in cycles, with a reduction and a cycle length for
 * each stage. Battleship losses reported between ticks gather in ShipsLostLastTick; the next Tick
 * ranks them together, may end the match, and only then empties the set. After that it shrinks the
 * circle, enters a new stage when one is due, and kills what lies outside. Ships lost in the same
 * interval therefore share a position, whatever the order in which they were reported.
 */
#include "Logic/level/modes/LevelBehaviorCollapse.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Logic/LogicLevelListener.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/level/objects/LogicProjectile.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

bool IsUndecided(const LogicLevelParticipant& participant) {
    return participant.FinalPositionInlevel == LogicLevelParticipant::kUndecided;
}

void DestroyAll(const std::vector<LogicGameObject*>& objects) {
    for (LogicGameObject* object : objects) {
        object->DestroyObject();
    }
}

} // namespace

LevelBehaviorCollapse::LevelBehaviorCollapse(int32_t killRadius, std::vector<int32_t> reductionsPerCycle,
                                             std::vector<int32_t> cycleTicks, std::vector<int32_t> stageEndTicks)
    : CurrentKillRadius(killRadius),
      m_killRadiusesPerStage(std::move(reductionsPerCycle)),
      m_cycleTicksPerStage(std::move(cycleTicks)),
      m_stageEndTicks(std::move(stageEndTicks)) {
    // Must come before EnterStage, which indexes the cycle lengths with only the number of
    // reductions as its bound.
    CheckStages();
    EnterStage(0);
}

void LevelBehaviorCollapse::CheckStages() const {
    if (m_cycleTicksPerStage.size() < m_killRadiusesPerStage.size()) {
        throw std::out_of_range("A stage of the collapse has no cycle length");
    }
}

void LevelBehaviorCollapse::Tick(LogicLevel& level) {
    if (level.MatchEnded()) {
        return;
    }
    if (!ShipsLostLastTick.empty()) {
        SettleLosses(level);
        ShipsLostLastTick.clear();
    }
    // With CycleTicks at 3 the circle shrinks on every third call. A radius of 100 and a reduction
    // of 30 give 70, 40, 10 and then 0. The radius is held at zero because a negative one would
    // count as a growing circle once squared.
    if (--m_cycleTimer <= 0) {
        CurrentKillRadius = std::max(0, CurrentKillRadius - KillRadiusReductionPerCycle);
        m_cycleTimer = CycleTicks;
        KillAllStaticObjectsInKillRadius(level);
    }
    // Comes after the shrink, so a cycle that ends on this very tick still uses the old stage's
    // reduction. At most one stage is entered a tick.
    if (m_nextStageTick != kNoNextStage && level.CurrentTick >= m_nextStageTick) {
        EnterStage(static_cast<uint8_t>(m_currentStage + 1));
    }
    KillAllDynamicObjectsInKillRadius(level);
}

void LevelBehaviorCollapse::OnObjectDestroyed(const LogicGameObject& obj) {
    if (const auto* ship = ObjectCast<LogicBattleship>(&obj)) {
        OnBattleshipLost(*ship);
    }
}

// Ships that no participant commands are ignored, and so is a loss after the end of the match. As
// the ids form a set, a ship reported twice counts once.
void LevelBehaviorCollapse::OnBattleshipLost(const LogicBattleship& bs) {
    const LogicLevel& level = *bs.GetLevel();
    const auto commandsIt = [&bs](const auto& entry) { return entry.second.ShipInLevelObjectID == bs.ObjectID; };
    if (!level.MatchEnded() && std::ranges::any_of(level.ParticipatingPlayerInfos, commandsIt)) {
        ShipsLostLastTick.insert(bs.ObjectID);
    }
}

void LevelBehaviorCollapse::SettleLosses(LogicLevel& level) const {
    // The owners of the fallen ships still count here, as their positions are written only in the
    // loop below. With five undecided and two lost, three are left and both losers get position 3.
    const auto playing = static_cast<int32_t>(std::ranges::count_if(
        level.ParticipatingPlayerInfos, [](const auto& entry) { return IsUndecided(entry.second); }));
    const auto lost = static_cast<int32_t>(ShipsLostLastTick.size());
    const int32_t left = playing - lost;
    // When the last players fall together, they share second place and nobody is first.
    const int32_t position = left > 0 || lost < 2 ? left : LogicLevelParticipant::kSecondPlace;

    LogicLevelParticipant* survivor = nullptr;
    for (auto& [playerId, participant] : level.ParticipatingPlayerInfos) {
        if (ShipsLostLastTick.contains(participant.ShipInLevelObjectID)) {
            participant.FinalPositionInlevel = position;
            if (!level.TeamBased) {
                level.Listener->OnPlayerDefeated(participant);
            }
        } else if (!survivor && IsUndecided(participant)) {
            survivor = &participant;
        }
    }

    // In a team match the positions just given are provisional: every participant's is overwritten
    // once no more than one team is left.
    if (level.TeamBased) {
        EndIfOneTeamIsLeft(level);
    } else if (left <= 1) {
        if (survivor) {
            survivor->FinalPositionInlevel = LogicLevelParticipant::kFirstPlace;
        }
        // A campaign map has end rules of its own.
        if (!level.SPBehavior) {
            level.EndMatch(false);
        }
    }
    level.Listener->OnBattleshipLost();
}

// Goes by the battleships in the level and not by the participants, so a ship keeps its team in
// the match whoever owns it. Ships in ShipsLostLastTick are skipped, since the level may still
// hold them; the set must therefore not be cleared before this runs.
void LevelBehaviorCollapse::EndIfOneTeamIsLeft(LogicLevel& level) const {
    std::set<int8_t> teamsLeft;
    bool humanAlive = false;
    level.IterateThroughAllBattleships([&](const LogicBattleship& ship) {
        if (!ShipsLostLastTick.contains(ship.ObjectID)) {
            teamsLeft.insert(ship.TeamID);
            humanAlive = humanAlive || ship.OwnerPlayerId > 0;
        }
    });
    if (teamsLeft.size() > 1) {
        return;
    }

    // With no ship left, kNoTeam stands as the winner, so participants of a real team all take
    // second place.
    const int8_t winningTeam = teamsLeft.empty() ? LogicGameObject::kNoTeam : *teamsLeft.begin();
    for (auto& [playerId, participant] : level.ParticipatingPlayerInfos) {
        participant.FinalPositionInlevel = participant.TeamID == winningTeam ? LogicLevelParticipant::kFirstPlace
                                                                             : LogicLevelParticipant::kSecondPlace;
    }
    // The argument is true only on a campaign map where a human still has a ship.
    level.EndMatch(humanAlive && level.SPBehavior);
}

void LevelBehaviorCollapse::EnterStage(uint8_t stage) {
    if (stage >= m_killRadiusesPerStage.size()) {
        return;
    }
    KillRadiusReductionPerCycle = m_killRadiusesPerStage[stage];
    CycleTicks = m_cycleTicksPerStage[stage];
    // The countdown starts afresh, so whatever remained of the old stage's cycle is dropped.
    m_cycleTimer = CycleTicks;
    m_nextStageTick = stage < m_stageEndTicks.size() ? m_stageEndTicks[stage] : kNoNextStage;
    m_currentStage = stage;
}

// Comparing squares avoids a root. The edge counts as inside: with a radius of 100, an object at
// (60, 80) gives 10000 against 10000 and lives.
bool LevelBehaviorCollapse::IsOutside(const LogicGameObject& obj) const {
    return obj.GetPosition().GetLengthSquared() > KillRadiusSquared();
}

void LevelBehaviorCollapse::KillAllStaticObjectsInKillRadius(LogicLevel& level) const {
    // The walk only collects, and the destruction follows when it is over, so that no nav point is
    // destroyed while the level is still going through them.
    std::vector<LogicGameObject*> doomed;
    level.IterateThroughAllNavPoints([&](LogicNavPoint& navPoint) {
        if (IsOutside(navPoint)) {
            doomed.push_back(&navPoint);
        }
    });
    DestroyAll(doomed);
}

void LevelBehaviorCollapse::KillAllDynamicObjectsInKillRadius(LogicLevel& level) const {
    level.IterateThroughAllBattleships([this](LogicBattleship& ship) {
        // A closed circle must also take the ship that sits exactly on the origin, or the match would never end.
        if (IsOutside(ship) || KillRadiusSquared() == 0) {
            ship.SetHP(0);
        }
    });
    // A fighter exactly on the origin outlives even a closed circle, as its distance of zero is
    // not greater than zero.
    level.IterateThroughAllFighters([this](LogicFighter& fighter) {
        if (IsOutside(fighter)) {
            fighter.SetHP(0);
        }
    });

    std::vector<LogicGameObject*> doomed;
    level.IterateThroughAllProjectiles([&](LogicProjectile& projectile) {
        if (IsOutside(projectile)) {
            doomed.push_back(&projectile);
        }
    });
    DestroyAll(doomed);
}

void LevelBehaviorCollapse::CalculateChecksum(int32_t& checksum) const {
    checksum += CurrentKillRadius * 277;
    checksum += KillRadiusReductionPerCycle * 347;
    checksum += CycleTicks * 773;
    checksum += m_cycleTimer * 863;
    checksum += m_currentStage * 167;
    for (size_t stage = 0; stage < m_killRadiusesPerStage.size(); ++stage) {
        checksum += m_killRadiusesPerStage[stage] + m_cycleTicksPerStage[stage];
    }
}

void LevelBehaviorCollapse::CalculateChecksumDebugInfo(ChecksumDebugger& h) const {
    h.addParam("BSMS_CKR", CurrentKillRadius);
    h.addParam("BSMS_KRPC", KillRadiusReductionPerCycle);
    h.addParam("BSMS_CT", CycleTicks);
    h.addParam("BSMS_CTMR", m_cycleTimer);
    h.addParam("BSMS_CS", m_currentStage);
    for (size_t stage = 0; stage < m_killRadiusesPerStage.size(); ++stage) {
        h.addParam(fmt::format("BSMS_KR{}", stage), m_killRadiusesPerStage[stage]);
        h.addParam(fmt::format("BSMS_CT{}", stage), m_cycleTicksPerStage[stage]);
    }
}

flatbuffers::Offset<LogicBehaviorCollapseSaveData> LevelBehaviorCollapse::SaveToFB(
    flatbuffers::FlatBufferBuilder& fbb) const {
    // FlatBuffers cannot build a vector while a table is open, so all three come before the
    // record.
    const auto reductions = fbb.CreateVector(m_killRadiusesPerStage);
    const auto cycleTicks = fbb.CreateVector(m_cycleTicksPerStage);
    const auto stageEndTicks = fbb.CreateVector(m_stageEndTicks);
    return CreateLogicBehaviorCollapseSaveData(fbb, CurrentKillRadius, KillRadiusReductionPerCycle, CycleTicks,
                                               m_cycleTimer, m_nextStageTick, m_currentStage, reductions, cycleTicks,
                                               stageEndTicks);
}

void LevelBehaviorCollapse::LoadFromFB(const LogicBehaviorCollapseSaveData& record) {
    CurrentKillRadius = record.CurrentKillRadius();
    KillRadiusReductionPerCycle = record.KillRadiusReductionPerCycle();
    CycleTicks = record.CycleTicks();
    m_cycleTimer = record.CycleTimer();
    m_nextStageTick = record.NextStageTick();
    m_currentStage = record.MCurrentStage();
    m_killRadiusesPerStage = LoadVector(record.KillRadiusesPerStage());
    m_cycleTicksPerStage = LoadVector(record.CycleTicksPerStage());
    m_stageEndTicks = LoadVector(record.StageEndTicks());
    // The lists are checked again, but EnterStage is not called, because it would restart a cycle
    // that was saved halfway.
    CheckStages();
}
