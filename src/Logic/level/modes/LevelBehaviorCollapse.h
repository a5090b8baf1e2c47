#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicLevel;
class LogicBattleship;
class LogicGameObject;

/// A circle around the origin shrinks stage by stage, and whatever lies outside it dies. Players are ranked by the
/// order in which they fall, and the match ends when one player or one team is left.
class LevelBehaviorCollapse {
public:
    int32_t CurrentKillRadius = 0;
    int32_t KillRadiusReductionPerCycle = 0;
    int32_t CycleTicks = 0;
    /// The object ids of the participants' battleships destroyed since this mode last ticked.
    std::set<int32_t> ShipsLostLastTick;

    LevelBehaviorCollapse() = default;
    /// A new circle in its first stage. Each list has one entry a stage, but the last stage needs no end tick.
    LevelBehaviorCollapse(int32_t killRadius, std::vector<int32_t> reductionsPerCycle, std::vector<int32_t> cycleTicks,
                          std::vector<int32_t> stageEndTicks);

    /// Ticks until the circle next shrinks.
    int32_t CycleTimer() const { return m_cycleTimer; }

    void Tick(LogicLevel& level);
    void OnObjectDestroyed(const LogicGameObject& obj);
    void OnBattleshipLost(const LogicBattleship& bs);
    /// Changes only how fast the circle shrinks. Past the last stage it does nothing.
    void EnterStage(uint8_t stage);
    void KillAllStaticObjectsInKillRadius(LogicLevel& level) const;
    void KillAllDynamicObjectsInKillRadius(LogicLevel& level) const;

    void CalculateChecksum(int32_t& checksum) const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h) const;
    flatbuffers::Offset<LogicBehaviorCollapseSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicBehaviorCollapseSaveData& record);

private:
    static constexpr int32_t kNoNextStage = -1;

    void CheckStages() const;
    void SettleLosses(LogicLevel& level) const;
    void EndIfOneTeamIsLeft(LogicLevel& level) const;
    int32_t KillRadiusSquared() const { return CurrentKillRadius * CurrentKillRadius; }
    bool IsOutside(const LogicGameObject& obj) const;

    int32_t m_cycleTimer = 0;
    int32_t m_nextStageTick = kNoNextStage;
    std::vector<int32_t> m_killRadiusesPerStage;
    std::vector<int32_t> m_cycleTicksPerStage;
    std::vector<int32_t> m_stageEndTicks;
    uint8_t m_currentStage = 0;
};
