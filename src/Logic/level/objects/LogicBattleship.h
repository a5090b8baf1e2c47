#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Logic/level/movement/LogicMovementScriptBattleship.h"
#include "Logic/level/objects/LogicModule.h"
#include "Logic/level/objects/LogicShipBase.h"
#include "Logic/math/LogicTriangleBounds.h"

class LogicAIHandler;
class LogicBattleshipData;
class LogicPassiveAbilityData;
class LogicTurret;

/// The capital ship that a player or a bot commands. It carries modules and turrets, produces the hydrogen that pays
/// for moves and modules, and may have a passive ability that works without being asked.
class LogicBattleship final : public LogicShipBase {
public:
    static constexpr ObjectKind kKind = ObjectKind::Battleship;
    static constexpr int32_t TURRET_RADIUS = 100;
    static constexpr int32_t FLEET_MAX_SAVE_SIZE = 8192;

    /// A ship that is about to be loaded needs no row and no components.
    LogicBattleship(const LogicBattleshipData* data, bool addComponents, int32_t teamID, int32_t upgradeLevel);
    ~LogicBattleship() override;

    void CalculateChecksum(int32_t& h, int32_t orderInList) const override;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t orderInList) const override;
    void OnObjectDestroyed() override;
    void Tick() override;
    bool ApplyReducedAOEDamage() const override { return true; }
    void _ApplyDamage(int32_t damage, const LogicGameObject* damageDealer, DamageType dmgType,
                      int32_t ticksToDisableFor) override;
    void OnAddedToSector(LogicSector& sector) override;
    void OnRemovedFromSector(LogicSector& sector) override;
    LogicVector2 GetFiringPositionLocal(int32_t turretIndex) const override;
    LogicVector2 GetFiringPositionWorld(int32_t turretIndex) const override;
    LogicVector2 GetAttackPosition(LogicVector2 attackerCurrentPos) const override;
    bool IsInsideCircle(LogicVector2 center, int32_t radiusSquared) const override;
    bool PreventTargeting() const override { return m_respawnInvincibilityTicks > 0; }
    int32_t MaxHP() const override;
    void InitializeShip(bool addComponents) override;
    void SetData(int32_t dataIndex) override;

    const LogicBattleshipData* GetBattleshipData() const;
    LogicMovementScriptBattleship& GetMoveScript() { return *m_moveScript; }
    const LogicMovementScriptBattleship& GetMoveScript() const { return *m_moveScript; }

    /// Moves the hull, if the ship has one.
    void UpdateBounds(LogicVector2 pos, int32_t angleFP);

    /// The sectors under the nose and the stern of a moving ship, or the one sector of a ship at rest. Either may be
    /// off the map, and the back is empty unless it differs from the front.
    void GetSectors(const LogicSector*& front, const LogicSector*& back) const;

    void SetRespawnInvincibility(int32_t ticks);

    int32_t GetStoredHydroFP() const { return m_storedHydroFP; }
    void SetStoredHydroFP(int32_t amountFP) { m_storedHydroFP = amountFP; }
    int32_t GetTicksForHydroBoostRemaining() const { return m_ticksForHydroBoostRemaining; }
    int32_t GetHydroBoostModifierFP() const { return m_hydroBoostModifierFP; }
    void AddHydrogenFP(int32_t amountFP);
    bool HasEnoughHydrogen(int32_t amount) const;
    /// May leave the store negative.
    void DeductHydrogen(int32_t amount);
    /// Adds to the hydrogen that the owner has used in this match.
    void CountHydrogenUsed(int32_t amount);

    /// Puts a module into the next free slot.
    LogicModule& EquipModule(const LogicModuleData& data, int32_t upgradeLevel);
    /// Gives every turret position of the row the turret that an empty slot carries.
    void EquipDefaultTurrets();
    bool HasModule(int32_t moduleID) const;
    bool IsModuleOnCooldown(int32_t moduleID) const;

    template <class Action>
    void CallFunctionOnTurretsInRange(LogicVector2 effectPos, int32_t effectRange, Action&& action) {
        for (size_t i = 0; i < Turrets.size(); ++i) {
            if (IsTurretInRange(static_cast<int32_t>(i), effectPos, effectRange)) {
                action(*Turrets[i]);
            }
        }
    }

    int32_t GetShieldHPFP() const { return m_shieldHPFP; }
    int32_t GetLastDamageToShieldTick() const { return m_lastDamageToShieldTick; }
    int32_t GetAbilityTicksToStayActivated() const { return m_abilityTicksToStayActivated; }
    int32_t GetAbilityTicksUntilPassiveActivation() const { return m_abilityTicksUntilPassiveActivation; }

    /// Where, and with what share of its hit points, the passive ability brings back a dying fighter right now.
    bool GetFighterRestorationPosition(LogicVector2& restorationPosition, int32_t& healthRestorePct,
                                       int32_t randomSeed) const;

    /// For display. The fill is written only by abilities that show progress: a teleport or a recharging shield.
    bool IsPassiveAbilityActive(int32_t& customFillPercentFP) const;

    flatbuffers::Offset<LogicBattleshipSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicBattleshipSaveData& record);

    std::vector<std::unique_ptr<LogicModule>> EquippedModules;
    std::unique_ptr<LogicModule> AbilityModule;
    std::vector<std::unique_ptr<LogicTurret>> Turrets;
    /// Present exactly when a bot plays the ship.
    std::unique_ptr<LogicAIHandler> AIHandler;
    /// The nav point that the ship sits on or is heading for, or -1.
    int32_t ClaimedNavPointID = -1;

private:
    void CreateMovement();
    void ProduceHydrogen();
    const LogicModule* FindModule(int32_t moduleID) const;
    bool IsTurretInRange(int32_t turretIndex, LogicVector2 effectPos, int32_t effectRange) const;
    void LoadEquipment(const LogicBattleshipSaveData& record);

    const LogicPassiveAbilityData* GetPassiveAbility() const;
    void InitializePassiveAbility();
    void TickPassiveAbility();
    void TickPassiveAbilityPeriod(const LogicPassiveAbilityData& abilityData);
    void DoPassiveAbility(const LogicPassiveAbilityData& abilityData);
    int32_t MaxShieldHPFP(const LogicPassiveAbilityData& abilityData) const;
    bool IsShieldRegenDelayOver(const LogicPassiveAbilityData& abilityData) const;
    int32_t ReduceDamageWhileMoving(int32_t damage) const;
    /// Returns the damage that gets through.
    int32_t AbsorbDamageWithShield(int32_t damage);

    LogicMovementScriptBattleship* m_moveScript = nullptr;
    std::optional<LogicTriangleBounds> m_TriangleBounds;
    int32_t m_storedHydroFP = 0;
    int32_t m_ticksForHydroBoostRemaining = 0;
    int32_t m_hydroBoostModifierFP = 0;
    bool m_overloadActivated = false;
    int32_t m_abilityTicksUntilPassiveActivation = 0;
    int32_t m_abilityTicksToStayActivated = 0;
    int32_t m_respawnInvincibilityTicks = 0;
    int32_t m_shieldHPFP = 0;
    int32_t m_lastDamageToShieldTick = 0;
};
