#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Logic/math/LogicVector2.h"
#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class ILogicGameObjectListener;
class LogicComponent;
class LogicData;
class LogicLevel;
class LogicSector;

enum class ObjectKind : uint8_t { NavPoint, EffectArea, Battleship, Fighter, Projectile };

/// The base of everything in a level: what the level needs to keep, find, place, damage, save and checksum an object.
class LogicGameObject : public std::enable_shared_from_this<LogicGameObject> {
public:
    enum class DamageType : int32_t { DirectWeapon = 0, AOE = 1 };

    static constexpr int32_t kNoObjectId = -1;
    static constexpr int8_t kNoTeam = -1;

    ILogicGameObjectListener* Listener = nullptr;
    /// Above 0 for a human, below 0 for a bot, 0 for nobody.
    int64_t OwnerPlayerId = 0;
    int32_t ObjectID = kNoObjectId;
    int8_t TeamID;

    LogicGameObject(ObjectKind kind, const LogicData* data, int32_t teamID);
    LogicGameObject(const LogicGameObject&) = delete;
    LogicGameObject& operator=(const LogicGameObject&) = delete;
    virtual ~LogicGameObject() = default;

    ObjectKind Kind() const { return m_kind; }
    const LogicData* Data() const { return m_data; }
    /// Null until the object is added to a level.
    LogicLevel* GetLevel() const { return m_level; }
    /// Null for projectiles, and until the object has entered the scene.
    LogicSector* GetSector() const { return m_sector; }

    LogicVector2 GetPosition() const { return m_position; }
    void SetPosition(LogicVector2 pos) { m_position = pos; }
    void SetPositionAndRefreshSector(LogicVector2 pos);
    /// Moves to the sector at the position at once, even during a tick. Off the map the object keeps its sector.
    void UpdateSector();
    void SetSector(LogicSector& sector);

    /// Has the component ticked and checksummed with this object. The subclass that creates it keeps owning it.
    void AddComponent(LogicComponent& component);

    /// Tells those concerned and leaves the level; during a tick, at that tick's end.
    void DestroyObject();
    /// Deals the damage that the friendly area shields around `pos` leave over.
    void ApplyDamageAtPosition(LogicVector2 pos, int32_t amount, const LogicGameObject* damageDealer,
                               DamageType dmgType, int32_t ticksToDisableFor);

    virtual bool IsDisabled() const { return false; }
    virtual void CalculateChecksum(int32_t& checksum, int32_t orderInList) const;
    virtual void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t orderInList) const;
    virtual void OnObjectDestroyed();
    virtual void OnTargetsChanged();
    virtual void Tick();
    virtual void GetMoveInfo(int32_t& moveSpeedFP, int32_t& headingAngleFP) const;
    virtual bool ApplyReducedAOEDamage() const { return false; }
    virtual void _ApplyDamage(int32_t /*amount*/, const LogicGameObject* /*damageDealer*/, DamageType /*dmgType*/,
                              int32_t /*ticksToDisableFor*/) {}
    virtual void OnAddedToSector(LogicSector& /*sectorAddedTo*/) {}
    virtual void OnRemovedFromSector(LogicSector& /*sectorRemovedFrom*/) {}
    virtual LogicVector2 GetFiringPositionLocal(int32_t /*turretIndex*/) const { return {}; }
    virtual LogicVector2 GetFiringPositionWorld(int32_t /*turretIndex*/) const { return m_position; }
    virtual bool IsStealthObject() const { return false; }
    /// The point at which an attacker at the given position aims.
    virtual LogicVector2 GetAttackPosition(LogicVector2 /*attackerCurrentPos*/) const { return m_position; }
    virtual bool IsInsideCircle(LogicVector2 center, int32_t radiusSquared) const;
    virtual bool PreventTargeting() const { return false; }

    flatbuffers::Offset<LogicGameObjectSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicGameObjectSaveData& record);

protected:
    LogicVector2 m_position;
    const LogicData* m_data;
    LogicLevel* m_level = nullptr;
    LogicSector* m_sector = nullptr;

private:
    friend class LogicLevel;

    static constexpr int8_t kNoSectorCoordinate = 100;

    ObjectKind m_kind;
    int8_t m_lastSectorQ = kNoSectorCoordinate;
    int8_t m_lastSectorR = kNoSectorCoordinate;
    /// Carried for the server; only the save record and the checksum read it.
    int16_t m_timeWarpRemainder = 0;
    std::vector<LogicComponent*> m_lstComponents;
};

/// The object as a `T`, or null when it is null or of another kind. `T` names its kind in `T::kKind`.
template <class T>
T* ObjectCast(LogicGameObject* object) {
    return object && object->Kind() == T::kKind ? static_cast<T*>(object) : nullptr;
}

template <class T>
const T* ObjectCast(const LogicGameObject* object) {
    return object && object->Kind() == T::kKind ? static_cast<const T*>(object) : nullptr;
}
