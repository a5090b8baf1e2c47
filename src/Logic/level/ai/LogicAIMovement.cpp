/*
 * Finds a resting ship its next nav point and starts the move. UpdateMovement picks one strategy
 * from the behavior the level carries. The escape strategy weighs nav points in neighbouring
 * sectors and draws one at random, while the capture and relic strategies search the map for the
 * nearest point that the move command allows. They all end in StartMoveTo, which records the claim
 * on the ship and works out the fare. The random draws and the order in which candidates are
 * visited shape the result, so changing either changes what the simulation does.
 */
#include "Logic/level/ai/LogicAIMovement.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommandMoveBattleship.h"
#include "Logic/level/modes/LevelBehaviorCollapse.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicRandom.h"
#include "Logic/math/LogicTime.h"

namespace {

/// The sector in which the ship rests, or will rest when its move is over.
const LogicSector* DestinationSector(const LogicBattleship& ship) {
    // A moving ship is judged by where its move ends, not by the sector it is crossing. The result
    // may be null, which matches no sector when callers compare addresses.
    const LogicMovementScriptBattleship& script = ship.GetMoveScript();
    if (!script.IsMovingToNewDestination()) {
        return ship.GetSector();
    }
    return ship.GetLevel()->HexGrid.GetSectorAtPosition(script.GetMoveTarget());
}

} // namespace

void LogicAIMovement::UpdateMovement(LogicRandom& rng) {
    // The strategies below dereference the ship's sector, so a ship without one must stop here. A
    // ship under way keeps its destination until the move is over.
    if (!m_fleet.GetSector() || m_fleet.GetMoveScript().IsMovingToNewDestination()) {
        return;
    }
    const LogicLevel& level = *m_fleet.GetLevel();
    if (level.CollapseBehavior) {
        EscapeCollapse(*level.CollapseBehavior, rng);
    } else if (level.CaptureBehavior) {
        CaptureSectors();
    } else if (level.SiegeBehavior) {
        CollectRelics();
    }
}

// Walks through the stages, taking off the shrinkage of each, with tick counting down the time not
// yet accounted for. Take a start of 1000, stages ending at 100 and 300, reductions of 50 and 100,
// and cycles of 20 and 50 ticks. At tick 200 the first stage uses 100 ticks, or 5 cycles, leaving
// 750, and the second uses the other 100, or 2 cycles, leaving 550. Time after the last stage
// shrinks nothing more.
int32_t LogicAIMovement::GetKillRadiusAtTick(int32_t tick, const LogicLevelData& cb) {
    int32_t radius = cb.StartingAreaSize;
    int32_t stageStart = 0;
    for (size_t stage = 0; stage < cb.CollapseReductionPerCycle.size(); ++stage) {
        const int32_t stageEnd = cb.StageEndTicks.at(stage);
        // StageEndTicks holds points in time, not lengths, so the length of a stage is its end
        // less the end of the one before.
        const int32_t ticksInStage = std::min(tick, stageEnd - stageStart);
        radius -= cb.CollapseReductionPerCycle[stage] * LogicMath::Div(ticksInStage, cb.CycleTicks.at(stage));
        tick -= ticksInStage;
        if (tick <= 0) {
            break;
        }
        stageStart = stageEnd;
    }
    return radius;
}

void LogicAIMovement::EscapeCollapse(const LevelBehaviorCollapse& collapse, LogicRandom& rng) {
    const LogicLevel& level = *m_fleet.GetLevel();
    const int32_t lookAheadTicks = LogicTime::TicksPerSecond * numSecondsToLookAheadForContraction;
    // The test uses the circle of some seconds ahead, so the ship sets out before the edge reaches
    // it. While it is inside that future circle, no random number is drawn here.
    const int32_t safeRadius = GetKillRadiusAtTick(level.CurrentTick + lookAheadTicks, level.GetLevelData());
    if (m_fleet.GetPosition().GetLengthSquared() < safeRadius * safeRadius) {
        return;
    }

    const std::vector<WeightedDestination> escapes = WeighEscapes(collapse);
    int32_t totalWeight = 0;
    for (const WeightedDestination& escape : escapes) {
        totalWeight += escape.Weight;
    }
    // The draw is made even with nowhere to go, because the module choice continues from it.
    const int32_t draw = rng.Next(totalWeight);
    // Running total over the weights: with 30, 50 and 20 and a draw of 60, the sums 30 and 80
    // select the second. The comparison is strict, so an entry of weight 0 is never selected, and
    // if there is nothing but such entries the ship stays.
    int32_t weightSoFar = 0;
    for (const WeightedDestination& escape : escapes) {
        weightSoFar += escape.Weight;
        if (weightSoFar > draw) {
            // A bot flees for free, but its statistics show the fare.
            m_fleet.CountHydrogenUsed(StartMoveTo(*escape.Destination));
            return;
        }
    }
}

std::vector<LogicAIMovement::WeightedDestination> LogicAIMovement::WeighEscapes(
    const LevelBehaviorCollapse& collapse) const {
    const LogicSector& home = *m_fleet.GetSector();
    std::vector<WeightedDestination> escapes;
    for (const LogicVector2 offset : LogicHexGridMap::AdjacentCellIndices) {
        const LogicSector* sector = m_fleet.GetLevel()->HexGrid.GetSector(home.q + offset.x, home.r + offset.y);
        // Cells off the map are skipped, and so are sectors farther from the centre than the
        // present one. A sector at the same distance still counts, which lets the ship slip
        // sideways.
        if (!sector || sector->DistanceFrom(0, 0) > home.DistanceFrom(0, 0)) {
            continue;
        }
        // The 1 keeps the divisor above zero and leaves an empty sector its full weight. With two
        // other ships there, a weight of 90 becomes 30. A small weight may round down to 0, and
        // its entry is then kept but cannot be drawn.
        const int32_t crowd = 1 + GetNumEnemyShipsInOrHeadingToSector(*sector);
        for (const LogicNavPoint* navPoint : sector->SortedNavPoints) {
            if (const int32_t weight = CalculateWeightForDestination(*navPoint, collapse); weight > 0) {
                escapes.push_back({navPoint, weight / crowd});
            }
        }
    }
    return escapes;
}

int32_t LogicAIMovement::GetNumEnemyShipsInOrHeadingToSector(const LogicSector& sector) const {
    int32_t count = 0;
    m_fleet.GetLevel()->IterateThroughAllBattleships([&](const LogicBattleship& other) {
        // Goes by destination, so a ship on its way out no longer counts for the sector it is
        // leaving.
        if (&other != &m_fleet && DestinationSector(other) == &sector) {
            ++count;
        }
    });
    return count;
}

// Zero means that the point is claimed or would have too little room on arrival. With a least
// margin of 100, a full-weight distance of 500 and a top weight of 80, a margin of 300 is halfway
// and gives 40.
int32_t LogicAIMovement::CalculateWeightForDestination(const LogicNavPoint& asteroid,
                                                       const LevelBehaviorCollapse& bsStats) const {
    const LogicLevel& level = *m_fleet.GetLevel();
    if (level.IsNavPointClaimed(asteroid.ObjectID)) {
        return 0;
    }
    const int32_t distance = LogicVector2::Distance(asteroid.GetPosition(), m_fleet.GetPosition());
    // Travel time assumes full forward speed all the way, so turning and speeding up are not
    // included.
    const int32_t travelSeconds = LogicMath::Div(distance, m_fleet.GetBattleshipData()->MaxForwardSpeed);
    const int32_t arrivalTick = level.CurrentTick + LogicTime::TicksPerSecond * travelSeconds;
    // The circle is centred on the origin, so the point's distance from there is compared with the
    // radius at arrival, not with the radius now.
    const int32_t margin = GetKillRadiusAtTick(arrivalTick, level.GetLevelData()) - asteroid.GetPosition().GetLength();

    const LogicGlobals& globals = LogicDataTables::Instance->Globals;
    const int32_t leastMargin = bsStats.KillRadiusReductionPerCycle;
    if (margin < leastMargin) {
        return 0;
    }
    if (margin > globals.BSAI_MaxContrDistance) {
        return globals.BSAI_MaxMoveWeight;
    }
    const int32_t safetyFP =
        LogicMath::Div((margin - leastMargin) * LogicMath::kOneFP, globals.BSAI_MaxContrDistance - leastMargin);
    return LogicMath::LerpFP(0, globals.BSAI_MaxMoveWeight * LogicMath::kOneFP, safetyFP) / LogicMath::kOneFP;
}

void LogicAIMovement::CaptureSectors() {
    // A ship stays in its sector until its own team holds it fully, and only then looks for
    // another.
    if (NeedsCapturing(*m_fleet.GetSector())) {
        return;
    }
    const LogicNavPoint* nearest = nullptr;
    for (const LogicSector& sector : m_fleet.GetLevel()->HexGrid.Sectors) {
        if (NeedsCapturing(sector) && !IsLeftToFriend(sector)) {
            for (const LogicNavPoint* navPoint : sector.SortedNavPoints) {
                ConsiderDestination(*navPoint, nearest);
            }
        }
    }
    if (nearest) {
        PayAndMoveTo(*nearest);
    }
}

bool LogicAIMovement::NeedsCapturing(const LogicSector& sector) const {
    return sector.Capture && !sector.Capture->IsFullyCapturedByTeam(m_fleet.TeamID);
}

// Keeps two ships of one side from going to the same sector. A friend counts from the moment its
// move there begins, not just once it has arrived.
bool LogicAIMovement::IsLeftToFriend(const LogicSector& sector) const {
    return m_fleet.GetLevel()->IterateThroughAllBattleships([&](const LogicBattleship& other) {
        return &other != &m_fleet && !LogicCombatManager::CheckCombatHostility(m_fleet, other) &&
               DestinationSector(other) == &sector;
    });
}

void LogicAIMovement::CollectRelics() {
    const LogicLevel& level = *m_fleet.GetLevel();
    const LogicNavPoint* nearest = nullptr;
    level.IterateThroughAllNavPoints([&](const LogicNavPoint& navPoint) {
        if (navPoint.HasRelic && !level.IsNavPointClaimed(navPoint.ObjectID)) {
            ConsiderDestination(navPoint, nearest);
        }
    });
    if (nearest) {
        PayAndMoveTo(*nearest);
    }
}

void LogicAIMovement::ConsiderDestination(const LogicNavPoint& navPoint, const LogicNavPoint*& nearest) const {
    const auto distanceSq = [this](const LogicNavPoint& point) {
        return LogicVector2::DistanceSquared(point.GetPosition(), m_fleet.GetPosition());
    };
    // The cheap distance test comes first, so the command's rules are checked only for points that
    // would win. On equal distance the earlier point stays, which makes the outcome depend on the
    // visiting order.
    if (nearest && distanceSq(navPoint) >= distanceSq(*nearest)) {
        return;
    }
    if (LogicCommandMoveBattleship(navPoint.ObjectID)
            .IsValidCommandForLevel(*m_fleet.GetLevel(), m_fleet.OwnerPlayerId)) {
        nearest = &navPoint;
    }
}

void LogicAIMovement::PayAndMoveTo(const LogicNavPoint& navPoint) {
    const int32_t cost = StartMoveTo(navPoint);
    // An owner of 0 means that no player owns the ship, and such a ship travels without paying.
    if (m_fleet.OwnerPlayerId != 0) {
        m_fleet.DeductHydrogen(cost);
        m_fleet.CountHydrogenUsed(cost);
    }
}

int32_t LogicAIMovement::StartMoveTo(const LogicNavPoint& navPoint) {
    LogicMovementScriptBattleship& script = m_fleet.GetMoveScript();
    m_fleet.ClaimedNavPointID = navPoint.ObjectID;
    script.RotateTowardsThenStartMoving(navPoint.GetPosition());
    // The distance belongs to the move started just above, so the cost cannot be worked out before
    // it.
    return LogicDataTables::Instance->Globals.GetHydrogenCostToTravelDistance(script.GetLastTotalMoveDistance(),
                                                                              m_fleet.GetBattleshipData()->HydroUsePct);
}
