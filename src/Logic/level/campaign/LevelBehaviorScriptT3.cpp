/*
 * Steps through its stages on timers alone and sets the prompt as each one is entered. No counter
 * or pause flag is needed, so the stage and its timer are the whole saved state.
 */
#include "Logic/level/campaign/LevelBehaviorScriptT3.h"

#include "Logic/LogicLevelListener.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/LogicLevel.h"

namespace {

enum Stage : int32_t { kIntro, kFirstHint, kAfterFirstHint, kSecondHint, kFreePlay };

} // namespace

// Added up, the timeouts bring the first hint after 5 seconds, the second after 20 and free play
// after 30, where the script stays.
LevelBehaviorScriptT3::LevelBehaviorScriptT3()
    : StagedCampaignScript({Seconds(5), Seconds(10), Seconds(5), Seconds(10), kNever}) {}

void LevelBehaviorScriptT3::OnStageEntered(LogicLevel& lvl) {
    switch (m_stage) {
        case kFirstHint: lvl.Listener->ShowTutorialPrompt("TID_T3_INTRO_1"); break;
        case kSecondHint: lvl.Listener->ShowTutorialPrompt("TID_T3_INTRO_2"); break;
        case kAfterFirstHint:
        case kFreePlay: lvl.Listener->ShowTutorialPrompt(""); break;
        default: break;
    }
}

void LevelBehaviorScriptT3::LoadFromBinary(BinaryReader& reader) {
    reader(m_stage, m_currentStageTimer);
    CheckStage();
}

void LevelBehaviorScriptT3::SaveToBinary(BinaryWriter& writer) const {
    writer(m_stage, m_currentStageTimer);
}
