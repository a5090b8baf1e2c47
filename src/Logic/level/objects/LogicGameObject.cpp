/*
 * Holds what the objects of a level have in common: position, sector, components, damage,
 * destruction, checksum and saving. A move through SetPositionAndRefreshSector changes the sector
 * only when the new position lies in a different one, and the derived class enters or leaves the
 * sector's lists through OnAddedToSector and OnRemovedFromSector. Damage passes the area shields
 * before it reaches the object. The level must be set before an object is moved or damaged.
 */
#include "Logic/level/objects/LogicGameObject.h"

#include <fmt/format.h>

#include "Logic/data/LogicData.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/modes/LevelBehaviorCollapse.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "Logic/level/objects/LogicComponent.h"
#include "Logic/save/FlatBufferHelper.h"

LogicGameObject::LogicGameObject(ObjectKind kind, const LogicData* data, int32_t teamID)
    : TeamID(static_cast<int8_t>(teamID)), m_data(data), m_kind(kind) {}

void LogicGameObject::SetPositionAndRefreshSector(LogicVector2 pos) {
    m_position = pos;
    UpdateSector();
}

void LogicGameObject::UpdateSector() {
    LogicSector* sector = m_level->HexGrid.GetSectorAtPosition(m_position);
    // A position outside the grid has no sector, and the object then stays listed in its last one.
    if (!sector || sector == m_sector) {
        return;
    }
    if (m_sector) {
        // Leaving comes before entering, so the object is never listed in two sectors.
        OnRemovedFromSector(*m_sector);
    }
    SetSector(*sector);
}

void LogicGameObject::SetSector(LogicSector& sector) {
    // Doesn't leave the old sector, which is up to the caller. The coordinates are kept beside the
    // pointer because only they can be saved, and they must fit into 8 bits.
    m_sector = &sector;
    m_lastSectorQ = static_cast<int8_t>(sector.q);
    m_lastSectorR = static_cast<int8_t>(sector.r);
    OnAddedToSector(sector);
}

void LogicGameObject::AddComponent(LogicComponent& component) {
    // Keeps a bare pointer and takes no ownership, so the component must live as long as the
    // object uses it. Components tick in the order they were added.
    m_lstComponents.push_back(&component);
}

void LogicGameObject::DestroyObject() {
    if (!m_level) {
        return;
    }
    // Removal comes last, so the collapse behavior and the listener are both told while the object
    // is still in the scene.
    if (m_level->CollapseBehavior) {
        m_level->CollapseBehavior->OnObjectDestroyed(*this);
    }
    OnObjectDestroyed();
    m_level->RemoveObjectFromScene(*this);
}

void LogicGameObject::ApplyDamageAtPosition(LogicVector2 pos, int32_t amount, const LogicGameObject* damageDealer,
                                            DamageType dmgType, int32_t ticksToDisableFor) {
    // An amount of 0 or less has nothing for a shield to absorb, so it goes straight to the
    // object, and the disabling time is dropped.
    if (amount <= 0) {
        _ApplyDamage(amount, damageDealer, dmgType, 0);
        return;
    }
    const int32_t unabsorbed = m_level->ApplyDamageToAreaShields(pos, amount, *this);
    // If shields take 60 of 100, the object gets 40 along with the full disabling time. If they
    // take everything, it isn't disabled either.
    if (unabsorbed > 0) {
        _ApplyDamage(unabsorbed, damageDealer, dmgType, ticksToDisableFor);
    }
}

void LogicGameObject::OnObjectDestroyed() {
    if (Listener) {
        Listener->OnObjectDestroyed();
    }
}

void LogicGameObject::OnTargetsChanged() {
    if (Listener) {
        Listener->OnTargetsChanged();
    }
}

void LogicGameObject::Tick() {
    // Counts by index and reads the size anew each time, so a component may add another during its
    // tick. An iterator could become invalid when the list grows.
    for (size_t i = 0; i < m_lstComponents.size(); ++i) {
        m_lstComponents[i]->Tick();
    }
}

void LogicGameObject::GetMoveInfo(int32_t& moveSpeedFP, int32_t& headingAngleFP) const {
    moveSpeedFP = 0;
    headingAngleFP = 0;
}

bool LogicGameObject::IsInsideCircle(LogicVector2 center, int32_t radiusSquared) const {
    // Counts only the object's position, not its size, and a point exactly on the edge is inside.
    return LogicVector2::DistanceSquared(m_position, center) <= radiusSquared;
}

void LogicGameObject::CalculateChecksum(int32_t& checksum, int32_t orderInList) const {
    // Makes the order in the list count. Objects 3 and 5 at places 0 and 1 add 5, but swapped they
    // add 3.
    checksum += orderInList * ObjectID;
    // The 1 lets team 0 leave a trace: object 7 adds 7 for team 0 and 14 for team 1.
    checksum += ObjectID * (TeamID + 1);
    checksum += ObjectID;
    for (const LogicComponent* component : m_lstComponents) {
        component->CalculateChecksum(checksum);
    }
    checksum += PlayerIdChecksum(OwnerPlayerId);
    checksum += m_position.x * ObjectID + m_position.y * ObjectID;
    checksum += m_timeWarpRemainder;
    if (m_data) {
        checksum += m_data->DataIndex();
    }
    if (m_sector) {
        checksum += m_sector->q * 19 + m_sector->r * 97;
    }
    checksum += m_lastSectorQ * 389 + m_lastSectorR * 441;
}

void LogicGameObject::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t orderInList) const {
    // Each name carries the object's id, so entries of different objects stay apart. The raw
    // values are recorded, not the products that the checksum adds.
    h.addParam(fmt::format("LGO_OID_{}", ObjectID), ObjectID);
    h.addParam(fmt::format("LGO_TEID_{}", ObjectID), TeamID);
    h.addParam(fmt::format("OBJ_IDX_IN_SS_LIST_{}", ObjectID), orderInList);
    for (const LogicComponent* component : m_lstComponents) {
        component->CalculateChecksumDebugInfo(h);
    }
    h.addParam(fmt::format("OID{}_owner", ObjectID), PlayerIdChecksum(OwnerPlayerId));
    h.addParam(fmt::format("OID_{}_x", ObjectID), m_position.x);
    h.addParam(fmt::format("OID_{}_y", ObjectID), m_position.y);
    h.addParam(fmt::format("OID_{}_twrm", ObjectID), m_timeWarpRemainder);
    if (m_data) {
        h.addParam(fmt::format("OID_{}_didx", ObjectID), m_data->DataIndex());
    }
    if (m_sector) {
        h.addParam(fmt::format("OBJ_SCT_Q{}", ObjectID), m_sector->q);
        h.addParam(fmt::format("OBJ_SCT_R{}", ObjectID), m_sector->r);
    }
    h.addParam(fmt::format("OBJ_LSCT_Q{}", ObjectID), m_lastSectorQ);
    h.addParam(fmt::format("OBJ_LSCT_R{}", ObjectID), m_lastSectorR);
}

flatbuffers::Offset<LogicGameObjectSaveData> LogicGameObject::SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const {
    const Vec2 position(m_position.x, m_position.y);
    return CreateLogicGameObjectSaveData(fbb, &position, ObjectID, m_timeWarpRemainder, m_lastSectorQ, m_lastSectorR,
                                         TeamID);
}

void LogicGameObject::LoadFromFB(const LogicGameObjectSaveData& record) {
    const Vec2& position = Required(record.Position(), "Position");
    // Sets the fields directly, so no sector lists the object yet and m_sector is left as it was.
    // Only the last sector's coordinates come back from the record.
    m_position = {position.X(), position.Y()};
    ObjectID = record.ObjectId();
    m_timeWarpRemainder = record.TimeWarpRemainder();
    m_lastSectorQ = record.LastSectorQ();
    m_lastSectorR = record.LastSectorR();
    TeamID = record.TeamID();
}
