/*
 * Loads a level from one wide CSV row, one group of settings at a time, and derives values that
 * the simulation can use per tick. The heaviest derivation is the collapse, where stage end times
 * and area sizes become a reduction per cycle. The centre effect is looked up during Load, so
 * effect areas must be loaded before levels. Fighters and ships are remembered by name, and their
 * pointers stay null until ResolveReferences runs after those tables are filled.
 */
#include "Logic/data/simulation/LogicLevelData.h"

#include "Logic/data/DataError.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvRow.h"
#include "Logic/level/map/LogicHexGridMap.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"

namespace {

// A blank cell gives nullopt, meaning that the level lists no sectors, which is not the same as an
// empty set that allows none. Sectors are stored as the map's own hash keys, so lookups must build
// their keys with GetSectorHashKey too. A sector listed twice counts once.
std::optional<std::set<int32_t>> ReadAllowedSectors(const CsvRow& row) {
    if (row.GetValueAsString("AllowedSectors").empty()) {
        return std::nullopt;
    }
    std::set<int32_t> keys;
    for (const LogicVector2 sector : row.GetValueAsVectorArray("AllowedSectors")) {
        keys.insert(LogicHexGridMap::GetSectorHashKey(sector.x, sector.y));
    }
    return keys;
}

// Works on its own copy, so the caller keeps its list in seconds; LoadCollapse needs both forms.
std::vector<int32_t> SecondsToTicks(std::vector<int32_t> values) {
    for (int32_t& value : values) {
        value *= LogicTime::TicksPerSecond;
    }
    return values;
}

// Only a wholly empty list takes the fallback. A list with fewer entries than the fallback is kept
// as it is, not topped up.
std::vector<int32_t> OrDefault(const std::vector<int32_t>& values, const std::vector<int32_t>& fallback) {
    return values.empty() ? fallback : values;
}

} // namespace

void LogicLevelData::Load(const CsvRow& row) {
    LogicData::Load(row);
    LoadMatch(row);
    LoadMap(row);
    LoadShipRules(row);
    LoadCollapse(row);
    LoadObjectives(row);
    LoadSiege(row);
    LoadIntro(row);
}

void LogicLevelData::LoadMatch(const CsvRow& row) {
    TextHeader = row.GetValueAsString("TextHeader");
    Subtitle = row.GetValueAsString("Subtitle");
    MPMinZone = row.GetValueAsInt("MPMinZone");
    SupportsTeammate = row.GetValueAsBool("SupportsTeammate");
    IsPVE = row.GetValueAsBool("IsPVE");
    TeamBased = row.GetValueAsBool("TeamBased");
    TotalBattleships = row.GetValueAsInt("TotalBattleships");
    MinBotBattleships = row.GetValueAsInt("MinBotBattleships");
    Team0Limit = row.GetValueAsInt("Team0Limit");
    // Stored in the column's own unit, without the conversion to ticks that the respawn and siege
    // times get.
    TimeLimit = row.GetValueAsInt("TimeLimit");
}

void LogicLevelData::LoadMap(const CsvRow& row) {
    HexGridSizeX = row.GetValueAsInt("HexGridSizeX");
    HexGridSizeY = row.GetValueAsInt("HexGridSizeY");
    HexGridMaxRadius = row.GetValueAsInt("HexGridMaxRadius");
    HexCellEdgeSize = row.GetValueAsInt("HexCellEdgeSize");
    AllowedSectors = ReadAllowedSectors(row);
    SectorNavpoints = row.GetValueAsInt("SectorNavpoints");
    CenterSectorNavpoints = row.GetValueAsInt("CenterSectorNavpoints");
    SectorNavpointDistances = row.GetValueAsIntArray("SectorNavpointDistances");
    CenterSectorNavpointDistances = row.GetValueAsIntArray("CenterSectorNavpointDistances");
    MinNavDistance = row.GetValueAsInt("MinNavDistance");
    // Resolved at once, unlike the fighter and ships of the level, which have to wait for
    // ResolveReferences.
    CenterEffect = LogicDataTables::Instance->GetEffectAreaByName(row.GetValueAsString("CenterEffect"));
    SpawnerPrefix = row.GetValueAsString("SpawnerPrefix");
}

void LogicLevelData::LoadShipRules(const CsvRow& row) {
    BSStartRadius = row.GetValueAsInt("BSStartRadius");
    FixedStartPos = row.GetValueAsVectorArray("FixedStartPos");
    StartPosMovMod = row.GetValueAsInt("StartPosMovMod");
    InitialHydro = row.GetValueAsInt("InitialHydro");
    // Bots start with the same hydrogen as players unless the row says otherwise, so InitialHydro
    // must be read first.
    InitialHydroBots = row.GetValueAsInt("InitialHydroBots", InitialHydro);
    MaxHydro = row.GetValueAsInt("MaxHydro");
    HydroFPPerSec = row.GetValueAsInt("HydroFPPerSec");
    BotHydroRegenPercent = row.GetValueAsInt("BotHydroRegenPercent", 100);
    RespawnTicks = row.GetMsValueAsTicks("RespawnMs");
    RespawnInvincTicks = row.GetMsValueAsTicks("RespawnInvincMs");
}

void LogicLevelData::LoadCollapse(const CsvRow& row) {
    // Read before the early return, so a level that never collapses still gets its area size.
    StartingAreaSize = row.GetValueAsInt("StartingAreaSize");
    const std::vector<int32_t> cycleSeconds = row.GetValueAsIntArray("CycleSeconds");
    // CycleSeconds decides whether the level collapses at all. Without it the three stage lists
    // stay empty, and the other collapse columns go unread.
    if (cycleSeconds.empty()) {
        return;
    }
    CycleTicks = SecondsToTicks(cycleSeconds);
    StageEndTicks = SecondsToTicks(row.GetValueAsIntArray("StageEndSecs"));
    const std::vector<int32_t> endSizes = row.GetValueAsIntArray("AreaSizeAtEndOfStages");
    // The number of end sizes sets the number of stages. The other two lists may be longer, and
    // the loop ignores the extra entries, but a shorter one would be read past its end.
    if (endSizes.empty() || CycleTicks.size() < endSizes.size() || StageEndTicks.size() < endSizes.size()) {
        throw DataError("Every collapse stage needs its CycleSeconds, StageEndSecs and AreaSizeAtEndOfStages");
    }

    // Stage ends count from the start of the match, not from the previous stage. Say the area
    // starts at 1000, with cycles of 10 and 30 seconds, ends at 60 and 150 seconds, and end sizes
    // of 700 and 400. The first stage has 6 cycles that take 50 each; the second lasts 90 seconds,
    // so 3 cycles take 100 each.
    int32_t startTick = 0;
    int32_t startSize = StartingAreaSize;
    for (size_t stage = 0; stage < endSizes.size(); ++stage) {
        const int32_t seconds = LogicMath::Div(StageEndTicks[stage] - startTick, LogicTime::TicksPerSecond);
        // The cycle count divides the size difference below, so each stage must be long enough for
        // at least one cycle, and no cycle may be 0 seconds.
        const int32_t cycles = LogicMath::Div(seconds, cycleSeconds[stage]);
        CollapseReductionPerCycle.push_back(LogicMath::Div(startSize - endSizes[stage], cycles));
        // Each stage begins where the last one ended, in both time and size; without this step
        // later stages would be measured from the start of the match.
        startTick = StageEndTicks[stage];
        startSize = endSizes[stage];
    }
}

void LogicLevelData::LoadObjectives(const CsvRow& row) {
    // The result is still in fixed point, though the field's name, unlike the column's, doesn't
    // say so.
    CaptureIncreasePerTick = LogicMath::Div(row.GetValueAsInt("CaptureIncreasePerSecFP"), LogicTime::TicksPerSecond);
    Team1SectorCoords = row.GetValueAsVectorArray("Team1SectorCoords");
    Team2SectorCoords = row.GetValueAsVectorArray("Team2SectorCoords");
    CaptureSectors = row.GetValueAsVectorArray("CaptureSectors");
    sTeamBaseFighterModel = row.GetValueAsString("TeamBaseFighterModel");
    TeamBaseSpawnSectors = row.GetValueAsVectorArray("TeamBaseSpawnSectors");
    sBSBoss = row.GetValueAsString("BSBoss");
}

void LogicLevelData::LoadSiege(const CsvRow& row) {
    sSiegeShipModel = row.GetValueAsString("SiegeShipModel");
    // Spawn times are lists in milliseconds, converted entry by entry to ticks. The relic times
    // below are handled alike, with separate sectors and times for each of the three groups.
    SiegeModelSpawnTicks = row.GetMsValuesAsTicksArray("SiegeModelSpawnMs");
    SiegeModelSpawnPosTeam1 = row.GetValueAsVectorArray("SiegeModelSpawnPosTeam1");
    SiegeModelSpawnPosTeam2 = row.GetValueAsVectorArray("SiegeModelSpawnPosTeam2");
    RelicSpawnSectors1 = row.GetValueAsVectorArray("RelicSpawnSectors1");
    RelicSpawnSectors2 = row.GetValueAsVectorArray("RelicSpawnSectors2");
    RelicSpawnSectors3 = row.GetValueAsVectorArray("RelicSpawnSectors3");
    RelicSpawnTicks1 = row.GetMsValuesAsTicksArray("RelicSpawnMs1");
    RelicSpawnTicks2 = row.GetMsValuesAsTicksArray("RelicSpawnMs2");
    RelicSpawnTicks3 = row.GetMsValuesAsTicksArray("RelicSpawnMs3");
}

void LogicLevelData::LoadIntro(const CsvRow& row) {
    // Without values of its own, a level zooms from 70 to 50 in portrait and from 50 to 42 in
    // landscape.
    IntroCamZoomsPT = OrDefault(row.GetValueAsIntArray("IntroCamZoomsPT"), DefaultCamZoomsPT);
    IntroCamZoomsLS = OrDefault(row.GetValueAsIntArray("IntroCamZoomsLS"), DefaultCamZoomsLS);
    IntroCamAnimTimeTicks = row.GetMsValueAsTicks("IntroCamAnimTimeMs", 100);
    IntroCamStartPosModify = row.GetValueAsInt("IntroCamStartPosModify", 125);
    IntroCamEndPosModify = row.GetValueAsInt("IntroCamEndPosModify", 75);
}

// Uses the names saved by LoadObjectives and LoadSiege, so it must follow Load as well as the
// loading of the fighter and ship tables.
void LogicLevelData::ResolveReferences() {
    TeamBaseFighterModel = LogicDataTables::Instance->GetFighterByName(sTeamBaseFighterModel);
    BSBoss = LogicDataTables::Instance->GetShipByName(sBSBoss);
    SiegeShipModel = LogicDataTables::Instance->GetShipByName(sSiegeShipModel);
}
