/*
 * Checks and carries out a battleship's move to a nav point. The check measures the straight way,
 * prices it in hydrogen and, once everything has passed, keeps ship, point and cost for the
 * execution. The execution pays that cost, starts the move and claims the point.
 */
#include "Logic/level/commands/LogicCommandMoveBattleship.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicNavPoint.h"

namespace {

/// Nearer than this, a ship is where the nav point is.
int32_t ShortestMove(const LogicLevelData& levelData) {
    // Integer division: a `MinNavDistance` of 101 gives 50, and a way of exactly 50 is long
    // enough.
    return levelData.MinNavDistance / 2;
}

} // namespace

bool LogicCommandMoveBattleship::IsTooNearToMoveTo(const LogicBattleship& ship, const LogicNavPoint& navPoint) {
    const LogicVector2 way = navPoint.GetPosition() - ship.GetPosition();
    // A sum of squares is negative only when it has overflowed, so the sign marks a way too long
    // to measure. Here such a point simply counts as not near, while the level check refuses it.
    const bool tooFarToMeasure = way.GetLengthSquared() < 0;
    return !tooFarToMeasure && way.GetLength() < ShortestMove(navPoint.GetLevel()->GetLevelData());
}

bool LogicCommandMoveBattleship::IsValidCommandForLevel(LogicLevel& level, int64_t playerId) {
    LogicBattleship* ship = level.GetShipForPlayer(playerId);
    if (!ship) {
        return false;
    }
    // Tested before the intro, so a ship that cannot start moving gives this reason even during
    // the intro.
    if (!ship->GetMoveScript().CanStartMoving()) {
        return Refuse("TID_SHIP_ALREADY_MOVING");
    }
    const LogicLevelData& levelData = level.GetLevelData();
    if (level.CurrentTick < levelData.IntroCamAnimTimeTicks) {
        return Refuse("TID_COMMAND_TOO_EARLY");
    }
    LogicNavPoint* navPoint = level.GetNavPointByObjectId(WaypointObjectID);
    if (!navPoint) {
        return false;
    }

    const LogicVector2 way = navPoint->GetPosition() - ship->GetPosition();
    const bool tooFarToMeasure = way.GetLengthSquared() < 0;
    if (tooFarToMeasure) {
        // Without a measurable distance there is no cost to charge. The player gets no reason, as
        // with a way that is too short.
        return false;
    }
    const int32_t distance = way.GetLength();
    if (distance < ShortestMove(levelData)) {
        return false;
    }
    const int32_t cost = LogicDataTables::Instance->Globals.GetHydrogenCostToTravelDistance(
        distance, ship->GetBattleshipData()->HydroUsePct);
    if (!CheckHydrogen(*ship, cost)) {
        return false;
    }

    // Set only after the last test, so a failed check leaves the values of an earlier one in
    // place. Executing after a failure would use those, or null.
    m_cachedPlayerShip = ship;
    m_cachedNavPoint = navPoint;
    m_cachedHydroCost = cost;
    return true;
}

void LogicCommandMoveBattleship::ExecuteForLevel(LogicLevel& level) {
    LogicBattleship& ship = *m_cachedPlayerShip;
    // Charges the price found by the check, so the ship must not have moved in between.
    ship.DeductHydrogen(m_cachedHydroCost);
    ship.GetMoveScript().RotateTowardsThenStartMoving(m_cachedNavPoint->GetPosition());
    ship.ClaimedNavPointID = m_cachedNavPoint->ObjectID;
    level.GetParticipant(ship.OwnerPlayerId).TotalHydroUsed += m_cachedHydroCost;
    // Null on a level without custom behavior. It is told last, when the move has begun and is
    // paid for.
    if (level.CustomBehavior) {
        level.CustomBehavior->OnBattleshipMoved(level);
    }
}

void LogicCommandMoveBattleship::Package(BinaryWriter& writer) const {
    LogicCommand::Package(writer);
    writer(WaypointObjectID);
}

void LogicCommandMoveBattleship::Unpackage(BinaryReader& reader) {
    LogicCommand::Unpackage(reader);
    reader(WaypointObjectID);
}
