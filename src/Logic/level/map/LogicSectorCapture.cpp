/*
 * Advances the capture of one sector for teams 0 and 1 and reports when it is complete. On each
 * tick a team with at least one battleship in the sector gains a fixed step, up to kFullyCaptured.
 * The teams do not hinder each other, so both can gain on the same tick and both can finish.
 */
#include "Logic/level/map/LogicSectorCapture.h"

#include <algorithm>

#include <fmt/format.h>

#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/map/LogicSector.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

// Stops at the first match, so a second ship of the team brings no faster capture.
bool HasBattleshipOfTeam(const LogicSector& sector, int32_t teamId) {
    for (const LogicBattleship* ship : sector.SortedBattleships) {
        if (ship->TeamID == teamId) {
            return true;
        }
    }
    return false;
}

} // namespace

void LogicSectorCapture::Tick(const LogicSector& sector) {
    for (const int32_t teamId : {0, 1}) {
        if (HasBattleshipOfTeam(sector, teamId)) {
            AddToTeamScoreForThisTick(teamId);
        }
    }
}

// Any team other than 0 and 1 gets false.
bool LogicSectorCapture::IsFullyCapturedByTeam(int32_t teamId) const {
    return (teamId == 0 && percentCaptureTeam0 >= kFullyCaptured) ||
           (teamId == 1 && percentCaptureTeam1 >= kFullyCaptured);
}

// Every team but 0 counts as team 1 here, so pass only 0 or 1.
void LogicSectorCapture::AddToTeamScoreForThisTick(int32_t teamId) {
    int32_t& progress = teamId == 0 ? percentCaptureTeam0 : percentCaptureTeam1;
    if (progress < kFullyCaptured) {
        // With a step of 250, progress goes from 99900 to 100000, not 100150.
        progress = std::min(progress + CaptureIncreasePerTickFp, kFullyCaptured);
    }
}

void LogicSectorCapture::CalculateChecksum(int32_t& checksum, int32_t sectorNumber) const {
    checksum += sectorNumber * CaptureIncreasePerTickFp;
    // Different primes make the sum change when the two teams swap their progress.
    checksum += percentCaptureTeam0 * LogicMath::Primes[0];
    checksum += percentCaptureTeam1 * LogicMath::Primes[1];
}

// The sector number tells the cells apart: 111 gives LHB_111_pc0.
void LogicSectorCapture::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t sectorNumber) const {
    h.addParam(fmt::format("LHB_{}_cipt", sectorNumber), CaptureIncreasePerTickFp);
    h.addParam(fmt::format("LHB_{}_pc0", sectorNumber), percentCaptureTeam0);
    h.addParam(fmt::format("LHB_{}_pc1", sectorNumber), percentCaptureTeam1);
}

flatbuffers::Offset<LogicSectorCaptureSaveData> LogicSectorCapture::SaveToFB(
    flatbuffers::FlatBufferBuilder& fbb) const {
    return CreateLogicSectorCaptureSaveData(fbb, CaptureIncreasePerTickFp, percentCaptureTeam0, percentCaptureTeam1);
}

void LogicSectorCapture::LoadFromFB(const LogicSectorCaptureSaveData& record) {
    percentCaptureTeam0 = record.PercentCaptureTeam0();
    percentCaptureTeam1 = record.PercentCaptureTeam1();
    CaptureIncreasePerTickFp = record.CaptureIncreasePerTickFP();
}
