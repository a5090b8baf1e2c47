/*
 * Turns one level row into the contents of a level: the hex grid, the seats, the modes, the
 * spawners and the nav points. The constructor builds the grid first, because sector lookups in
 * the later steps read it. The steps share `m_occupied`, which collects the positions of bases and
 * nav points. `AddNavPoints` keeps its distance only from what is already recorded there, so
 * `AddModes` and `AddSeatNavPoints` have to run before it.
 */
#include "match_builder/MapLayout.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/modes/LevelBehaviorBaseAssault.h"
#include "Logic/level/modes/LevelBehaviorBossFight.h"
#include "Logic/level/modes/LevelBehaviorCollapse.h"
#include "Logic/level/modes/LevelBehaviorRespawn.h"
#include "Logic/level/modes/LevelBehaviorSectorCapture.h"
#include "Logic/level/modes/LevelBehaviorSiege.h"
#include "Logic/level/modes/LevelBehaviorSurvival.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/level/spawning/LogicSpawner.h"
#include "Logic/math/LogicRandom.h"
#include "Logic/math/LogicTime.h"

namespace {

constexpr int32_t kFullTurn = 360;
constexpr int32_t kSouth = 180;
constexpr int64_t kNobody = 0;

// Takes whole degrees, while game angles count in thousandths: 450 wraps to 90 and is passed on as
// 90000. Callers pass no negative heading, for which `%` would give a negative remainder.
LogicVector2 AtHeading(int32_t degrees, int32_t distance) {
    LogicVector2 offset = LogicVector2::CreateUnitVectorFromGameHeadingAngle(degrees % kFullTurn * 1000);
    offset.MultiplyByScalarFP(distance);
    return offset;
}

} // namespace

// Seats are numbered in row order. With a `Team0Limit` of 5 and ten battleships, seats 0 to 4 are
// team 0's and 5 to 9 team 1's; without teams they keep -1. The row is held by reference and has
// to outlive the layout.
MapLayout::MapLayout(LogicLevel& level, const LogicLevelData& row) : m_level(level), m_row(row) {
    level.GenerateHexGrid(row.HexGridSizeX, row.HexGridSizeY, row.HexGridMaxRadius, row.HexCellEdgeSize,
                          row.AllowedSectors ? &*row.AllowedSectors : nullptr);
    for (int32_t i = 0; i < row.TotalBattleships; ++i) {
        Seat& seat = m_seats.emplace_back();
        seat.Position = SeatPosition(i);
        if (row.TeamBased) {
            seat.TeamID = i < row.Team0Limit ? 0 : 1;
        }
    }
}

// Takes sector coordinates, not a position. A row that names a sector outside its own grid ends
// here, in an error that tells which level is at fault.
LogicSector& MapLayout::SectorAt(LogicVector2 coordinates) const {
    LogicSector* sector = m_level.HexGrid.GetSector(coordinates.x, coordinates.y);
    if (!sector) {
        throw std::runtime_error(
            fmt::format("Level {} has no sector ({}, {})", m_row.Name, coordinates.x, coordinates.y));
    }
    return *sector;
}

LogicVector2 MapLayout::CenterOf(LogicVector2 coordinates) const {
    return SectorAt(coordinates).GetCenterPosition(m_level.HexGrid);
}

// Fixed positions win over team sectors, and those over the circle. Team 2's list starts again at
// 0: with a `Team0Limit` of 5, seat 7 reads its entry 2. A list that is too short throws from
// `at`.
LogicVector2 MapLayout::SeatPosition(int32_t seat) const {
    if (!m_row.FixedStartPos.empty()) {
        return m_row.FixedStartPos.at(seat);
    }
    if (!m_row.Team1SectorCoords.empty()) {
        return CenterOf(seat < m_row.Team0Limit ? m_row.Team1SectorCoords.at(seat)
                                                : m_row.Team2SectorCoords.at(seat - m_row.Team0Limit));
    }
    // Four ships get the headings 180, 270, 0 and 90. Multiplying before dividing keeps the
    // rounding under one degree: seat 6 of 7 is turned by 308 degrees, where 6 times a rounded 51
    // would give 306.
    return AtHeading(kSouth + kFullTurn * seat / m_row.TotalBattleships, m_row.BSStartRadius);
}

void MapLayout::AddCenterEffect() {
    if (m_row.CenterEffect) {
        auto area = std::make_shared<LogicEffectArea>(*m_row.CenterEffect, LogicGameObject::kNoTeam, 0);
        area->InitializeAtPosition(LogicVector2::Zero, kNobody, 0);
        m_level.AddObjectToScene(area);
    }
}

// The modes are independent of each other, so one row can run several at once. The exception is
// the boss fight, which takes the place of survival even if the row is also marked `IsPVE`.
void MapLayout::AddModes(int32_t baseUpgradeLevel) {
    m_level.SetTimeLeftTicks(m_row.TimeLimit * LogicTime::TicksPerSecond);
    if (!m_row.CycleTicks.empty()) {
        // Straight from the row, because that is where bots look to see the circle coming.
        m_level.CollapseBehavior = std::make_unique<LevelBehaviorCollapse>(
            m_row.StartingAreaSize, m_row.CollapseReductionPerCycle, m_row.CycleTicks, m_row.StageEndTicks);
    }
    if (!m_row.CaptureSectors.empty()) {
        AddCapture();
    }
    if (m_row.TeamBaseFighterModel) {
        AddBases(baseUpgradeLevel);
    }
    if (!m_row.SiegeModelSpawnTicks.empty()) {
        m_level.SiegeBehavior = std::make_unique<LevelBehaviorSiege>();
    }
    if (m_row.BSBoss) {
        m_level.BossBehavior = std::make_unique<LevelBehaviorBossFight>();
    } else if (m_row.IsPVE) {
        m_level.SurvivalBehavior = std::make_unique<LevelBehaviorSurvival>();
    }
    if (m_row.RespawnTicks > 0) {
        m_level.RespawnBehavior = std::make_unique<LevelBehaviorRespawn>();
    }
}

void MapLayout::AddCapture() {
    m_level.CaptureBehavior = std::make_unique<LevelBehaviorSectorCapture>();
    for (const LogicVector2& coordinates : m_row.CaptureSectors) {
        // `emplace` starts the sector's capture state afresh, so a sector that is listed twice
        // still ends up with one state.
        SectorAt(coordinates).Capture.emplace().CaptureIncreasePerTickFp = m_row.CaptureIncreasePerTick;
    }
}

void MapLayout::AddBases(int32_t upgradeLevel) {
    const LogicFighterData& base = *m_row.TeamBaseFighterModel;
    // Levels count from 0, so a base with 8 levels stops at 7 even when the zone asks for 9.
    const int32_t level = std::min(upgradeLevel, base.NumLevels() - 1);
    const auto addBase = [&](int32_t team) {
        const LogicVector2 position = CenterOf(m_row.TeamBaseSpawnSectors.at(team));
        // Recorded so that nav points added later stay out of the base.
        m_occupied.push_back(position);
        return m_level.SpawnFighter(base, position, 0, kNobody, team, level, LogicGameObject::kNoObjectId, 0).ObjectID;
    };
    m_level.AssaultBehavior = std::make_unique<LevelBehaviorBaseAssault>();
    m_level.AssaultBehavior->team0BaseId = addBase(0);
    m_level.AssaultBehavior->team1BaseId = addBase(1);
}

void MapLayout::AddSpawners() {
    // Every name starts with an empty prefix, so without this check a row that has none would get
    // all the spawners.
    if (m_row.SpawnerPrefix.empty()) {
        return;
    }
    for (const LogicSpawnerData& spawner : LogicDataTables::Instance->m_lstSpawners) {
        if (spawner.Name.starts_with(m_row.SpawnerPrefix)) {
            m_level.Spawners.push_back(std::make_unique<LogicSpawner>(spawner, false, m_level));
        }
    }
}

// Seats skip the distance check, since each ship needs a point of its own to return to. The ids
// have to be set before the seats are copied for seating.
void MapLayout::AddSeatNavPoints() {
    for (Seat& seat : m_seats) {
        seat.NavPointID = AddNavPoint(seat.Position);
    }
}

void MapLayout::AddNavPoints(LogicRandom& rng) {
    for (const LogicSector& sector : m_level.HexGrid.Sectors) {
        if (sector.DistanceFrom(0, 0) == 0) {
            AddNavPointRing(sector, m_row.CenterSectorNavpoints, m_row.CenterSectorNavpointDistances, rng);
        } else {
            AddNavPointRing(sector, m_row.SectorNavpoints, m_row.SectorNavpointDistances, rng);
        }
    }
}

// Spreads `count` candidates evenly from a random heading and cycles through the distances. Six
// points from heading 350 with distances 300 and 600 lie at 350, 50, 110 and so on, alternately
// near and far. The heading is drawn even for a count of 0, so the draws per sector don't depend
// on the row's counts.
void MapLayout::AddNavPointRing(const LogicSector& sector, int32_t count, const std::vector<int32_t>& distances,
                                LogicRandom& rng) {
    const LogicVector2 center = sector.GetCenterPosition(m_level.HexGrid);
    const int32_t firstHeading = rng.Next(kFullTurn);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t distance = distances.empty() ? 0 : distances[i % distances.size()];
        const LogicVector2 position = center + AtHeading(firstHeading + kFullTurn * i / count, distance);
        // A candidate that is too close is dropped, not moved, so a ring may end up with fewer
        // points than `count`.
        if (IsClear(position)) {
            AddNavPoint(position);
        }
    }
}

int32_t MapLayout::AddNavPoint(LogicVector2 position) {
    const auto navPoint = std::make_shared<LogicNavPoint>();
    navPoint->SetPosition(position);
    m_level.AddObjectToScene(navPoint);
    m_occupied.push_back(position);
    return navPoint->ObjectID;
}

// A position exactly `MinNavDistance` away still counts as clear, and a minimum of 0 rules out
// nothing.
bool MapLayout::IsClear(LogicVector2 position) const {
    return std::ranges::none_of(
        m_occupied, [&](LogicVector2 other) { return LogicVector2::Distance(position, other) < m_row.MinNavDistance; });
}
