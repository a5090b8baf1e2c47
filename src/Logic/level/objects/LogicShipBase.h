#pragma once

#include <cstdint>
#include <memory>

#include "Logic/level/movement/LogicMovementComponent.h"
#include "Logic/level/objects/LogicGameObject.h"
#include "Logic/save/SaveRecordsFwd.h"

/// What battleships and fighters share: hit points, an upgrade level, a movement component, and a timer that keeps
/// them from acting while it runs.
class LogicShipBase : public LogicGameObject {
public:
    bool IsDisabled() const final { return DisableTimer >= 0; }
    void CalculateChecksum(int32_t& h, int32_t orderInList) const override;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t orderInList) const override;
    void Tick() override;
    void GetMoveInfo(int32_t& moveSpeedFP, int32_t& headingAngleFP) const final;
    void _ApplyDamage(int32_t damage, const LogicGameObject* damageDealer, DamageType dmgType,
                      int32_t ticksToDisableFor) override;

    virtual int32_t MaxHP() const = 0;
    /// Each kind of ship calls this from its own constructor, where MaxHP can already answer.
    virtual void InitializeShip(bool addComponents) = 0;
    virtual void SetData(int32_t dataIndex) = 0;
    virtual int32_t GetNumProjectileLaunchPositions() const { return 0; }
    virtual int32_t GetCachedAngleToTarget(int32_t /*targetID*/) const { return LogicMovementScript::kNoCachedAngle; }

    int32_t CurrentHP() const { return m_hitPoints; }

    /// Returns the hit points lost, negative for healing. A ship that has none left stays as it is.
    int32_t SetHP(int32_t newHP);

    /// Gives the ship these hit points even if it had none left.
    void Revive(int32_t hitPoints) { m_hitPoints = hitPoints; }

    /// Never shortens a longer disable.
    void DisableForTicks(int32_t ticksToDisable);

    /// Only a ship that was built with its components, or has been loaded, has one.
    LogicMovementComponent& GetMovementComponent() { return *m_movementComponent; }
    const LogicMovementComponent& GetMovementComponent() const { return *m_movementComponent; }

    /// Where a point given in the ship's own coordinates lies in the level. The nose points along +y.
    LogicVector2 TransformVectorToShipCoords(LogicVector2 v) const;

    flatbuffers::Offset<LogicShipBaseSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    /// Fails when the record names no row, or an upgrade level that its row does not have.
    void LoadFromFB(const LogicShipBaseSaveData& record);

    /// Ticks left to stay disabled, or -1.
    int32_t DisableTimer = -1;
    int32_t ShipUpgradeLevel = 0;
    int64_t LastDamagedByPlayerID = 0;

protected:
    LogicShipBase(ObjectKind kind, const LogicData* data, int32_t teamID, int32_t upgradeLevel);

    /// Creates the movement component and adds it to the ship's components.
    void CreateMovementComponent(int32_t moveScriptType);

    std::unique_ptr<LogicMovementComponent> m_movementComponent;
    int32_t m_hitPoints = 0;

private:
    void CreditDamage(const LogicGameObject& damageDealer, int32_t hitPointsLost);
};
