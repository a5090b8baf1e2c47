/*
 * Reduces the level state to one number for comparison between peers, and records the same state
 * under names to locate a difference. Both methods walk the objects, behaviours, participants,
 * sectors and spawners, and hand the running sum or the recorder to each. A value added to the sum
 * needs a matching entry in the recorder, or a mismatch in it cannot be traced.
 */
#include <fmt/format.h>

#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LevelContents.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/math/LogicMath.h"

// The multipliers mean nothing, beyond being the ones that the server uses.
int32_t LogicLevel::CalculateChecksum() const {
    int32_t checksum = m_NextObjectID + m_randomSeed;

    int32_t orderInList = 0;
    // Positions count from 1 across the whole walk, so each object also receives its place in the
    // visiting order.
    IterateThroughAllGameObjects(
        [&](const LogicGameObject& object) { object.CalculateChecksum(checksum, ++orderInList); });
    checksum += CurrentTick;
    ForEachBehavior([&checksum](const auto& behavior) { behavior.CalculateChecksum(checksum); });

    // No participants add 167 and two add 2 * 167 + 167 = 501.
    checksum += static_cast<int32_t>(ParticipatingPlayerInfos.size()) * 167 + 167;
    for (const auto& [playerId, participant] : ParticipatingPlayerInfos) {
        // An id of 2147483650 contributes 3, the remainder after dividing by 2147483647.
        checksum += PlayerIdChecksum(participant.PlayerID());
    }
    for (const LogicSector& sector : HexGrid.Sectors) {
        sector.CalculateChecksum(checksum);
    }

    checksum += m_dataIdx;
    checksum += m_baseHydroRegenPerTickFpForPlayers;
    checksum += m_baseHydroRegenPerTickFpForBots * LogicMath::Primes[2];
    checksum += m_maxHydroFp;
    checksum += SortedProjectiles.Count();
    checksum += TeamBased ? LogicMath::Primes[8] : LogicMath::Primes[9];

    for (const auto& spawner : Spawners) {
        checksum += spawner->CalculateChecksum();
    }
    checksum += m_matchEnded ? 677 : 0;
    checksum += SortedAreaShields.Count() * 257;
    return checksum;
}

void LogicLevel::CalculateChecksumDebugInfo(ChecksumDebugger& h) const {
    h.addParam("NEXTOBJID", m_NextObjectID);
    int32_t orderInList = 0;
    IterateThroughAllGameObjects(
        [&](const LogicGameObject& object) { object.CalculateChecksumDebugInfo(h, ++orderInList); });

    h.addParam("SSCSUBT", CurrentTick);
    h.addParam("SSPGS", m_randomSeed);
    h.addParam("LVLDATAIDX", m_dataIdx);
    h.addParam("LVLMHDR", m_maxHydroFp);
    h.addParam("LVLHPTFPFP", m_baseHydroRegenPerTickFpForPlayers);
    h.addParam("LVLHPTFPFB", m_baseHydroRegenPerTickFpForBots);
    ForEachBehavior([&h](const auto& behavior) { behavior.CalculateChecksumDebugInfo(h); });

    int32_t participantIndex = 0;
    for (const auto& [playerId, participant] : ParticipatingPlayerInfos) {
        // Named by position in the map, not by player id, so peers with different participants
        // still produce comparable names.
        h.addParam(fmt::format("SS_PWA_{}", participantIndex++), PlayerIdChecksum(participant.PlayerID()));
    }
    for (const LogicSector& sector : HexGrid.Sectors) {
        sector.CalculateChecksumDebugInfo(h);
    }

    h.addParam("SS_NUMPR", SortedProjectiles.Count());
    h.addParam("SS_TBSD", TeamBased);
    int32_t spawnerIndex = 0;
    for (const auto& spawner : Spawners) {
        spawner->CalculateChecksumDebugInfo(spawnerIndex++, h);
    }
    h.addParam("SS_ME", m_matchEnded);
    // Without shields the entry is left out altogether, so a missing name here means a count of
    // zero.
    if (!SortedAreaShields.empty()) {
        h.addParam("SSAAS", SortedAreaShields.Count());
    }
}
