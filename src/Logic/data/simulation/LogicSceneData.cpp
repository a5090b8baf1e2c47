/*
 * Turns the text columns of a preview scene into typed spawn lists. Load passes both spawn columns
 * to ParseSpawns, which cuts them into entries, and ParseSpawn checks an entry and finds its row
 * in the global tables. Those tables have to be filled before scenes load, because a name that is
 * not found gives a null row and no error.
 */
#include "Logic/data/simulation/LogicSceneData.h"

#include "Logic/data/DataError.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvCell.h"
#include "Logic/data/csv/CsvRow.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"

namespace {

// Positions of the parts within an entry. kNumSpawnFields has to stay last, as its value is the
// count of the others.
enum SpawnField : size_t { kType, kName, kX, kY, kAngle, kMilliseconds, kNumSpawnFields };

} // namespace

void LogicSceneData::Load(const CsvRow& row) {
    LogicData::Load(row);
    FriendlySpawns = ParseSpawns(row.GetValueAsString("FriendlySpawns"));
    EnemySpawns = ParseSpawns(row.GetValueAsString("EnemySpawns"));
    CameraPos = row.GetValueAsVector("CameraPos");
    CameraZoom = row.GetValueAsInt("CameraZoom");
    CameraAnimNameOrData = row.GetValueAsString("CameraAnim");
    EndTick = row.GetValueAsInt("EndTick");
}

std::vector<LogicSceneData::SceneSpawnInfo> LogicSceneData::ParseSpawns(std::string_view spawns) {
    std::vector<SceneSpawnInfo> parsed;
    if (!spawns.empty()) {
        for (const std::string& spawn : CsvCell::Split(spawns, '_')) {
            parsed.push_back(ParseSpawn(spawn));
        }
    }
    return parsed;
}

LogicSceneData::SceneSpawnInfo LogicSceneData::ParseSpawn(std::string_view spawn) {
    const std::vector<std::string> fields = CsvCell::Split(spawn, CsvCell::kArraySeparator);
    const std::string& type = fields[kType];
    if (type != "bs" && type != "f" && type != "m") {
        throw DataError("Unknown spawn type " + type);
    }
    // Only a shortage is refused; fields after the sixth are ignored.
    if (fields.size() < kNumSpawnFields) {
        throw DataError("Too few fields in spawn " + std::string(spawn));
    }

    const LogicDataTables& tables = *LogicDataTables::Instance;
    const std::string& name = fields[kName];
    // Just the lookup that matches the type runs, so the other two rows stay null. For example,
    // "f!Name!10!20!90!500" looks up a fighter, places it at (10, 20) with angle 90 and divides
    // 500 by MillisecondsPerTick for the tick.
    return {
        .FighterToSpawn = type == "f" ? tables.GetFighterByName(name) : nullptr,
        .BattleshipToSpawn = type == "bs" ? tables.GetShipByName(name) : nullptr,
        .ModuleToSpawn = type == "m" ? tables.m_lstModuleData.FindByNameIgnoringCase(name) : nullptr,
        .SpawnPosition = {CsvCell::ParseInt(fields[kX]), CsvCell::ParseInt(fields[kY])},
        .SpawnOrientationAngle = CsvCell::ParseInt(fields[kAngle]),
        .TickToSpawn = LogicMath::Div(CsvCell::ParseInt(fields[kMilliseconds]), LogicTime::MillisecondsPerTick),
    };
}
