#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Logic/level/campaign/StagedCampaignScript.h"

/// A script in which some stages are lessons: they prompt the player to use a module or to move, and pause the level
/// until that is done. The level is held only while the player is able to comply, so that hydrogen can come in and
/// cooldowns can run out first.
class GuidedCampaignScript : public StagedCampaignScript {
public:
    struct Lesson {
        /// In place of a module id, for a lesson that asks for a move.
        static constexpr int32_t kMove = -1;

        int32_t Stage;
        const char* PromptTID;
        int32_t ModuleId;
        int32_t HydrogenNeeded;
        /// Where to place the module, or the coordinates of the sector to move to.
        LogicVector2 Suggestion;
    };

    bool ShouldBePaused(const LogicLevel& lvl) const final;
    int32_t Client_GetVisibleModuleButtonsForCurrentStage(const LogicBattleship* myShip) const final;
    bool GetSuggestedModulePlacement(LogicVector2& pos, int32_t& moduleId) const final;
    bool GetSuggestedMoveNavpointID(int32_t& navpointID, const LogicLevel& lvl) const final;
    void OnModulePlaced(int32_t moduleId, LogicLevel& lvl) final;
    void OnBattleshipMoved(LogicLevel& lvl) final;
    /// The prompt of the lesson under way, for a view that comes in after it began; null between lessons.
    const char* CurrentLessonPrompt() const;

protected:
    /// The lessons must outlive the script.
    GuidedCampaignScript(std::vector<int32_t> stageTimeoutTicks, std::span<const Lesson> lessons);

    /// What happens when a stage that is no lesson begins.
    virtual void PlayScene(LogicLevel& lvl) = 0;
    /// Counts a placement of the module that the lesson asks for, and says whether that was enough.
    virtual bool CountPlacement(int32_t moduleId) = 0;

    static LogicBattleship* FindPlayerShip(const LogicLevel& lvl);
    static LogicLevelParticipant* FirstParticipant(LogicLevel& lvl);

    bool m_paused = false;

private:
    void OnStageEntered(LogicLevel& lvl) final;
    const Lesson* CurrentLesson() const;
    const Lesson* CurrentModuleLesson() const;
    const Lesson* CurrentMoveLesson() const;

    std::span<const Lesson> m_lessons;
};
