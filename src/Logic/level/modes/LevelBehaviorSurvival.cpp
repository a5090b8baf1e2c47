/*
 * Counts the battleships on whole seconds only, so the match can run on for up to a second after
 * the last one is gone.
 */
#include "Logic/level/modes/LevelBehaviorSurvival.h"

#include "Logic/level/LogicLevel.h"
#include "Logic/save/FlatBufferHelper.h"

void LevelBehaviorSurvival::Tick(LogicLevel& level) const {
    if (level.IsWholeSecond() && level.CountBattleships() == 0) {
        level.EndMatch(false);
    }
}

flatbuffers::Offset<LogicBehaviorSurvivalSaveData> LevelBehaviorSurvival::SaveToFB(
    flatbuffers::FlatBufferBuilder& fbb) const {
    return CreateLogicBehaviorSurvivalSaveData(fbb);
}
