/*
 * Scores two teams by their average progress over the capture sectors. Tick refreshes the scores
 * once a second and, at a full average, cuts the remaining time to one tick; when the time limit
 * is reached, the scores are worked out again and decide the match.
 */
#include "Logic/level/modes/LevelBehaviorSectorCapture.h"

#include <algorithm>

#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

void LevelBehaviorSectorCapture::Tick(LogicLevel& lvl) {
    if (lvl.IsWholeSecond()) {
        UpdateScore(lvl);
    }
}

void LevelBehaviorSectorCapture::UpdateScore(LogicLevel& lvl) {
    int32_t team0Total = 0;
    int32_t team1Total = 0;
    int32_t captureSectors = 0;
    for (const LogicSector& sector : lvl.HexGrid.Sectors) {
        if (sector.Capture) {
            team0Total += sector.Capture->percentCaptureTeam0;
            team1Total += sector.Capture->percentCaptureTeam1;
            ++captureSectors;
        }
    }
    // With two capture sectors at 100000 and 50000 for a team, its score is 75000.
    Team0ScoreFP = LogicMath::Div(team0Total, captureSectors);
    Team1ScoreFP = LogicMath::Div(team1Total, captureSectors);

    if (std::max(Team0ScoreFP, Team1ScoreFP) >= LogicSectorCapture::kFullyCaptured) {
        // The minimum can only shorten the match, and at the time limit it keeps a remaining time
        // of 0 from going back up to 1.
        lvl.SetTimeLeftTicks(std::min(lvl.TimeLeftTicks(), 1));
    }
}

void LevelBehaviorSectorCapture::OnLevelTimeLimitReached(LogicLevel& lvl) {
    // The scores of the last whole second may be out of date by now.
    UpdateScore(lvl);
    lvl.EndMatchByTeamScores(Team0ScoreFP, Team1ScoreFP);
}

void LevelBehaviorSectorCapture::CalculateChecksum(int32_t& checksum) const {
    checksum += Team0ScoreFP + Team1ScoreFP * LogicMath::Primes[2];
}

void LevelBehaviorSectorCapture::CalculateChecksumDebugInfo(ChecksumDebugger& h) const {
    h.addParam("LBSC_T0SCORE", Team0ScoreFP);
    h.addParam("LBSC_T1SCORE", Team1ScoreFP);
}

flatbuffers::Offset<LogicBehaviorSectorCaptureSaveData> LevelBehaviorSectorCapture::SaveToFB(
    flatbuffers::FlatBufferBuilder& fbb) const {
    return CreateLogicBehaviorSectorCaptureSaveData(fbb, Team0ScoreFP, Team1ScoreFP);
}

void LevelBehaviorSectorCapture::LoadFromFB(const LogicBehaviorSectorCaptureSaveData& record) {
    Team0ScoreFP = record.Team0Score();
    Team1ScoreFP = record.Team1Score();
}
