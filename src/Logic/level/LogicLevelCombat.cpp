/*
 * Resolves combat questions that involve many objects: which shields absorb a hit, which ships a
 * blast reaches, and which enemy is closest to a fighter. Area shields live in a level-wide list
 * that effects join and leave, and damage passes along it until nothing remains. Blasts visit the
 * sector hit and its neighbours, while target searches scan every sector and share one helper that
 * keeps the best candidate. Distances are compared as squares throughout, which avoids square
 * roots.
 */
#include <limits>

#include "Logic/LogicCallbacks.h"
#include "Logic/data/simulation/LogicEffectAreaData.h"
#include "Logic/data/simulation/LogicFighterData.h"
#include "Logic/data/simulation/LogicWeaponData.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/combat/LogicTargetingComponent.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/level/objects/LogicFighter.h"

namespace {

/// Keeps the closest of the ships it is shown that a fighter could attack. Among equals the first one stays.
template <class Ship>
struct ClosestTargetSearch {
    LogicVector2 Position;
    int64_t OwnerPlayerId;
    int32_t TeamId;
    bool TeamBased;
    // Null is allowed and means that CanAttack leaves out the stealth test.
    const LogicWeaponData* Weapon;

    Ship* Closest = nullptr;
    // Starts above any 32-bit distance, so the first attackable ship is always accepted. A search
    // that finds nothing hands this maximum back to its caller.
    int64_t DistanceSq = std::numeric_limits<int64_t>::max();

    void Consider(Ship& ship) {
        // The distance goes first because it rules out most ships without a virtual call.
        const int32_t distanceSq = LogicVector2::DistanceSquared(Position, ship.GetPosition());
        // The strict comparison makes visiting order break ties: if two ships are both at 400, the
        // second is not below 400 and the first stays. Accepting equals would change the chosen
        // target and break lockstep.
        if (distanceSq < DistanceSq && CanAttack(ship)) {
            Closest = &ship;
            DistanceSq = distanceSq;
        }
    }

    bool CanAttack(const Ship& ship) const {
        return LogicCombatManager::CheckCombatHostility(OwnerPlayerId, ship.OwnerPlayerId, TeamBased, TeamId,
                                                        ship.TeamID) &&
               !ship.PreventTargeting() &&
               (!Weapon || LogicTargetingComponent::IsValidTarget_NoDistanceCheck(ship, Weapon->TargetStealth));
    }
};

} // namespace

// The list is keyed by object id, so an effect needs one before it can join. Adding the same
// effect again passes silently; only a different effect under an id already taken is logged, and
// the earlier one keeps its place.
void LogicLevel::AddAreaShield(LogicEffectArea& md) {
    if (md.ObjectID == LogicGameObject::kNoObjectId) {
        LogicCallbacks::Instance->LogErrorFormat(
            "Cannot add area shield, effect {0} could not associate object ID, ssid={1}", md.GetEffectData().Name,
            LevelID);
    } else if (!SortedAreaShields.Add(md) && SortedAreaShields.Find(md.ObjectID) != &md) {
        LogicCallbacks::Instance->LogErrorFormat(
            "Cannot add area shield, id {0} for effect {2} already existed, ssid={1}", md.ObjectID, LevelID,
            md.GetEffectData().Name);
    }
}

void LogicLevel::RemoveAreaShield(const LogicEffectArea& md) {
    if (md.ObjectID == LogicGameObject::kNoObjectId) {
        LogicCallbacks::Instance->LogErrorFormat(
            "Cannot remove area shield, effect {0} could not associate object ID, ssid={1}", md.GetEffectData().Name,
            LevelID);
    }
    SortedAreaShields.Remove(md.ObjectID);
}

int32_t LogicLevel::ApplyDamageToAreaShields(LogicVector2 pos, int32_t amount, const LogicGameObject& targetObject) {
    for (LogicEffectArea* shield : SortedAreaShields) {
        // Skips shields hostile to the target, so a shield protects its own side only, and only
        // when the hit lies inside it.
        if (LogicCombatManager::CheckCombatHostility(*shield, targetObject) || !shield->IsPointInside(pos)) {
            continue;
        }
        int32_t remainder = 0;
        shield->ApplyDamageToAreaShield(amount, remainder);
        if (remainder <= 0) {
            return 0;
        }
        // The next shield faces only what is left. If 100 damage meets a shield that leaves 30,
        // the second is charged 30; if it leaves nothing, the method returns 0 and later shields
        // are untouched. List order therefore decides which shield pays first.
        amount = remainder;
    }
    return amount;
}

void LogicLevel::ApplyAOEDamageToShips(const LogicGameObject& damageDealer, LogicVector2 damagePos,
                                       int32_t damageAmountToUnstealthed, int32_t damageAmountToStealthed,
                                       int32_t maxRange, int32_t stunAmtTicks) {
    LogicSector* sectorHit = HexGrid.GetSectorAtPosition(damagePos);
    // A hit outside the map has no sector and damages nothing.
    if (!sectorHit) {
        return;
    }
    // Returns nothing, so VisitList never stops early and every ship in reach is tested.
    const auto damage = [&](LogicShipBase& ship) {
        if (ShouldApplyAOEDamage(damageDealer, damagePos, ship, maxRange * maxRange)) {
            const int32_t amount = ship.IsStealthObject() ? damageAmountToStealthed : damageAmountToUnstealthed;
            ship.ApplyDamageAtPosition(damagePos, amount, &damageDealer, LogicGameObject::DamageType::AOE,
                                       stunAmtTicks);
        }
    };
    // In each sector the battleships take their damage before the fighters. That order has to
    // match on all peers, because applying damage changes state that later ships may depend on.
    sectorHit->IterateThroughSectorAndNeighbors(HexGrid, [&damage](const LogicSector& sector) {
        VisitList(sector.SortedBattleships, damage);
        VisitList(sector.SortedFighters, damage);
    });
}

// Measures to the point that GetAttackPosition gives for this hit, whereas the target search uses
// GetPosition. The limit is inclusive: an offset of (30, 40) has a squared length of 900 + 1600 =
// 2500 and still counts for a range of 50.
bool LogicLevel::ShouldApplyAOEDamage(const LogicGameObject& damageDealer, LogicVector2 damageDealerPos,
                                      const LogicShipBase& ship, int32_t maxRangeSq) const {
    return LogicCombatManager::CheckCombatHostility(damageDealer.OwnerPlayerId, ship.OwnerPlayerId, TeamBased,
                                                    damageDealer.TeamID, ship.TeamID) &&
           (damageDealerPos - ship.GetAttackPosition(damageDealerPos)).GetLengthSquared() <= maxRangeSq;
}

LogicGameObject* LogicLevel::GetClosestCombatTarget(LogicVector2 position, int64_t fighterOwnerPlayerId,
                                                    const LogicFighterData& fd, int32_t fighterTeamId,
                                                    bool considerOnlyBattleshipsAndStructures) const {
    int64_t fighterDistanceSq = 0;
    int64_t battleshipDistanceSq = 0;
    // The structures-only flag narrows just this search, as battleships qualify either way.
    LogicFighter* fighter = GetClosestFighterCombatTarget(position, fighterDistanceSq, fighterOwnerPlayerId, fd,
                                                          fighterTeamId, considerOnlyBattleshipsAndStructures);
    LogicBattleship* battleship =
        GetClosestBattleshipCombatTarget(position, battleshipDistanceSq, fighterOwnerPlayerId, fd, fighterTeamId);
    // With a fighter at 900 and a battleship at 900, the battleship is returned. If only one
    // search succeeds, the other holds the 64-bit maximum and loses. If both fail, the maxima are
    // equal and the result is the null battleship pointer.
    if (fighterDistanceSq < battleshipDistanceSq) {
        return fighter;
    }
    return battleship;
}

LogicFighter* LogicLevel::GetClosestFighterCombatTarget(LogicVector2 position, int64_t& distanceSq,
                                                        int64_t fighterOwnerPlayerId, const LogicFighterData& fd,
                                                        int32_t fighterTeamId, bool justStructures) const {
    ClosestTargetSearch<LogicFighter> search{position, fighterOwnerPlayerId, fighterTeamId, TeamBased,
                                             fd.PrimaryWeapon};
    IterateThroughAllFighters([&search, justStructures](LogicFighter& fighter) {
        // Filtered before Consider, so an ordinary fighter cannot displace a structure that is
        // farther away.
        if (!justStructures || fighter.GetFighterData().IsStructure()) {
            search.Consider(fighter);
        }
    });
    // Written even when nothing was found, because the caller compares both distances without
    // looking at the pointers.
    distanceSq = search.DistanceSq;
    return search.Closest;
}

LogicBattleship* LogicLevel::GetClosestBattleshipCombatTarget(LogicVector2 position, int64_t& distanceSq,
                                                              int64_t fighterOwnerPlayerId, const LogicFighterData& fd,
                                                              int32_t fighterTeamId) const {
    ClosestTargetSearch<LogicBattleship> search{position, fighterOwnerPlayerId, fighterTeamId, TeamBased,
                                                fd.PrimaryWeapon};
    IterateThroughAllBattleships([&search](LogicBattleship& ship) { search.Consider(ship); });
    distanceSq = search.DistanceSq;
    return search.Closest;
}
