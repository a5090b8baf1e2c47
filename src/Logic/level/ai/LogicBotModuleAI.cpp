/*
 * Runs a ship's equipped modules and its ability through the same steps: decide whether now is a
 * good time, find a target, ask the module whether it can be activated, then pay and fire. What a
 * module is for is read from its effect area, and that decides both the timing and the target. For
 * attacks, the timing check leaves the best position in a member that the targeting step then
 * reads, so the two must run in that order. The shared random generator is drawn from along the
 * way, so the order of the draws is part of the behavior.
 */
#include "Logic/level/ai/LogicBotModuleAI.h"

#include <algorithm>
#include <vector>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicRandom.h"

namespace {

/// A battleship's hit points count for a tenth of a fighter's.
constexpr int32_t kBattleshipWeightDivisor = 10;
constexpr int32_t kSectorBorderPadding = 200;
// Offsets in the ship's own coordinates, where y runs along its course and x across it.
constexpr int32_t kPathHalfWidth = 500;
constexpr int32_t kPathHalfLength = 1000;
constexpr int32_t kPathLeadSeconds = 2;

enum class Purpose { Heal, Attack, Other };

// Only the first damage entry decides. Negative damage is healing, and an area that does no damage
// but pulls ships in still counts as an attack because it needs enemies to work on.
Purpose PurposeOf(const LogicModuleData& module) {
    const LogicEffectAreaData* area = module.EffectArea;
    if (!area) {
        return Purpose::Other;
    }
    const int32_t damageFP = area->DamagePerTickFP.at(0);
    if (damageFP < 0) {
        return Purpose::Heal;
    }
    const bool pulls = area->CustomEffectType == LogicEffectAreaData::CustomEffect::PullToCenter;
    return damageFP > 0 || pulls ? Purpose::Attack : Purpose::Other;
}

/// Groups a ship's enemies sector by sector, and remembers the heaviest group. The first of equals is kept.
class ClusterSearch {
public:
    using ClumpedShips = LogicBotModuleAI::ClumpedShips;

    ClusterSearch(const LogicBattleship& ship, int32_t range) : m_ship(ship), m_rangeSquared(range * range) {}

    const ClumpedShips& Best() const { return m_best; }

    void CheckSectorForBestEnemyShipOrFighterCluster(const LogicSector& sector) {
        // Clusters are built afresh for each sector, so ships on either side of a border are never
        // grouped, however close they are.
        m_clusters.clear();
        for (const LogicBattleship* battleship : sector.SortedBattleships) {
            AddIfHostile(*battleship, battleship->CurrentHP() / kBattleshipWeightDivisor);
        }
        for (const LogicFighter* fighter : sector.SortedFighters) {
            AddIfHostile(*fighter, fighter->CurrentHP());
        }
        for (const ClumpedShips& cluster : m_clusters) {
            // The best weight starts at 0 and must be beaten. A lone battleship with 9 hit points
            // weighs 9 / 10 = 0 and is therefore never a target.
            if (cluster.weight > m_best.weight) {
                m_best = cluster;
            }
        }
    }

private:
    // Joins the first cluster in reach, not the nearest. The centre stays where the cluster's
    // first member is: with a range of 100 and ships at 0, 80 and 160 on a line, the third starts
    // its own cluster, although it is only 80 from the second.
    void AddIfHostile(const LogicGameObject& object, int32_t weight) {
        if (!LogicCombatManager::CheckCombatHostility(m_ship, object)) {
            return;
        }
        for (ClumpedShips& cluster : m_clusters) {
            if (LogicVector2::DistanceSquared(cluster.clumpCenter, object.GetPosition()) < m_rangeSquared) {
                cluster.weight += weight;
                return;
            }
        }
        m_clusters.push_back({object.GetPosition(), weight});
    }

    const LogicBattleship& m_ship;
    int32_t m_rangeSquared;
    std::vector<ClumpedShips> m_clusters;
    ClumpedShips m_best;
};

} // namespace

void LogicBotModuleAI::OnUpdate(LogicRandom& rng) {
    if (m_fleet.GetLevel()->CurrentTick < LogicDataTables::Instance->Globals.MinModuleUseTick) {
        return;
    }
    if (!m_fleet.EquippedModules.empty()) {
        // A first draw is not stored, so until some module has been used a new one is drawn at
        // each update. Once an index is stored, the bot keeps to it, even while it lacks the
        // hydrogen.
        const int32_t index = m_nextModuleToUse == kNotChosen ? DrawModuleIndex(rng) : m_nextModuleToUse;
        LogicModule& module = *m_fleet.EquippedModules.at(index);
        if (m_fleet.HasEnoughHydrogen(module.GetData().HydrogenCost)) {
            TryModule(module, rng);
        }
    }
    // The ability is used whether or not the bot can afford it.
    if (m_fleet.AbilityModule) {
        TryModule(*m_fleet.AbilityModule, rng);
    }
}

int32_t LogicBotModuleAI::DrawModuleIndex(LogicRandom& rng) const {
    return rng.Next(static_cast<int32_t>(m_fleet.EquippedModules.size()));
}

// The ability passes through here as well, so using it also draws a new module to wait for.
void LogicBotModuleAI::TryModule(LogicModule& module, LogicRandom& rng) {
    const LogicModuleData& data = module.GetData();
    if (!IsAGoodIdeaToUseModuleNow_AndFillActivationParams(data, m_activationBestPos, m_fleet)) {
        return;
    }
    // The target may take random numbers before the module is asked, so a refused attempt can
    // still move the generator on.
    const LogicVector2 target = GetModuleTargetPos(rng, module);
    if (!module.CanBeActivated(*m_fleet.GetLevel(), m_fleet, target)) {
        return;
    }
    m_nextModuleToUse = DrawModuleIndex(rng);
    m_fleet.DeductHydrogen(data.HydrogenCost);
    module.ActivateModuleNow(target);
    m_fleet.CountHydrogenUsed(data.HydrogenCost);
}

bool LogicBotModuleAI::IsAGoodIdeaToUseModuleNow_AndFillActivationParams(const LogicModuleData& md,
                                                                         LogicVector2& activationBestPos,
                                                                         const LogicBattleship& bs) {
    switch (PurposeOf(md)) {
        // Multiplying before dividing keeps the precision: of 1000 hit points, a ship heals at 749
        // but not at 750.
        case Purpose::Heal: return bs.CurrentHP() < bs.MaxHP() * 3 / 4;
        case Purpose::Attack:
            return GetBestEnemyShipOrFighterCluster(activationBestPos, md.EffectArea->Radius, *bs.GetSector(),
                                                    md.SectorRange, bs);
        case Purpose::Other: break;
    }
    return true;
}

bool LogicBotModuleAI::GetBestEnemyShipOrFighterCluster(LogicVector2& bestPos, int32_t range,
                                                        const LogicSector& baseSector, int32_t sectorRange,
                                                        const LogicBattleship& bs) {
    ClusterSearch search(bs, range);
    // The ship's own sector is searched first and the rings follow in table order, so among equal
    // clusters the one found first is kept.
    search.CheckSectorForBestEnemyShipOrFighterCluster(baseSector);

    const LogicHexGridMap& map = bs.GetLevel()->HexGrid;
    const auto& rings = LogicHexGridMap::AdjacentCellIndicesByRing;
    // A sector range of 1 covers the own sector alone and 3 adds two rings. The table's size caps
    // the count, and a range of 0 gives a negative count that skips the loop.
    const int32_t ringCount = std::min(sectorRange - 1, static_cast<int32_t>(rings.size()));
    for (int32_t ring = 0; ring < ringCount; ++ring) {
        for (const LogicVector2 offset : rings[ring]) {
            if (const LogicSector* sector = map.GetSector(baseSector.q + offset.x, baseSector.r + offset.y)) {
                search.CheckSectorForBestEnemyShipOrFighterCluster(*sector);
            }
        }
    }

    // Without a target, bestPos keeps its former value, so callers must go by the result.
    if (search.Best().weight <= 0) {
        return false;
    }
    bestPos = search.Best().clumpCenter;
    return true;
}

LogicVector2 LogicBotModuleAI::GetModuleTargetPos(LogicRandom& rng, const LogicModule& md) const {
    switch (PurposeOf(md.GetData())) {
        case Purpose::Heal: return GetRandomPosition_OnBattleshipTrajectory(rng, m_fleet);
        case Purpose::Attack: return m_activationBestPos;
        case Purpose::Other: break;
    }
    const LogicHexGridMap& map = m_fleet.GetLevel()->HexGrid;
    const LogicSector* sector = map.GetSectorAtPosition(m_fleet.GetPosition());
    // Outside the grid there is no sector to pick from, so the ship's own position serves.
    if (!sector) {
        return m_fleet.GetPosition();
    }
    return sector->GetRandomPositionInSector(sector->GetCenterPosition(map), map, rng, kSectorBorderPadding);
}

LogicVector2 LogicBotModuleAI::GetRandomPosition_OnBattleshipTrajectory(LogicRandom& rng, const LogicBattleship& ship) {
    LogicVector2 local;
    // Two separate statements fix the order of the draws, which C++ would leave open if both were
    // arguments of one call.
    local.x = rng.Next(-kPathHalfWidth, kPathHalfWidth);
    local.y = rng.Next(-kPathHalfLength, kPathHalfLength);
    if (ship.GetMoveScript().IsMovingToNewDestination()) {
        // A moving ship will be farther along when the effect lands, so the stretch shifts
        // forward. At a speed of 300, y runs from about -400 to 1600 instead of -1000 to 1000.
        local.y += kPathLeadSeconds * ship.GetBattleshipData()->MaxForwardSpeed;
    }
    return ship.TransformVectorToShipCoords(local);
}
