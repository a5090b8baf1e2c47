/*
 * Decides whether a battleship's ability may be used at a position, carries it out and starts its
 * cooldown. CanBeActivated combines the cooldown, the sector range and a check that the distances
 * can be computed; ActivateModuleNow repeats none of these, so it must follow a successful check.
 * The row in m_data decides what gets created, and FixedUpgradeLevel is handed to all of it. The
 * remaining methods checksum, save and restore the module's state.
 */
#include "Logic/level/objects/LogicModule.h"

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/FighterLaunch.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

std::unique_ptr<LogicModule> LogicModule::CreateModule(const LogicModuleData& md, LogicBattleship& flt,
                                                       uint8_t slotNumber, int32_t upgradeLevel) {
    auto module = std::make_unique<LogicModule>(md, flt, slotNumber);
    module->FixedUpgradeLevel = upgradeLevel;
    return module;
}

LogicModule::LogicModule(const LogicModuleData& data, LogicBattleship& flt, uint8_t moduleSlotIndex)
    : m_data(&data), m_fleet(flt), m_moduleSlotIndex(moduleSlotIndex) {}

// The ship can stand in two sectors, and being in range from either is enough. A row at
// MAX_SECTOR_RANGE or above accepts a position without looking up a sector.
bool LogicModule::RangeCheck(const LogicLevel& lvl, const LogicBattleship& castingShip, LogicVector2 targetPos) const {
    if (m_data->SectorRange >= LogicModuleData::MAX_SECTOR_RANGE) {
        return true;
    }
    const LogicSector* target = lvl.HexGrid.GetSectorAtPosition(targetPos);
    const LogicSector* front = nullptr;
    const LogicSector* back = nullptr;
    castingShip.GetSectors(front, back);
    return m_data->RangeCheck(front, target) || m_data->RangeCheck(back, target);
}

bool LogicModule::CanBeActivated(const LogicLevel& lvl, const LogicBattleship& castingShip, LogicVector2 targetPos,
                                 std::string& errorTID, std::string& /*errorStringParam1*/) const {
    if (CanBeActivated(lvl, castingShip, targetPos)) {
        return true;
    }
    // The cooldown takes precedence: a module that is cooling down and also out of range reports
    // the cooldown. The position key covers both the range and the distance check.
    errorTID = IsOnCooldown() ? "TID_MODULE_ON_COOLDOWN" : "TID_INVALID_MODULE_ACTIVATION_POS";
    return false;
}

bool LogicModule::CanBeActivated(const LogicLevel& lvl, const LogicBattleship& castingShip,
                                 LogicVector2 targetPos) const {
    return !IsOnCooldown() && RangeCheck(lvl, castingShip, targetPos) && !IsTooFarToMeasure(targetPos);
}

// A target comes from a player. A squared distance that wraps has no root, and would stop the match on every peer.
bool LogicModule::IsTooFarToMeasure(LogicVector2 targetPos) const {
    if (m_data->EffectArea && LogicVector2::DistanceSquared(targetPos, m_fleet.GetPosition()) < 0) {
        return true;
    }
    return m_data->FighterToSpawn &&
           FighterLaunch(*m_data, m_fleet, FixedUpgradeLevel).IsTooFarToAim(m_fleet, targetPos);
}

void LogicModule::ActivateModuleNow(LogicVector2 targetPos) {
    if (m_data->FighterToSpawn) {
        FighterLaunch(*m_data, m_fleet, FixedUpgradeLevel).Launch(m_fleet, targetPos);
    }
    if (m_data->EffectArea) {
        const int32_t distance = LogicVector2::Distance(targetPos, m_fleet.GetPosition());
        m_fleet.GetLevel()->AddObjectToScene(
            LogicEffectArea::CreateForShip(*m_data->EffectArea, m_fleet, FixedUpgradeLevel, targetPos, distance));
    }
    // The listener is told before the counter is set, so during this call IsOnCooldown still gives
    // the state from before the activation.
    if (m_fleet.Listener) {
        m_fleet.Listener->OnModuleActivated(*this);
    }
    // With CooldownTicks of 3, the module is ready again after three calls of Tick.
    m_cooldownTicksCounter = m_data->CooldownTicks;
}

void LogicModule::CalculateChecksum(int32_t& h) const {
    h += m_data->DataIndex() + FixedUpgradeLevel + m_targetId + m_moduleSlotIndex;
    // The prime weighs the cooldown apart from the plain sum above: level 2 with 5 ticks left and
    // level 3 with 4 left would otherwise add up to the same.
    h += m_cooldownTicksCounter * LogicMath::Primes[3];
}

void LogicModule::CalculateChecksumDebugInfo(ChecksumDebugger& h) const {
    const std::string suffix = fmt::format("_{0}_{1}", m_fleet.ObjectID, m_moduleSlotIndex);
    h.addParam("MDL_DIDX" + suffix, m_data->DataIndex());
    h.addParam("MDL_FUL" + suffix, FixedUpgradeLevel);
    h.addParam("MDL_TID" + suffix, m_targetId);
    h.addParam("MDL_CTC" + suffix, m_cooldownTicksCounter);
}

flatbuffers::Offset<LogicModuleSaveData> LogicModule::SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const {
    LogicModuleSaveDataBuilder record(fbb);
    record.add_DataIdx(m_data->DataIndex());
    record.add_UpgradeLevel(FixedUpgradeLevel);
    record.add_TargetId(m_targetId);
    record.add_SlotIndex(m_moduleSlotIndex);
    record.add_CooldownTicks(m_cooldownTicksCounter);
    return record.Finish();
}

void LogicModule::LoadFromFB(const LogicModuleSaveData& record) {
    m_moduleSlotIndex = record.SlotIndex();
    m_data = &LogicDataTables::Instance->m_lstModuleData[record.DataIdx()];
    // The row must be set first, since the clamp takes its level count: with five levels, a saved
    // 7 becomes 4 and a saved -1 becomes 0.
    FixedUpgradeLevel = LogicMath::Clamp(record.UpgradeLevel(), 0, m_data->NumLevels() - 1);
    m_targetId = record.TargetId();
    m_cooldownTicksCounter = record.CooldownTicks();
}
