/*
 * Waits for the row's InitTick, then counts a lifetime down and passes each of those ticks on to
 * the spawn cycles. The flag keeps a spent spawner from starting again, and a lifetime of 0 keeps
 * its cycles still. A new spawner builds its cycles from the row, while a loaded one has none
 * until LoadFromFB rebuilds them from the record.
 */
#include "Logic/level/spawning/LogicSpawner.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Logic/LogicLevelListener.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

LogicSpawner::LogicSpawner(const LogicSpawnerData& data, bool fromLoad, const LogicLevel& lvl) : Data(&data) {
    // Looked up for a load as well, although the saved position later replaces the centre taken
    // from it.
    const LogicSector* sector = lvl.HexGrid.GetSector(data.InitSector.x, data.InitSector.y);
    if (!sector) {
        throw std::out_of_range("Spawner " + data.Name + " lies outside the map");
    }
    spawnPos = sector->GetCenterPosition(lvl.HexGrid);
    if (!fromLoad) {
        for (const LogicSpawnCycleData* cycleData : data.Cycles) {
            Cycles.emplace_back(*cycleData);
        }
    }
}

void LogicSpawner::Tick(LogicLevel& lvl) {
    if (!m_initialized) {
        if (lvl.CurrentTick < Data->InitTick) {
            return;
        }
        // Both values are set before the listener is told, so it sees a started spawner with its
        // full lifetime. The starting tick already counts: ticked once per level tick, InitTick
        // 100 and a lifetime of 50 cover ticks 100 to 149.
        m_initialized = true;
        m_lifetimeTicks = Data->LifetimeTicks;
        lvl.Listener->OnSpawnerActivated(*this);
    }
    if (m_lifetimeTicks <= 0) {
        return;
    }
    --m_lifetimeTicks;
    for (LogicSpawnCycle& cycle : Cycles) {
        cycle.Tick(lvl, spawnPos, Data->SpawnRadius);
    }
}

int32_t LogicSpawner::CalculateChecksum() const {
    int32_t h = m_lifetimeTicks + (m_initialized ? 1 : 0);
    // The multipliers 5 and 7 tell swapped coordinates apart: (10, 20) adds 190 and (20, 10) adds
    // 170.
    h += spawnPos.x * LogicMath::Primes[2] + spawnPos.y * LogicMath::Primes[3];
    for (const LogicSpawnCycle& cycle : Cycles) {
        cycle.CalculateChecksum(h);
    }
    return h;
}

void LogicSpawner::CalculateChecksumDebugInfo(int32_t spawnerIndex, ChecksumDebugger& h) const {
    h.addParams(
        fmt::format("SPAWNER_{}_", spawnerIndex),
        {{"init", m_initialized}, {"lifetime", m_lifetimeTicks}, {"spawnx", spawnPos.x}, {"spawny", spawnPos.y}});
    for (size_t i = 0; i < Cycles.size(); ++i) {
        Cycles[i].CalculateChecksumDebugInfo(spawnerIndex, static_cast<int32_t>(i), h);
    }
}

flatbuffers::Offset<LogicSpawnerSaveData> LogicSpawner::SaveToFB(flatbuffers::FlatBufferBuilder& builder) const {
    // The cycles are tables of their own and must be written before the spawner's table is opened.
    const auto cycles = SaveAll(builder, Cycles);
    LogicSpawnerSaveDataBuilder record(builder);
    record.add_DataIdx(Data->DataIndex());
    record.add_Initialized(m_initialized);
    record.add_LifetimeTicks(m_lifetimeTicks);
    record.add_SpawnPosX(spawnPos.x);
    record.add_SpawnPosY(spawnPos.y);
    record.add_Cycles(cycles);
    return record.Finish();
}

void LogicSpawner::LoadFromFB(const LogicSpawnerSaveData& sd) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    Data = &tables.m_lstSpawners[sd.DataIdx()];
    m_initialized = sd.Initialized();
    m_lifetimeTicks = sd.LifetimeTicks();
    spawnPos = {sd.SpawnPosX(), sd.SpawnPosY()};
    // Drops the cycles that the constructor adds when fromLoad is false, which would otherwise run
    // beside the loaded ones.
    Cycles.clear();
    for (const LogicSpawnerCycleSaveData& cycleRecord : Items(sd.Cycles())) {
        Cycles.emplace_back(tables.m_lstSpawnCycles[cycleRecord.DataIdx()]).LoadFromFB(cycleRecord);
    }
}
