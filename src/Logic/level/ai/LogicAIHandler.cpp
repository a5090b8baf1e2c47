/*
 * Runs a bot ship's movement and module decisions at intervals instead of in each tick. A
 * countdown sets the pace, and together with the next chosen module it is the state that the
 * handler saves, restores and adds to the checksum.
 */
#include "Logic/level/ai/LogicAIHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "Logic/data/simulation/LogicLevelData.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicTime.h"
#include "Logic/save/FlatBufferHelper.h"

int32_t LogicAIHandler::GetTicksPerUpdate() {
    return LogicTime::TicksPerSecond / 2;
}

void LogicAIHandler::Tick() {
    LogicLevel& level = *m_fleet.GetLevel();
    // The countdown falls even during the intro, so the bot acts in the first tick after it if the
    // count has run out. It acts on reaching -1: from 10, ten ticks pass idle and the eleventh
    // acts.
    if (--m_ticksRemainingForNextUpdate >= 0 || level.CurrentTick < level.GetLevelData().IntroCamAnimTimeTicks) {
        return;
    }
    m_ticksRemainingForNextUpdate = GetTicksPerUpdate();
    LogicRandom rng = level.CreateNewRandom();
    m_movementAI.UpdateMovement(rng);
    m_moduleAI.OnUpdate(rng);
}

void LogicAIHandler::CalculateChecksum(int32_t& h) const {
    h += m_fleet.ObjectID + m_ticksRemainingForNextUpdate + m_moduleAI.GetNextModuleToUse();
}

// Lists the checksum's three parts separately, so a mismatch can be traced to one of them.
void LogicAIHandler::CalculateDebugChecksumInfo(ChecksumDebugger& h) const {
    const int32_t id = m_fleet.ObjectID;
    h.addParam(fmt::format("AIH_{}", id), id);
    h.addParam(fmt::format("LIA_TRU_{}", id), m_ticksRemainingForNextUpdate);
    h.addParam(fmt::format("MSK_TRU_{}", id), m_moduleAI.GetNextModuleToUse());
}

flatbuffers::Offset<LogicShipAIHandlerSaveData> LogicAIHandler::SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const {
    LogicShipAIHandlerSaveDataBuilder record(fbb);
    record.add_IntParam1(m_ticksRemainingForNextUpdate);
    record.add_IntParam2(m_moduleAI.GetNextModuleToUse());
    return record.Finish();
}

void LogicAIHandler::LoadFromFB(const LogicShipAIHandlerSaveData& record) {
    // A bot with only its ability module still draws a next module, and may get 0.
    const int32_t lastIndex = std::max(static_cast<int32_t>(m_fleet.EquippedModules.size()) - 1, 0);
    const int32_t nextModule = record.IntParam2();
    // Checked before anything is stored, so a refused record leaves the handler as it was.
    if (nextModule < LogicBotModuleAI::kNotChosen || nextModule > lastIndex) {
        throw SaveRecordError("Save record has a bot that waits for a module it does not carry");
    }
    m_ticksRemainingForNextUpdate = record.IntParam1();
    m_moduleAI.SetNextModuleToUse(nextModule);
}
