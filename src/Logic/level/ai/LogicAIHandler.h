#pragma once

#include <cstdint>

#include "Logic/level/ai/LogicAIMovement.h"
#include "Logic/level/ai/LogicBotModuleAI.h"
#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;

/// Plays a battleship. A bot sends no commands: it decides inside the tick, about twice a second, from the level's
/// own random numbers, so every peer sees it do the same.
class LogicAIHandler {
public:
    explicit LogicAIHandler(LogicBattleship& fleet) : m_fleet(fleet), m_moduleAI(fleet), m_movementAI(fleet) {}

    static int32_t GetTicksPerUpdate();

    void Tick();

    void CalculateDebugChecksumInfo(ChecksumDebugger& h) const;
    void CalculateChecksum(int32_t& h) const;
    flatbuffers::Offset<LogicShipAIHandlerSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    /// The ship's modules must be loaded first.
    void LoadFromFB(const LogicShipAIHandlerSaveData& record);

private:
    LogicBattleship& m_fleet;
    LogicBotModuleAI m_moduleAI;
    LogicAIMovement m_movementAI;
    int32_t m_ticksRemainingForNextUpdate = -1;
};
