#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Logic/data/LogicData.h"
#include "Logic/math/LogicVector2.h"

class LogicBattleshipData;
class LogicEffectAreaData;
class LogicFighterData;

/// A level: its map, its players, and the settings of whichever game modes it runs.
class LogicLevelData : public LogicData {
public:
    static inline const std::vector<int32_t> DefaultCamZoomsPT{70, 50};
    static inline const std::vector<int32_t> DefaultCamZoomsLS{50, 42};

    std::string TextHeader;
    std::string Subtitle;
    int32_t MPMinZone = 0;
    bool SupportsTeammate = false;
    bool IsPVE = false;
    bool TeamBased = false;
    int32_t TotalBattleships = 0;
    int32_t MinBotBattleships = 0;
    int32_t Team0Limit = 0;
    int32_t TimeLimit = 0;

    int32_t HexGridSizeX = 0;
    int32_t HexGridSizeY = 0;
    int32_t HexGridMaxRadius = 0;
    int32_t HexCellEdgeSize = 0;
    /// The hash keys of the sectors that exist, when the level lists them.
    std::optional<std::set<int32_t>> AllowedSectors;
    int32_t SectorNavpoints = 0;
    int32_t CenterSectorNavpoints = 0;
    std::vector<int32_t> SectorNavpointDistances;
    std::vector<int32_t> CenterSectorNavpointDistances;
    int32_t MinNavDistance = 0;
    const LogicEffectAreaData* CenterEffect = nullptr;
    std::string SpawnerPrefix;

    int32_t BSStartRadius = 0;
    std::vector<LogicVector2> FixedStartPos;
    int32_t StartPosMovMod = 0;
    int32_t InitialHydro = 0;
    int32_t InitialHydroBots = 0;
    int32_t MaxHydro = 0;
    int32_t HydroFPPerSec = 0;
    int32_t BotHydroRegenPercent = 100;
    int32_t RespawnTicks = 0;
    int32_t RespawnInvincTicks = 0;

    int32_t StartingAreaSize = 0;
    /// By stage of the collapse; all empty in a level that does not collapse.
    std::vector<int32_t> CycleTicks;
    std::vector<int32_t> StageEndTicks;
    std::vector<int32_t> CollapseReductionPerCycle;

    int32_t CaptureIncreasePerTick = 0;
    std::vector<LogicVector2> Team1SectorCoords;
    std::vector<LogicVector2> Team2SectorCoords;
    std::vector<LogicVector2> CaptureSectors;
    const LogicFighterData* TeamBaseFighterModel = nullptr;
    std::vector<LogicVector2> TeamBaseSpawnSectors;
    const LogicBattleshipData* BSBoss = nullptr;

    const LogicBattleshipData* SiegeShipModel = nullptr;
    std::vector<int32_t> SiegeModelSpawnTicks;
    std::vector<LogicVector2> SiegeModelSpawnPosTeam1;
    std::vector<LogicVector2> SiegeModelSpawnPosTeam2;
    std::vector<LogicVector2> RelicSpawnSectors1;
    std::vector<LogicVector2> RelicSpawnSectors2;
    std::vector<LogicVector2> RelicSpawnSectors3;
    std::vector<int32_t> RelicSpawnTicks1;
    std::vector<int32_t> RelicSpawnTicks2;
    std::vector<int32_t> RelicSpawnTicks3;

    /// The zoom at the start and at the end of the intro, in portrait and in landscape.
    std::vector<int32_t> IntroCamZoomsPT;
    std::vector<int32_t> IntroCamZoomsLS;
    int32_t IntroCamAnimTimeTicks = 100;
    int32_t IntroCamStartPosModify = 125;
    int32_t IntroCamEndPosModify = 75;

    void Load(const CsvRow& row) override;
    /// Looks up the rows of tables that load after this one.
    void ResolveReferences();

private:
    void LoadMatch(const CsvRow& row);
    void LoadMap(const CsvRow& row);
    void LoadShipRules(const CsvRow& row);
    void LoadCollapse(const CsvRow& row);
    void LoadObjectives(const CsvRow& row);
    void LoadSiege(const CsvRow& row);
    void LoadIntro(const CsvRow& row);

    std::string sTeamBaseFighterModel;
    std::string sBSBoss;
    std::string sSiegeShipModel;
};
