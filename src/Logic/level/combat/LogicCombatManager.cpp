/*
 * Removes ships and fighters without hit points at the end of a tick, battleships first, and
 * credits fighter kills to the participant who last did damage. Both passes gather the dead in one
 * shared buffer, so each has to clear it before use.
 */
#include "Logic/level/combat/LogicCombatManager.h"

#include <vector>

#include "Logic/LogicCallbacks.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"

bool LogicCombatManager::CheckCombatHostility(const LogicGameObject& o1, const LogicGameObject& o2) {
    return CheckCombatHostility(o1.OwnerPlayerId, o2.OwnerPlayerId, o1.GetLevel()->TeamBased, o1.TeamID, o2.TeamID);
}

void LogicCombatManager::OnTickEnded() {
    DestroyDeadBattleships();
    DestroyDeadFighters();
}

void LogicCombatManager::DestroyDeadBattleships() {
    m_deadShips.clear();
    m_level.IterateThroughAllBattleships([this](LogicBattleship& ship) {
        if (ship.CurrentHP() > 0) {
            return;
        }
        if (!ship.GetSector()) {
            LogicCallbacks::Instance->LogErrorFormat("Ship not in valid sector, level ID {}", m_level.LevelID);
        }
        m_deadShips.push_back(&ship);
    });
    // Destruction waits until the walk over the ships is over, so DestroyObject never runs in the
    // middle of the iteration.
    for (LogicShipBase* ship : m_deadShips) {
        ship->DestroyObject();
    }
}

void LogicCombatManager::DestroyDeadFighters() {
    m_deadShips.clear();
    m_level.IterateThroughAllFighters([this](LogicFighter& fighter) {
        // OnPreDestroy is asked only at zero hit points or less. If it returns false the fighter
        // stays, and is asked again next tick if it still has none.
        if (fighter.CurrentHP() <= 0 && fighter.OnPreDestroy()) {
            m_deadShips.push_back(&fighter);
        }
    });
    for (LogicShipBase* fighter : m_deadShips) {
        CreditKill(fighter->LastDamagedByPlayerID);
        fighter->DestroyObject();
    }
}

void LogicCombatManager::CreditKill(int64_t playerId) {
    // Damage by nobody, id 0, or by someone who is not a participant earns no credit.
    LogicLevelParticipant* killer = playerId != 0 ? m_level.FindParticipant(playerId) : nullptr;
    if (killer) {
        ++killer->TotalFightersDestroyed;
    }
}
