#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Logic/math/LogicVector2.h"
#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicBattleship;
class LogicLevel;
class LogicModuleData;

/// One ability slot of a battleship. Activated at a position, it launches the fighters and places the effect area of
/// its row, and then cools down. Checking and paying its hydrogen is the caller's business.
class LogicModule {
public:
    static constexpr uint8_t SHIP_ABILITY_MODULE_IDX = 255;

    static std::unique_ptr<LogicModule> CreateModule(const LogicModuleData& md, LogicBattleship& flt,
                                                     uint8_t slotNumber, int32_t upgradeLevel);

    LogicModule(const LogicModuleData& data, LogicBattleship& flt, uint8_t moduleSlotIndex);

    const LogicModuleData& GetData() const { return *m_data; }
    uint8_t GetSlotIndex() const { return m_moduleSlotIndex; }
    int32_t GetCooldownTicksCounter() const { return m_cooldownTicksCounter; }
    bool IsOnCooldown() const { return m_cooldownTicksCounter > 0; }

    void Tick() {
        if (IsOnCooldown()) {
            --m_cooldownTicksCounter;
        }
    }

    bool RangeCheck(const LogicLevel& lvl, const LogicBattleship& castingShip, LogicVector2 targetPos) const;

    /// A refusal leaves its text key in errorTID. No refusal has a parameter at present.
    bool CanBeActivated(const LogicLevel& lvl, const LogicBattleship& castingShip, LogicVector2 targetPos,
                        std::string& errorTID, std::string& errorStringParam1) const;
    bool CanBeActivated(const LogicLevel& lvl, const LogicBattleship& castingShip, LogicVector2 targetPos) const;

    void ActivateModuleNow(LogicVector2 targetPos);

    void CalculateChecksum(int32_t& h) const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h) const;
    flatbuffers::Offset<LogicModuleSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicModuleSaveData& record);

    /// The upgrade level of everything that the module creates.
    int32_t FixedUpgradeLevel = 0;

private:
    bool IsTooFarToMeasure(LogicVector2 targetPos) const;

    const LogicModuleData* m_data;
    LogicBattleship& m_fleet;
    int32_t m_targetId = -1;
    uint8_t m_moduleSlotIndex;
    int32_t m_cooldownTicksCounter = 0;
};
