/*
 * Turns collected relics into waves of fighters. OnRelicCollected raises a team's score; on the
 * ticks listed in the level data, Tick lets the team that is ahead spend its whole score on five
 * groups, while the other team keeps its own. SpawnRelics is called on every tick, wave or not.
 */
#include "Logic/level/modes/LevelBehaviorSiege.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Logic/LogicLevelListener.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

/// Where team 0's waves appear, as (q, r). Team 1's appear on the opposite side of the origin.
constexpr std::array<LogicVector2, 5> s_spawnSectors{{{2, 0}, {1, 1}, {0, 2}, {-1, 2}, {-2, 2}}};

// The two row constants are positions in m_lstFighterData, so a row inserted before them changes
// which fighter appears.
constexpr int32_t kEscortRow = 0;
constexpr int32_t kEscortUpgradeLevel = 1;
constexpr int32_t kEscortsPerRelic = 2;
constexpr int32_t kSiegeShipRow = 7;
constexpr int32_t kMaxSiegeShipUpgradeLevel = 9;
/// Far more than a match has relics. Every relic becomes ten fighters, so a saved score must have some limit.
constexpr int32_t kMaxSavedScore = 1000;

// Searches from the back for the last listed tick that is not in the future. With 100, 200 and 300
// listed, tick 200 is due, while tick 250 finds 200 and is not. With an empty list nothing is due.
bool IsDue(const std::vector<int32_t>& ascendingTicks, int32_t currentTick) {
    const auto latest = std::find_if(ascendingTicks.rbegin(), ascendingTicks.rend(),
                                     [currentTick](int32_t tick) { return tick <= currentTick; });
    return latest != ascendingTicks.rend() && *latest == currentTick;
}

/// A siege ship in a ring of escorts.
void SpawnGroup(LogicLevel& level, LogicVector2 center, int32_t teamId, int32_t relics) {
    const auto spawn = [&](int32_t row, LogicVector2 position, int32_t upgradeLevel) {
        const int32_t angle = teamId == 0 ? 0 : 180;
        level.SpawnFighter(LogicDataTables::Instance->m_lstFighterData[row], position, angle, 0, teamId, upgradeLevel,
                           LogicGameObject::kNoObjectId, 0);
    };
    // Needs at least one relic, or the step below would be divided by zero escorts. Three relics
    // give six escorts, a sixth of a turn apart, and a siege ship of upgrade level 2; from ten
    // relics on, that level stays at 9.
    const int32_t escorts = relics * kEscortsPerRelic;
    const int32_t stepFP = LogicMath::Div(LogicMath::kFullTurnFP, escorts);
    for (int32_t i = 0; i < escorts; ++i) {
        spawn(kEscortRow, center + LogicVector2::CreateUnitVectorFromGameHeadingAngle(i * stepFP), kEscortUpgradeLevel);
    }
    spawn(kSiegeShipRow, center, std::min(relics - 1, kMaxSiegeShipUpgradeLevel));
}

// At the limit of 1000, a wave is already five groups of 2001 fighters.
int32_t CheckedScore(int32_t score) {
    if (score < 0 || score > kMaxSavedScore) {
        throw SaveRecordError(fmt::format("Save record has the impossible relic count {}", score));
    }
    return score;
}

} // namespace

void LevelBehaviorSiege::Tick(LogicLevel& level) {
    const LogicLevelData& row = level.GetLevelData();
    if (IsDue(row.SiegeModelSpawnTicks, level.CurrentTick)) {
        TrySpawnSiegeShip(level);
    }
    level.SpawnRelics(row);
}

void LevelBehaviorSiege::TrySpawnSiegeShip(LogicLevel& level) {
    // Comes before the score is spent, so the message has the full counts. It is also shown on a
    // tie, when both teams keep their relics and no wave comes.
    level.Listener->ShowSiegeMessage_ShipSpawning(team0Score, team1Score);
    if (team0Score == team1Score) {
        return;
    }
    const int32_t leader = team0Score > team1Score ? 0 : 1;
    // At least 1, as SpawnGroup needs, because the scores differ and neither is negative.
    const int32_t relics = std::exchange(leader == 0 ? team0Score : team1Score, 0);

    for (const LogicVector2 team0Cell : s_spawnSectors) {
        const LogicVector2 cell = leader == 0 ? team0Cell : -team0Cell;
        const LogicSector* sector = level.HexGrid.GetSector(cell.x, cell.y);
        if (!sector) {
            throw std::runtime_error(fmt::format("A siege map must have the sector ({}, {})", cell.x, cell.y));
        }
        SpawnGroup(level, sector->GetCenterPosition(level.HexGrid), leader, relics);
    }
}

void LevelBehaviorSiege::OnRelicCollected(int32_t teamID) {
    // Any id other than 0 counts for team 1.
    ++(teamID == 0 ? team0Score : team1Score);
}

void LevelBehaviorSiege::CalculateChecksum(int32_t& checksum) const {
    checksum += team0Score + team1Score * LogicMath::Primes[3] + m_spawnIdx * LogicMath::Primes[5];
}

void LevelBehaviorSiege::CalculateChecksumDebugInfo(ChecksumDebugger& h) const {
    h.addParam("LBS_SCORE0", team0Score);
    h.addParam("LBS_SCORE1", team1Score);
    h.addParam("LBS_SPAWNIDX", m_spawnIdx);
}

flatbuffers::Offset<LogicBehaviorSiegeSaveData> LevelBehaviorSiege::SaveToFB(
    flatbuffers::FlatBufferBuilder& fbb) const {
    return CreateLogicBehaviorSiegeSaveData(fbb, team0Score, team1Score, m_spawnIdx);
}

void LevelBehaviorSiege::LoadFromFB(const LogicBehaviorSiegeSaveData& record) {
    team0Score = CheckedScore(record.Team0Score());
    team1Score = CheckedScore(record.Team1Score());
    m_spawnIdx = record.SpawnIdx();
}
