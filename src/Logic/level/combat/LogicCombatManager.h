#pragma once

#include <cstdint>
#include <vector>

#include "Logic/level/objects/LogicGameObject.h"

class LogicLevel;
class LogicShipBase;

/// Says who is whose enemy, and at the end of each tick destroys the ships and fighters that ran out of hit points.
class LogicCombatManager {
public:
    explicit LogicCombatManager(LogicLevel& level) : m_level(level) {}

    void OnTickEnded();

    /// Whether `o1`, which must be in a level, treats `o2` as an enemy.
    static bool CheckCombatHostility(const LogicGameObject& o1, const LogicGameObject& o2);

    static bool CheckCombatHostility(int64_t p1Id, int64_t p2Id, bool levelTeamBased, int32_t p1TeamId,
                                     int32_t p2TeamId) {
        if (!levelTeamBased) {
            return p1Id != p2Id;
        }
        const auto team1 = static_cast<int8_t>(p1TeamId);
        return team1 == LogicGameObject::kNoTeam || team1 != static_cast<int8_t>(p2TeamId);
    }

private:
    void DestroyDeadBattleships();
    void DestroyDeadFighters();
    void CreditKill(int64_t playerId);

    LogicLevel& m_level;
    /// A member only so that its storage is reused from tick to tick.
    std::vector<LogicShipBase*> m_deadShips;
};
