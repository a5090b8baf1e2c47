/*
 * Two counters carry a ship's condition, the hit points and the disable timer. _ApplyDamage moves
 * the first through SetHP, credits the dealer for a loss, then starts or extends the second, which
 * Tick runs down. The listener is optional, and neither counter depends on whether one is set.
 * Both enter the checksum and the save record.
 */
#include "Logic/level/objects/LogicShipBase.h"

#include <algorithm>

#include <fmt/format.h>

#include "Logic/data/LogicData.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

LogicShipBase::LogicShipBase(ObjectKind kind, const LogicData* data, int32_t teamID, int32_t upgradeLevel)
    : LogicGameObject(kind, data, teamID), ShipUpgradeLevel(upgradeLevel) {}

void LogicShipBase::CreateMovementComponent(int32_t moveScriptType) {
    m_movementComponent = std::make_unique<LogicMovementComponent>(*this, moveScriptType);
    AddComponent(*m_movementComponent);
}

void LogicShipBase::Tick() {
    LogicGameObject::Tick();
    // The listener is tested last so that the timer runs down without one too. A timer of 2 goes
    // 1, 0, -1, and the ship is free on the third tick, since 0 still counts as disabled.
    if (DisableTimer >= 0 && --DisableTimer < 0 && Listener) {
        Listener->SetDisabledIndicatorVisible(false);
    }
}

void LogicShipBase::GetMoveInfo(int32_t& moveSpeedFP, int32_t& headingAngleFP) const {
    m_movementComponent->GetScript().GetMoveInfo(moveSpeedFP, headingAngleFP);
}

LogicVector2 LogicShipBase::TransformVectorToShipCoords(LogicVector2 v) const {
    // The rotation takes whole degrees, so the fraction of the heading is dropped: 45900 rotates
    // by 45.
    return m_position + LogicMath::RotateVector(v, m_movementComponent->HeadingAngleFP() / LogicMath::kOneFP);
}

int32_t LogicShipBase::SetHP(int32_t newHP) {
    if (m_hitPoints <= 0) {
        return 0;
    }
    const int32_t oldHP = m_hitPoints;
    // Only the upper end is clamped. With 450 of 500 left, a heal to 530 stores 500 and returns
    // -50.
    m_hitPoints = std::min(newHP, MaxHP());
    return oldHP - m_hitPoints;
}

void LogicShipBase::_ApplyDamage(int32_t damage, const LogicGameObject* damageDealer, DamageType,
                                 int32_t ticksToDisableFor) {
    const int32_t hitPointsLost = SetHP(m_hitPoints - damage);
    if (hitPointsLost != 0 && Listener) {
        Listener->OnHealthChanged(damage);
    }
    // Healing arrives as negative damage and earns no credit. An owner of 0 means nobody.
    if (hitPointsLost > 0 && damageDealer && damageDealer->OwnerPlayerId != 0) {
        CreditDamage(*damageDealer, hitPointsLost);
    }
    if (ticksToDisableFor > 0) {
        DisableForTicks(ticksToDisableFor);
    }
}

void LogicShipBase::CreditDamage(const LogicGameObject& damageDealer, int32_t hitPointsLost) {
    // A boss has an owner, but no statistics.
    if (LogicLevelParticipant* participant = m_level->FindParticipant(damageDealer.OwnerPlayerId)) {
        participant->TotalDamageInflicted += hitPointsLost;
    }
    LastDamagedByPlayerID = damageDealer.OwnerPlayerId;
}

void LogicShipBase::DisableForTicks(int32_t ticksToDisable) {
    // Looks at the timer before it changes, so that extending a running disable does not switch
    // the indicator on again.
    if (!IsDisabled() && Listener) {
        Listener->SetDisabledIndicatorVisible(true);
    }
    if (DisableTimer >= ticksToDisable) {
        return;
    }
    DisableTimer = ticksToDisable;
    if (Listener) {
        Listener->OnGameObjectDisabled();
    }
}

void LogicShipBase::CalculateChecksum(int32_t& h, int32_t orderInList) const {
    LogicGameObject::CalculateChecksum(h, orderInList);
    h += DisableTimer + m_hitPoints;
}

void LogicShipBase::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t orderInList) const {
    LogicGameObject::CalculateChecksumDebugInfo(h, orderInList);
    // The server's dump spells the name this way too.
    h.addParam(fmt::format("FLT_DISALBE_{}", ObjectID), DisableTimer);
    h.addParam(fmt::format("FLT_HP_{}", ObjectID), m_hitPoints);
}

flatbuffers::Offset<LogicShipBaseSaveData> LogicShipBase::SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const {
    // FlatBuffers cannot nest tables, so the base must be finished before this record's builder
    // opens.
    const auto base = LogicGameObject::SaveToFB(fbb);
    LogicShipBaseSaveDataBuilder record(fbb);
    record.add_Baseclass(base);
    record.add_OwnerPlayer(OwnerPlayerId);
    record.add_HpInt(m_hitPoints);
    record.add_DisableTimer(DisableTimer);
    record.add_ShipDataIndex(m_data ? m_data->DataIndex() : -1);
    record.add_UpgradeLevel(ShipUpgradeLevel);
    record.add_LastDamagedByPlayerID(LastDamagedByPlayerID);
    return record.Finish();
}

void LogicShipBase::LoadFromFB(const LogicShipBaseSaveData& record) {
    LogicGameObject::LoadFromFB(Required(record.Baseclass(), "Baseclass"));
    OwnerPlayerId = record.OwnerPlayer();
    // Assigned directly, because SetHP would refuse to change a ship whose count is still 0.
    m_hitPoints = record.HpInt();
    DisableTimer = record.DisableTimer();
    ShipUpgradeLevel = record.UpgradeLevel();
    LastDamagedByPlayerID = record.LastDamagedByPlayerID();
    // Must precede the level check, which asks the row for its number of levels.
    SetData(record.ShipDataIndex());
    if (ShipUpgradeLevel < 0 || ShipUpgradeLevel >= m_data->NumLevels()) {
        throw SaveRecordError("Save record has a ship of an unknown upgrade level");
    }
}
