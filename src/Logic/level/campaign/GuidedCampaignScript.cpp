/*
 * Runs the stages of a guided campaign as either lessons or scenes. Entering a stage looks up its
 * lesson: if there is one, its prompt is shown and the level may be paused, otherwise the derived
 * script plays a scene. Reports of placed modules and moved ships finish the current lesson and
 * enter the next stage. The remaining queries tell the view which buttons to show and what to
 * point at, and they all depend on the current stage.
 */
#include "Logic/level/campaign/GuidedCampaignScript.h"

#include <algorithm>
#include <utility>

#include "Logic/LogicLevelListener.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommandMoveBattleship.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicNavPoint.h"

namespace {

// A move lesson needs a ship that can start moving. A module lesson needs the module aboard and
// off cooldown. Both need the hydrogen first.
bool CanComply(const LogicBattleship& ship, const GuidedCampaignScript::Lesson& lesson) {
    if (!ship.HasEnoughHydrogen(lesson.HydrogenNeeded)) {
        return false;
    }
    if (lesson.ModuleId == GuidedCampaignScript::Lesson::kMove) {
        return ship.GetMoveScript().CanStartMoving();
    }
    return ship.HasModule(lesson.ModuleId) && !ship.IsModuleOnCooldown(lesson.ModuleId);
}

} // namespace

GuidedCampaignScript::GuidedCampaignScript(std::vector<int32_t> stageTimeoutTicks, std::span<const Lesson> lessons)
    : StagedCampaignScript(std::move(stageTimeoutTicks)), m_lessons(lessons) {}

// Matches on the stage number, so the lessons need not be sorted or cover each stage. If two
// shared a stage, the first would be used.
const GuidedCampaignScript::Lesson* GuidedCampaignScript::CurrentLesson() const {
    const auto lesson = std::ranges::find(m_lessons, m_stage, &Lesson::Stage);
    return lesson != m_lessons.end() ? &*lesson : nullptr;
}

const GuidedCampaignScript::Lesson* GuidedCampaignScript::CurrentModuleLesson() const {
    const Lesson* lesson = CurrentLesson();
    return lesson && lesson->ModuleId != Lesson::kMove ? lesson : nullptr;
}

const GuidedCampaignScript::Lesson* GuidedCampaignScript::CurrentMoveLesson() const {
    const Lesson* lesson = CurrentLesson();
    return lesson && lesson->ModuleId == Lesson::kMove ? lesson : nullptr;
}

const char* GuidedCampaignScript::CurrentLessonPrompt() const {
    const Lesson* lesson = CurrentLesson();
    return lesson ? lesson->PromptTID : nullptr;
}

void GuidedCampaignScript::OnStageEntered(LogicLevel& lvl) {
    const Lesson* lesson = CurrentLesson();
    // Set on every entry, so a scene that follows a lesson clears the pause.
    m_paused = lesson != nullptr;
    if (lesson) {
        lvl.Listener->ShowTutorialPrompt(lesson->PromptTID);
    } else {
        PlayScene(lvl);
    }
}

bool GuidedCampaignScript::ShouldBePaused(const LogicLevel& lvl) const {
    // The player's answer is a scheduled command, which needs ticks to arrive.
    if (!m_paused || lvl.CommandManager.HasPendingCommands()) {
        return false;
    }
    const LogicBattleship* ship = FindPlayerShip(lvl);
    const Lesson* lesson = CurrentLesson();
    // Worked out anew on each call. If the lesson needs 5 hydrogen and the ship has 3, the level
    // runs on until the ship has 5 and is held from then.
    return !ship || !lesson || CanComply(*ship, *lesson);
}

void GuidedCampaignScript::OnModulePlaced(int32_t moduleId, LogicLevel& lvl) {
    const Lesson* lesson = CurrentModuleLesson();
    // CountPlacement comes last because it keeps count: placing some other module must not reach
    // it. A lesson may ask for several placements, and the stage stays until the derived script
    // says that is enough.
    if (lesson && lesson->ModuleId == moduleId && CountPlacement(moduleId)) {
        EnterStage(m_stage + 1, lvl);
    }
}

void GuidedCampaignScript::OnBattleshipMoved(LogicLevel& lvl) {
    // Any move completes the lesson, whether or not it went to the suggested point.
    if (CurrentMoveLesson()) {
        EnterStage(m_stage + 1, lvl);
    }
}

// Gives the id of the single module to show, or one of two special values. If the ship lacks the
// lesson's module, all buttons appear. Move lessons and scenes show none, except in the last
// stage, where all come back.
int32_t GuidedCampaignScript::Client_GetVisibleModuleButtonsForCurrentStage(const LogicBattleship* myShip) const {
    if (const Lesson* lesson = CurrentModuleLesson()) {
        return myShip && myShip->HasModule(lesson->ModuleId) ? lesson->ModuleId : kAllModuleButtons;
    }
    return IsLastStage() ? kAllModuleButtons : kNoModuleButtons;
}

bool GuidedCampaignScript::GetSuggestedModulePlacement(LogicVector2& pos, int32_t& moduleId) const {
    const Lesson* lesson = CurrentModuleLesson();
    if (!lesson) {
        return StagedCampaignScript::GetSuggestedModulePlacement(pos, moduleId);
    }
    // Here the suggestion is a position in the level, while a move lesson reads the same field as
    // sector coordinates.
    pos = lesson->Suggestion;
    moduleId = lesson->ModuleId;
    return true;
}

bool GuidedCampaignScript::GetSuggestedMoveNavpointID(int32_t& navpointID, const LogicLevel& lvl) const {
    const Lesson* lesson = m_paused ? CurrentMoveLesson() : nullptr;
    const LogicSector* sector = lesson ? lvl.HexGrid.GetSector(lesson->Suggestion.x, lesson->Suggestion.y) : nullptr;
    if (!sector || sector->SortedNavPoints.empty()) {
        return StagedCampaignScript::GetSuggestedMoveNavpointID(navpointID, lvl);
    }
    // A ship that came to the sector early stands on its first nav point, and a suggestion of the one move that the
    // rules refuse would hold the lesson for good. Only the view reads this, so the choice moves no checksum.
    const LogicBattleship* ship = FindPlayerShip(lvl);
    const auto mayMoveTo = [&](const LogicNavPoint& navPoint) {
        return !ship || !LogicCommandMoveBattleship::IsTooNearToMoveTo(*ship, navPoint);
    };
    // The answer if no nav point at all may be moved to, so the view still has something to mark.
    const LogicNavPoint& meant = *sector->SortedNavPoints[0];
    navpointID = meant.ObjectID;
    for (const LogicNavPoint* navPoint : sector->SortedNavPoints) {
        if (mayMoveTo(*navPoint)) {
            navpointID = navPoint->ObjectID;
            return true;
        }
    }
    // A sector with one nav point has no other: the nearest one beyond it, where any move frees the lesson. That one
    // may lie any way from the ship, which is why the prompts of the move lessons name no way but the marked point.
    int32_t nearest = 0;
    // While navpointID still equals the meant point, nothing has been found, so the first allowed
    // point is taken whatever its distance. The meant point itself was refused above and cannot
    // come back. With allowed points at 700, 400 and 900 from it, the choice goes to 700, then
    // 400, and stays there.
    lvl.IterateThroughAllNavPoints([&](const LogicNavPoint& navPoint) {
        const int32_t distance = (navPoint.GetPosition() - meant.GetPosition()).GetAnyLength();
        if (mayMoveTo(navPoint) && (navpointID == meant.ObjectID || distance < nearest)) {
            navpointID = navPoint.ObjectID;
            nearest = distance;
        }
    });
    return true;
}

LogicBattleship* GuidedCampaignScript::FindPlayerShip(const LogicLevel& lvl) {
    LogicBattleship* found = nullptr;
    lvl.IterateThroughAllBattleships([&found](LogicBattleship& ship) {
        found = ship.OwnerPlayerId != 0 ? &ship : nullptr;
        // Returning true ends the walk. If it went on, a later ship without a player would set the
        // result back to null.
        return found != nullptr;
    });
    return found;
}

// Null when no player takes part, so callers must check.
LogicLevelParticipant* GuidedCampaignScript::FirstParticipant(LogicLevel& lvl) {
    return lvl.ParticipatingPlayerInfos.empty() ? nullptr : &lvl.ParticipatingPlayerInfos.begin()->second;
}
