/*
 * Turns one module row into spawned fighters by one of three routes: a group for each hostile
 * battleship, fighters out of the ship itself, or one formation around the target position. The
 * routes all end in Spawn, which adds the side, upgrade level and spawn ticks held by the object.
 * IsTooFarToAim goes through the same choice without spawning, so a change to the order of tests
 * in Launch has to be made there too.
 */
#include "Logic/level/objects/FighterLaunch.h"

#include "Logic/data/simulation/LogicModuleData.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/movement/LogicMovementUtils.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicMath.h"

namespace {

// Whole degrees, with the fraction cut off, and 0 when the object is right on top of the point.
int32_t DegreesTowards(LogicVector2 from, const LogicGameObject& object) {
    LogicVector2 direction = object.GetPosition() - from;
    return direction.NormalizeAnyLength() > 0 ? direction.ToGameAngleFP() / LogicMath::kOneFP : 0;
}

} // namespace

FighterLaunch::FighterLaunch(const LogicModuleData& module, const LogicBattleship& ship, int32_t upgradeLevel)
    : m_module(module),
      m_level(*ship.GetLevel()),
      m_ownerPlayerId(ship.OwnerPlayerId),
      m_teamID(ship.TeamID),
      m_upgradeLevel(upgradeLevel) {}

void FighterLaunch::Launch(const LogicBattleship& ship, LogicVector2 targetPos) const {
    // Tested first, so a row that also has a fixed launch offset still launches a group for each
    // enemy.
    if (m_module.NewGroupPerBS) {
        LaunchGroupPerEnemy(ship, targetPos);
    } else if (LaunchesFromShip()) {
        LaunchFromShip(ship);
    } else {
        LaunchFormation(targetPos);
    }
}

bool FighterLaunch::IsTooFarToAim(const LogicBattleship& ship, LogicVector2 targetPos) const {
    const auto isTooFar = [targetPos](const LogicGameObject& object) {
        // A true square is never negative, so a result below 0 means that the distance was too
        // large for it.
        return LogicVector2::DistanceSquared(targetPos, object.GetPosition()) < 0;
    };
    if (m_module.NewGroupPerBS) {
        // Without offsets the groups are spawned with nothing to face, so no direction is needed
        // and no distance matters.
        return !m_module.LaunchOffsets.empty() &&
               m_level.IterateThroughAllBattleships([&](const LogicBattleship& other) {
                   return LogicCombatManager::CheckCombatHostility(ship, other) && isTooFar(other);
               });
    }
    // A launch from the ship takes its angle from the ship's heading and so has no target to
    // check.
    const LogicGameObject* target = LaunchesFromShip() ? nullptr : FindFormationTarget(targetPos);
    return target && isTooFar(*target);
}

bool FighterLaunch::LaunchesFromShip() const {
    // A zero offset stands for no fixed offset, so this route cannot be used to launch from the
    // ship's exact origin.
    return m_module.FixedLaunchOffset != LogicVector2::Zero;
}

void FighterLaunch::LaunchGroupPerEnemy(const LogicBattleship& ship, LogicVector2 targetPos) const {
    m_level.IterateThroughAllBattleships([&](const LogicBattleship& other) {
        if (LogicCombatManager::CheckCombatHostility(ship, other)) {
            // Every group is centred on the same position but turned towards its own enemy, which
            // is also its initial target. Two enemies and 3 fighters in the row make 6 fighters.
            SpawnGroup(targetPos, m_module.LaunchOffsets.empty() ? nullptr : &other, other.ObjectID);
        }
    });
}

void FighterLaunch::LaunchFromShip(const LogicBattleship& ship) const {
    const LogicVector2 position = ship.TransformVectorToShipCoords(m_module.FixedLaunchOffset);
    const int32_t angle = ship.GetMovementComponent().HeadingAngleFP() / LogicMath::kOneFP;
    for (int32_t i = 0; i < m_module.NumSpawnedFighters; ++i) {
        LogicFighter& fighter = Spawn(position, angle, LogicGameObject::kNoObjectId);
        // Starts the fighter at the ship's own forward speed instead of 0, so that it does not
        // drop behind a moving ship.
        fighter.GetMovementComponent().GetScript().OverrideFighterSpeed(ship.GetMoveScript().GetForwardSpeed());
        if (ship.Listener) {
            ship.Listener->OnFixedFighterLaunched();
        }
    }
}

void FighterLaunch::LaunchFormation(LogicVector2 targetPos) const {
    SpawnGroup(targetPos, FindFormationTarget(targetPos), LogicGameObject::kNoObjectId);
}

const LogicGameObject* FighterLaunch::FindFormationTarget(LogicVector2 targetPos) const {
    // No target means an angle of 0, so the pattern is laid out unrotated. A structure gets this
    // even if its row has offsets.
    if (m_module.LaunchOffsets.empty() || m_module.LaunchesStructure()) {
        return nullptr;
    }
    return LogicMovementUtils::GetClosestTargetForFighter(targetPos, m_ownerPlayerId, m_teamID,
                                                          *m_module.FighterToSpawn, m_level);
}

void FighterLaunch::SpawnGroup(LogicVector2 center, const LogicGameObject* facing, int32_t initialTargetID) const {
    const int32_t angle = facing ? DegreesTowards(center, *facing) : 0;
    const auto& offsets = m_module.LaunchOffsets;
    for (int32_t i = 0; i < m_module.NumSpawnedFighters; ++i) {
        // Fighters beyond the end of the list go to the centre: with 5 fighters and 3 offsets, the
        // last two share that point.
        const LogicVector2 offset = i < std::ssize(offsets) ? offsets[i] : LogicVector2::Zero;
        // The angle turns the pattern only; the fighters themselves are spawned with an angle of
        // 0.
        Spawn(center + LogicMath::RotateVector(offset, angle), 0, initialTargetID);
    }
}

LogicFighter& FighterLaunch::Spawn(LogicVector2 position, int32_t angle, int32_t initialTargetID) const {
    return m_level.SpawnFighter(*m_module.FighterToSpawn, position, angle, m_ownerPlayerId, m_teamID, m_upgradeLevel,
                                initialTargetID, m_module.FighterSpawnTicks);
}
