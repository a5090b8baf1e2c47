/*
 * Copies one finished match out of a save record, replacing the participants as a whole, so a
 * reused object keeps none from before.
 */
#include "Logic/player/activity/LogicMatchResult.h"

#include "Logic/save/FlatBufferHelper.h"

void LogicMatchResult::LoadFromFB(const LogicMatchResultSaveData& sd) {
    LevelID = sd.LevelID();
    ReplayVersion = sd.ReplayVersion();
    FinalPosition = sd.FinalPosition();
    Timestamp = sd.Timestamp();
    LevelDataIdx = sd.LevelDataIdx();
    InfluenceDiff = sd.InfluenceDiff();
    Participants = LoadAll<LogicLevelParticipant>(sd.Participants());
}
