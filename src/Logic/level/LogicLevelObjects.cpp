/*
 * Puts objects into a level, takes them out, and finds them by id, owner or a walk over the
 * sectors. While m_inUpdate is set, additions and removals only join two queues, which
 * ApplyQueuedChanges empties later, additions first. CachedObjectsById owns the inserted objects;
 * projectiles are also listed in SortedProjectiles, while other objects are given a sector. An
 * object that leaves the map moves to m_removedObjects or m_displacedObjects, so it outlives its
 * removal while one of those holds it.
 */
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/LogicLevelListener.h"
#include "Logic/data/simulation/LogicFighterData.h"
#include "Logic/level/LevelContents.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "Logic/math/LogicMath.h"

// The level and the id are set at once even when the insertion is queued, so the caller can use
// the id right away. Until ApplyQueuedChanges runs, the object is not in CachedObjectsById.
void LogicLevel::AddObjectToScene(std::shared_ptr<LogicGameObject> obj) {
    obj->m_level = this;
    // An object that brings an id, such as one from a snapshot, keeps it. The counter holds the
    // last id given out and rises before use: at 41, the next object gets 42.
    if (obj->ObjectID == LogicGameObject::kNoObjectId) {
        obj->ObjectID = ++m_NextObjectID;
    }
    if (m_inUpdate) {
        m_lstObjectsToAddAtEndOfTick.push_back(std::move(obj));
    } else {
        InsertObject(obj);
    }
}

void LogicLevel::RemoveObjectFromScene(LogicGameObject& obj) {
    if (m_inUpdate) {
        // The queue takes shared ownership, so the object must already be held by a shared_ptr.
        m_lstObjectsToRemoveAtEndOfTick.push_back(obj.shared_from_this());
    } else {
        RemoveObject(obj);
    }
}

void LogicLevel::ApplyQueuedChanges() {
    // Additions go first so that an object added and removed within one tick is inserted and then
    // taken out. The other way round, the removal would find nothing and the object would stay in
    // the level.
    for (const auto& obj : m_lstObjectsToAddAtEndOfTick) {
        InsertObject(obj);
    }
    m_lstObjectsToAddAtEndOfTick.clear();

    for (const auto& obj : m_lstObjectsToRemoveAtEndOfTick) {
        RemoveObject(*obj);
    }
    m_lstObjectsToRemoveAtEndOfTick.clear();
}

void LogicLevel::InsertObject(const std::shared_ptr<LogicGameObject>& obj) {
    // The lookup creates an empty entry for a new id, so a filled one means that the id is in use.
    std::shared_ptr<LogicGameObject>& entry = CachedObjectsById[obj->ObjectID];
    if (entry) {
        LogicCallbacks::Instance->LogErrorFormat("CachedObjectsById already contains id {0}, lid {1}", obj->ObjectID,
                                                 LevelID);
        // The old object still stands in its sector or in SortedProjectiles, whose lists hold
        // plain pointers, so it has to stay alive.
        m_displacedObjects.push_back(std::move(entry));
    }
    entry = obj;

    // Projectiles belong to the level and not to a sector. If the list still holds the same id,
    // AddOrThrow logs this and throws.
    if (auto* projectile = ObjectCast<LogicProjectile>(obj.get())) {
        SortedProjectiles.AddOrThrow(*projectile, "SortedProjectiles");
    } else {
        obj->SetSector(ChooseSector(*obj));
    }
    // Objects restored from a snapshot are not new, so the listener hears nothing of them.
    if (!m_loading) {
        Listener->OnObjectSpawnedDynamically(*obj);
    }
}

// Tries the sector under the object first, then the last one it was known to be in, then the
// closest cell. An object outside the grid thus still lands in a sector, and the result is never
// null.
LogicSector& LogicLevel::ChooseSector(const LogicGameObject& obj) {
    LogicSector* sector = HexGrid.GetSectorAtPosition(obj.GetPosition());
    if (!sector) {
        sector = HexGrid.GetSector(obj.m_lastSectorQ, obj.m_lastSectorR);
    }
    if (!sector) {
        sector = HexGrid.GetClosestCell(obj.GetPosition());
    }
    if (!sector) {
        throw std::runtime_error(fmt::format("Level {} has no sector to put object {} in", LevelID, obj.ObjectID));
    }
    return *sector;
}

void LogicLevel::RemoveObject(LogicGameObject& obj) {
    if (LogicSector* sector = obj.GetSector()) {
        obj.OnRemovedFromSector(*sector);
    }
    if (obj.Kind() == ObjectKind::Projectile) {
        SortedProjectiles.Remove(obj.ObjectID);
    }
    // Extracting moves the shared pointer out without releasing it, so references to the object,
    // such as the caller's, stay valid. An id that is not in the map gives an empty node, and
    // nothing is kept.
    if (auto entry = CachedObjectsById.extract(obj.ObjectID)) {
        ObjectQueue& keeper = entry.mapped().get() == &obj ? m_removedObjects : m_displacedObjects;
        keeper.push_back(std::move(entry.mapped()));
    }
}

LogicFighter& LogicLevel::SpawnFighter(const LogicFighterData& fighterData, LogicVector2 spawnPos, int32_t spawnAngle,
                                       int64_t playerId, int32_t teamId, int32_t upgradeLevel,
                                       int32_t initialTargetOverride, int32_t launchPrepTicks) {
    const auto fighter = std::make_shared<LogicFighter>(&fighterData, true, teamId, upgradeLevel);
    fighter->OwnerPlayerId = playerId;
    // An angle of 0 leaves the heading that the fighter was built with. Others are whole units
    // scaled to fixed point: 90 becomes 90 * kOneFP.
    if (spawnAngle != 0) {
        fighter->GetMovementComponent().SetHeadingAngleFP(spawnAngle * LogicMath::kOneFP);
    }
    fighter->SetInitialPosition(spawnPos, *this, initialTargetOverride);
    fighter->LaunchTimerTicks = launchPrepTicks;
    fighter->client_TotalLauchTicks = launchPrepTicks;
    AddObjectToScene(fighter);
    // Reads the heading back from the component, because spawnAngle does not tell it when it is 0.
    fighter->UpdateOBB(spawnPos, fighter->GetMovementComponent().HeadingAngleFP());

    if (fighterData.AttachedEffect) {
        auto area = std::make_shared<LogicEffectArea>(*fighterData.AttachedEffect, teamId, upgradeLevel);
        area->InitializeAtPosition(spawnPos, playerId, 0);
        area->AttachTo(*fighter, LogicVector2::Zero);
        // Comes after the fighter, so the area also stands behind it in the queue when both have
        // to wait for the end of the tick.
        AddObjectToScene(std::move(area));
    }

    if (fighter->Listener) {
        fighter->Listener->OnObjectSpawning();
        // Without preparation ticks there is no countdown to wait for, so the launch completes
        // right after the spawn event.
        if (fighter->LaunchTimerTicks == 0) {
            fighter->Listener->OnLaunchCompleted();
        }
    }
    return *fighter;
}

// Drops queued projectiles aimed at this object before they enter the level. Those already in
// SortedProjectiles are left alone, and the ids of the dropped ones are not given out again.
void LogicLevel::RemovePendingProjectilesForSingleTarget(int32_t myObjectId) {
    std::erase_if(m_lstObjectsToAddAtEndOfTick, [myObjectId](const std::shared_ptr<LogicGameObject>& obj) {
        const auto* projectile = ObjectCast<LogicProjectile>(obj.get());
        return projectile && projectile->SingleTargetObjectID == myObjectId;
    });
}

LogicBattleship* LogicLevel::GetBattleshipByObjectId(int32_t id) const {
    return ObjectCast<LogicBattleship>(GetGameObjectById(id));
}

LogicFighter* LogicLevel::GetFighterByObjectId(int32_t id) const {
    // An id that belongs to another kind of object gives null, as in the other typed lookups here.
    return ObjectCast<LogicFighter>(GetGameObjectById(id));
}

LogicNavPoint* LogicLevel::GetNavPointByObjectId(int32_t id) const {
    return ObjectCast<LogicNavPoint>(GetGameObjectById(id));
}

LogicEffectArea* LogicLevel::GetEffectAreaByObjectId(int32_t id) const {
    return ObjectCast<LogicEffectArea>(GetGameObjectById(id));
}

// Finds only ships that stand in a sector, so one still waiting in the add queue gives null.
LogicBattleship* LogicLevel::GetShipForPlayer(int64_t playerId) const {
    for (const LogicSector& sector : HexGrid.Sectors) {
        for (LogicBattleship* ship : sector.SortedBattleships) {
            if (ship->OwnerPlayerId == playerId) {
                return ship;
            }
        }
    }
    return nullptr;
}

int32_t LogicLevel::CountBattleships() const {
    int32_t count = 0;
    for (const LogicSector& sector : HexGrid.Sectors) {
        count += sector.SortedBattleships.Count();
    }
    return count;
}

bool LogicLevel::IsNavPointClaimed(int32_t navPointID) const {
    return IterateThroughAllBattleships(
        [navPointID](const LogicBattleship& ship) { return ship.ClaimedNavPointID == navPointID; });
}

bool LogicLevel::HasWaypoints() const {
    return IterateThroughAllNavPoints([](const LogicNavPoint&) { return true; });
}

// Visits projectiles first, from the level's own list, and then the other kinds sector by sector.
// Ids ascend only within one list, not over the whole walk, and objects still queued for adding
// are left out.
void LogicLevel::IterateThroughAllGameObjects(const std::function<void(LogicGameObject&)>& action) const {
    VisitList(SortedProjectiles, action);
    for (const LogicSector& sector : HexGrid.Sectors) {
        VisitList(sector.SortedNavPoints, action);
        VisitList(sector.SortedEffectAreas, action);
        VisitList(sector.SortedBattleships, action);
        VisitList(sector.SortedFighters, action);
    }
}
