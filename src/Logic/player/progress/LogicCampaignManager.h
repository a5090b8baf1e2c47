#pragma once

#include <cstdint>
#include <map>

#include "Logic/player/LogicPlayerManager.h"
#include "Logic/save/SaveRecordsFwd.h"

/// How far a player has come in the single-player campaign.
class LogicCampaignManager : public LogicPlayerManager {
public:
    using LogicPlayerManager::LogicPlayerManager;

    struct CampaignLevelStatus {
        uint8_t numStarsWon = 0;

        void LoadFromFB(const CampaignLevelStatusSaveData& sd);
    };

    void LoadFromFB(const LogicCampaignManagerSaveData& sd);

    /// The highest node that the player may start, which is the next one to play.
    uint16_t UnlockedLevel() const { return m_unlockedLevel; }
    bool CanStartPlayingLevel(int32_t nodeIdx) const { return m_unlockedLevel >= nodeIdx; }

    /// By level id.
    std::map<int16_t, CampaignLevelStatus> LevelStates;

private:
    uint16_t m_unlockedLevel = 0;
};
