#pragma once

#include <cstdint>
#include <memory>

#include "Logic/level/combat/LogicWeapon.h"
#include "Logic/level/objects/LogicShipBase.h"
#include "Logic/math/LogicOBB.h"
#include "Logic/save/SaveRecordsFwd.h"

class LogicBattleship;
class LogicFighterData;

/// Every small ship of a level: fighters, darts, rockets and structures. They differ only in their row, which names
/// the movement script and up to two weapons.
class LogicFighter final : public LogicShipBase {
public:
    static constexpr ObjectKind kKind = ObjectKind::Fighter;

    /// A fighter that is about to be loaded needs no row and no components.
    LogicFighter(const LogicFighterData* data, bool addComponents, int32_t teamId, int32_t upgradeLevel);

    void CalculateChecksum(int32_t& h, int32_t orderInList) const override;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t orderInList) const override;
    void OnTargetsChanged() override;
    void Tick() override;
    bool ApplyReducedAOEDamage() const override;
    void OnAddedToSector(LogicSector& sector) override;
    void OnRemovedFromSector(LogicSector& sector) override;
    LogicVector2 GetFiringPositionLocal(int32_t turretIndex) const override;
    bool IsStealthObject() const override;
    LogicVector2 GetAttackPosition(LogicVector2 attackerCurrentPos) const override;
    bool IsInsideCircle(LogicVector2 center, int32_t radiusSquared) const override;
    int32_t MaxHP() const override;
    void InitializeShip(bool addComponents) override;
    void SetData(int32_t dataIndex) override;
    int32_t GetNumProjectileLaunchPositions() const override;
    int32_t GetCachedAngleToTarget(int32_t targetID) const override;

    const LogicFighterData& GetFighterData() const { return *m_cachedFighterData; }
    LogicBattleship* GetOwnerBattleship() const;
    /// What the primary weapon has in its first slot.
    LogicGameObject* GetCurrentAttackTargetInRange() const;

    /// Places a new fighter and lets its script pick a first target. The override is an object id, or -1.
    void SetInitialPosition(LogicVector2 pos, LogicLevel& lvl, int32_t initialTargetOverride);
    void SetOverrideMaxHPAndFillhealth(int32_t overrideMaxHP);
    /// Moves the box, if the fighter has one.
    void UpdateOBB(LogicVector2 pos, int32_t angleFP);
    /// Shakes off every projectile aimed at the fighter.
    void TeleportTo(LogicVector2 teleportPos);

    /// Called when the hit points have run out. Returns false if the owner's passive ability saved the fighter.
    bool OnPreDestroy();

    flatbuffers::Offset<LogicFighterSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& builder) const;
    void LoadFromFB(const LogicFighterSaveData& sd);

    /// While above 0 the fighter neither moves nor fires.
    int32_t LaunchTimerTicks = 0;
    int32_t client_TotalLauchTicks = 0;
    std::unique_ptr<LogicWeapon> PrimaryWeapon;
    std::unique_ptr<LogicWeapon> SecondaryWeapon;

private:
    template <class Action>
    void ForEachWeapon(Action action) const {
        for (LogicWeapon* weapon : {PrimaryWeapon.get(), SecondaryWeapon.get()}) {
            if (weapon) {
                action(*weapon);
            }
        }
    }

    bool HasBox() const { return m_OBB.Extents.x > 0; }
    std::unique_ptr<LogicWeapon> CreateWeapon(const LogicWeaponData* data, bool isPrimary);
    std::unique_ptr<LogicWeapon> LoadWeapon(const LogicWeaponSaveData* sd, bool isPrimary);
    void TickStructure();
    void ProduceHydrogen();
    bool TryRestore();
    void SpawnDeathEffect();

    const LogicFighterData* m_cachedFighterData;
    LogicOBB m_OBB;
    bool m_alreadyRestored = false;
    /// Replaces the row's hit points when above 0.
    int32_t m_overrideMaxHP = 0;
    int32_t m_hitpointReductionperTickFP = 0;
    int32_t m_hitReductionCounterFP = 0;
    int32_t m_hydroBoostTicksRemaining = 0;
};
