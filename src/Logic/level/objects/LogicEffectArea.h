#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Logic/level/objects/LogicGameObject.h"
#include "Logic/save/SaveRecordsFwd.h"

class LogicBattleship;
class LogicEffectAreaData;
class LogicFighter;
class LogicShipBase;

/// A circle that lives for a while. After its warm-up it gathers the ships inside it now and then, and every tick
/// damages or heals them and applies its row's effect. An area shield instead absorbs the damage meant for friends
/// inside it, and pays for that with its lifetime.
class LogicEffectArea final : public LogicGameObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::EffectArea;

    /// An area on the ship's side, ready to be added to the level.
    static std::shared_ptr<LogicEffectArea> CreateForShip(const LogicEffectAreaData& data, const LogicBattleship& ship,
                                                          int32_t upgradeLevel, LogicVector2 pos,
                                                          int32_t distanceFromShip);

    LogicEffectArea(const LogicEffectAreaData& data, int32_t teamId, int32_t upgradeLevel);

    void CalculateChecksum(int32_t& h, int32_t orderInList) const override;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t orderInList) const override;
    void Tick() override;
    void OnAddedToSector(LogicSector& sector) override;
    void OnRemovedFromSector(LogicSector& sector) override;

    /// The distance from the ship that placed the area can lengthen its warm-up.
    void InitializeAtPosition(LogicVector2 pos, int64_t ownerPlayerId, int32_t distanceFromShip);

    /// The area then follows the ship, and ends when the ship is gone.
    void AttachTo(const LogicShipBase& toAttach, LogicVector2 attachOffset);

    const LogicEffectAreaData& GetEffectData() const { return m_effectData; }
    int32_t GetLifetimeTicksRemaining() const { return m_lifetimeTicksRemaining; }
    int32_t GetInitializeTicksRemaining() const { return m_initializeTicksRemaining; }

    bool IsPointInside(LogicVector2 point) const;
    void ApplyDamageToAreaShield(int32_t damageAmount, int32_t& damageRemainder);
    LogicVector2 CalculateEffectMoveVectorThisTick(const LogicGameObject& owner) const;

    flatbuffers::Offset<LogicEffectAreaSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicEffectAreaSaveData& record);

    /// The ids found at the last refresh, in the order found.
    std::vector<int32_t> AffectedObjects;
    /// The battleship that placed the area, or 0.
    int32_t LaunchingShipID = 0;
    int32_t TotalInitializeTicks = 0;
    int32_t UpgradeLevel = 0;
    int32_t AttachedToObjectId = -1;
    LogicVector2 AttachOffset;

private:
    bool FollowAttachedShip();
    void TickEffects();
    void TickSpawning();
    void UpdateAffectedObjects();
    void GatherFromSector(const LogicSector& sector, int32_t radiusSquared);
    void Tick_ApplyEffectToAffectedObjects();
    void ApplyDamage(LogicGameObject& object, int32_t damageFP);
    void ApplyCustomEffect(LogicBattleship& ship, int32_t strength) const;
    void ApplyCustomEffect(LogicFighter& fighter, int32_t strength) const;
    bool IsAreaShield() const;

    const LogicEffectAreaData& m_effectData;
    int32_t m_lifetimeTicksRemaining = 0;
    int32_t m_updateAffectedObjectsTicksRemaining = 0;
    int32_t m_spawnTicksRemaining = 0;
    int32_t m_initializeTicksRemaining = 0;
    /// The thousandths of a tick of lifetime that an area shield still owes.
    int32_t m_customparam = 0;
    int32_t m_damageRemainderFP = 0;
};
