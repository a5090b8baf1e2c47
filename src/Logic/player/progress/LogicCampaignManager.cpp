/*
 * Restores campaign progress by pairing two parallel vectors, level ids and statuses.
 */
#include "Logic/player/progress/LogicCampaignManager.h"

#include "Logic/save/FlatBufferHelper.h"

void LogicCampaignManager::CampaignLevelStatus::LoadFromFB(const CampaignLevelStatusSaveData& sd) {
    numStarsWon = sd.NumStarsWon();
}

void LogicCampaignManager::LoadFromFB(const LogicCampaignManagerSaveData& sd) {
    const auto ids = Items(sd.LevelIDs());
    // Too few statuses throw here, before the old states are cleared.
    const auto statuses = SiblingItems(sd.LevelStatuses(), ids.size(), "LevelStatuses");
    LevelStates.clear();
    for (size_t i = 0; i < ids.size(); ++i) {
        // A repeated id keeps its last status.
        LevelStates[ids[i]].LoadFromFB(statuses[i]);
    }
    m_unlockedLevel = sd.UnlockedLevel();
}
