#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/data/LogicData.h"

class LogicFighterData;

/// The rhythm in which a spawner releases one kind of fighter: a period for each stage, and the tick it ends on.
class LogicSpawnCycleData : public LogicData {
public:
    const LogicFighterData* Fighter = nullptr;
    std::vector<int32_t> CycleEndTicks;
    std::vector<int32_t> SpawnPeriodTicks;

    void Load(const CsvRow& row) override;
    /// Looks up the rows of tables that load after this one.
    void ResolveReferences();

private:
    std::string sFighter;
};
