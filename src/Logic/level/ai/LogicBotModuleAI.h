#pragma once

#include <cstdint>

#include "Logic/math/LogicVector2.h"

class LogicBattleship;
class LogicModule;
class LogicModuleData;
class LogicRandom;
class LogicSector;

/// Decides when and where a bot uses its modules. After each use it picks the next module at random and waits for
/// that one, so that cheap modules do not eat up the hydrogen that the dear ones need.
class LogicBotModuleAI {
public:
    static constexpr int32_t kNotChosen = -1;

    /// Hostile ships that one effect area could cover together.
    struct ClumpedShips {
        LogicVector2 clumpCenter;
        int32_t weight = 0;
    };

    explicit LogicBotModuleAI(LogicBattleship& fleet) : m_fleet(fleet) {}

    void OnUpdate(LogicRandom& rng);

    /// Writes the position only for a module that damages or pulls.
    static bool IsAGoodIdeaToUseModuleNow_AndFillActivationParams(const LogicModuleData& md,
                                                                  LogicVector2& activationBestPos,
                                                                  const LogicBattleship& bs);
    static bool GetBestEnemyShipOrFighterCluster(LogicVector2& bestPos, int32_t range, const LogicSector& baseSector,
                                                 int32_t sectorRange, const LogicBattleship& bs);
    static LogicVector2 GetRandomPosition_OnBattleshipTrajectory(LogicRandom& rng, const LogicBattleship& ship);
    LogicVector2 GetModuleTargetPos(LogicRandom& rng, const LogicModule& md) const;

    /// An index into the equipped modules, or kNotChosen.
    int32_t GetNextModuleToUse() const { return m_nextModuleToUse; }
    void SetNextModuleToUse(int32_t index) { m_nextModuleToUse = index; }

private:
    void TryModule(LogicModule& module, LogicRandom& rng);
    int32_t DrawModuleIndex(LogicRandom& rng) const;

    LogicBattleship& m_fleet;
    int32_t m_nextModuleToUse = kNotChosen;
    LogicVector2 m_activationBestPos;
};
