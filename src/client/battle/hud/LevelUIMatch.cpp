/*
 * Drives the clocks, scores, messages and end screens of a battle from the state of the level.
 * UpdateOncePerSecond redraws the status of the mode and refreshes the respawn tick and the
 * player's own result, which UpdateLevelMessage and UpdateMatchEnd then read. After the match
 * UpdateMatchEnd counts down a delay and opens the end screen; leaving early sets a flag that
 * skips the delay. Once an end screen exists, UpdateMatchEnd does nothing more.
 */
#include <algorithm>

#include <fmt/format.h>

#include "Logic/data/simulation/LogicLevelData.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommandQuitSinglePlayerCampaign.h"
#include "Logic/level/modes/LevelBehaviorCollapse.h"
#include "Logic/level/modes/LevelBehaviorRespawn.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/hud/SiegeUI.h"
#include "client/battle/hud/TeamScores.h"
#include "client/battle/results/CampaignMatchEndedScreen.h"
#include "client/battle/results/MPCombatEndedScreen.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/dialogs/SimpleDialog.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/ClientUtils.h"
#include "engine/Prelude.h"

namespace {

constexpr int32_t kSecondsPerMinute = 60;
/// A collapse that is further off than this is not worth a countdown.
constexpr int32_t kLongestCollapseWarning = 31;

// A tick that has already passed gives a negative difference, which is shown as 0 seconds.
int32_t WholeSeconds(int32_t ticks) {
    return LogicMath::Div(std::max(ticks, 0), LogicTime::TicksPerSecond);
}

} // namespace

void LevelUI::UpdateOncePerSecond() {
    // The stage ticks decide which display is used. ShowCollapseStatus takes the last of them, so
    // it must not be called while the list is empty.
    if (m_logicLevel->GetLevelData().StageEndTicks.empty()) {
        ShowTimedModeStatus();
    } else {
        ShowCollapseStatus();
    }
    FindRespawnTick();
    FindOwnResult();
    // A ship that respawns gets its hit points back without reporting a change.
    if (m_logicLevel->RespawnBehavior) {
        m_logicLevel->IterateThroughAllBattleships(
            [this](const LogicBattleship& ship) { OnBattleshipHealthChanged(ship); });
    }
}

void LevelUI::ShowCollapseStatus() {
    const LogicLevel& level = *m_logicLevel;
    CaptureArea->SetActive(false);
    SetTimeLeft(WholeSeconds(level.GetLevelData().StageEndTicks.back() - level.CurrentTick));
    if (!level.CollapseBehavior) {
        TimeLeftArea->SetActive(false);
        NextCollapseArea->SetActive(false);
        return;
    }
    const int32_t ticksLeft = level.CollapseBehavior->CycleTimer();
    // The limit is in seconds and the timer in ticks. Exactly 31 seconds still shows the
    // countdown.
    NextCollapseArea->SetActive(ticksLeft <= kLongestCollapseWarning * LogicTime::TicksPerSecond);
    NextCollapseTimeText->SetText(ClientUtils::getFormattedTime(WholeSeconds(ticksLeft), true, false, true));
}

// Capture comes before siege, and siege before assault, where a level has more than one of them. A
// level with none of the three shows neither clock nor scores.
void LevelUI::ShowTimedModeStatus() {
    const LogicLevel& level = *m_logicLevel;
    const bool isCapture = !level.GetLevelData().CaptureSectors.empty();
    NextCollapseArea->SetActive(false);
    CaptureArea->SetActive(isCapture || (level.AssaultBehavior && !level.SiegeBehavior));
    TimeLeftArea->SetActive(isCapture || level.SiegeBehavior || level.AssaultBehavior);
    SetTimeLeft(WholeSeconds(level.TimeLeftTicks()));
    if (isCapture) {
        ShowScores(TeamScores::CapturePercent(level));
    } else if (level.SiegeBehavior) {
        SiegeArea->UpdateOncePerSecond(level);
    } else if (level.AssaultBehavior) {
        ShowScores(TeamScores::BaseHealthPercent(level));
    }
}

// Capture progress and base health share these texts and bars, so both must arrive as percentages.
void LevelUI::ShowScores(const TeamScores& percent) {
    MyTeamCaptureScore->SetText(TeamScores::FormatPercent(percent.Own));
    EnemyTeamCaptureScore->SetText(TeamScores::FormatPercent(percent.Enemy));
    MyTeamCaptureFill->FillAmount = TeamScores::Fill(percent.Own);
    EnemyTeamCaptureFill->FillAmount = TeamScores::Fill(percent.Enemy);
}

// Minutes are not split into hours: 125 gives 2:05 and 3725 gives 62:05. The value must not be
// negative, which WholeSeconds ensures for the callers here.
void LevelUI::SetTimeLeft(int32_t seconds) {
    TimeLeftText->SetText(fmt::format("{}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

void LevelUI::FindRespawnTick() {
    // 0 stands for no respawn. Resetting it first removes the old tick once the ship is back.
    m_respawnTick = 0;
    const LevelBehaviorRespawn* respawn = m_logicLevel->RespawnBehavior.get();
    if (!respawn || OwnShipView() || m_isSpectator || m_isReplay) {
        return;
    }
    for (size_t i = 0; i < respawn->RespawningBattleships.size(); ++i) {
        // The two lists run in parallel: the tick at an index belongs to the ship at the same
        // index.
        if (respawn->RespawningBattleships[i]->OwnerPlayerId == LocalPlayer().Id()) {
            m_respawnTick = respawn->RespawnTicks.at(i);
        }
    }
}

// Only the newest match is looked at, and its level id must match, or the result of an earlier
// battle would be shown for this one.
void LevelUI::FindOwnResult() {
    const auto& matches = LocalPlayer().RecentMatches;
    if (matches.empty() || matches.back().LevelID != m_logicLevel->LevelID) {
        return;
    }
    // The end screens read the level, which runs behind the server. Opened too soon, they would call a win a defeat.
    const LogicLevelParticipant* me = m_logicLevel->FindParticipant(LocalPlayer().Id());
    if (m_logicLevel->MatchEnded() || !me || me->FinalPositionInlevel == matches.back().FinalPosition) {
        // A copy is kept, so later changes to RecentMatches do not touch the result that the end
        // screen receives.
        m_myResult = std::make_shared<const LogicMatchResult>(matches.back());
    }
}

void LevelUI::UpdateLevelMessage() {
    // A replay has no end screen, and would otherwise stand still at its end as if it had broken off.
    const bool hasReplayEnded = m_isReplay && m_logicLevel->MatchEnded();
    LevelMessage->SetActive(hasReplayEnded || (!m_isReplay && (m_myResult || m_respawnTick > 0)));
    if (!LevelMessage->IsActive()) {
        return;
    }
    if (m_myResult || hasReplayEnded) {
        LevelMessage->SetKey("TID_MATCH_ENDED");
    } else if (const int32_t ticksLeft = m_respawnTick - m_logicLevel->CurrentTick; ticksLeft > 0) {
        LevelMessage->SetText(Loc("TID_RESPAWN_IN_SEC", WholeSeconds(ticksLeft)));
    } else {
        // The ship is due. The message was already made active above, so it disappears on the next
        // call, unless FindRespawnTick has set a tick again by then.
        m_respawnTick = 0;
    }
}

void LevelUI::ShowAnnouncement() {
    const LogicLevelData& data = m_logicLevel->GetLevelData();
    // The header decides: without one nothing appears, even if there is a subtitle.
    if (!data.TextHeader.empty()) {
        AnnouncementTitle->SetKey(data.TextHeader);
        AnnouncementSubtitle->SetText(data.Subtitle.empty() ? "" : Loc(data.Subtitle));
        Announcement->SetActive(true);
    }
}

void LevelUI::HideAnnouncement() {
    Announcement->SetActive(false);
}

void LevelUI::UpdateMatchEnd() {
    if (m_isReplay || m_matchEndedUI) {
        return;
    }
    if (!m_logicLevel->MatchEnded() && !m_forceShowMatchResults) {
        // The own result can be known while others fight on. Only then is the early exit offered.
        ExitGameEarlyUI->SetActive(m_myResult != nullptr);
        return;
    }
    // A lost level has not met its goal.
    CustomGoalDone->SetActive(m_logicLevel->client_SPSuccess);
    // There is no mission left to give up.
    QuitLevelButton->SetActive(false);
    if (m_quitQuestion) {
        // A question still open at the end would otherwise let the player confirm quitting a match
        // that is over.
        m_quitQuestion->Frame->OnCancelled();
    }
    // Unscaled time keeps the delay the same length whatever the time scale is.
    m_showRewardsTimerAfterMatchEnded -= engine::Time::UnscaledDelta();
    if (m_showRewardsTimerAfterMatchEnded <= 0 || m_forceShowMatchResults) {
        ShowEndScreen();
    }
}

// A multiplayer match without a result yet opens nothing and keeps the battle HUD visible. As
// m_matchEndedUI then stays null and the delay has run out, UpdateMatchEnd tries again on each
// call until FindOwnResult delivers.
void LevelUI::ShowEndScreen() {
    if (m_logicLevel->SPBehavior) {
        const auto screen =
            engine::Instantiate<CampaignMatchEndedScreen>(UIAssets::CampaignEndScreenPrefab, FullscreenRoot);
        m_matchEndedUI = screen->GetNode();
        screen->Populate(*m_level, *LevelFader);
    } else if (m_myResult) {
        const auto screen = engine::Instantiate<MPCombatEndedScreen>(UIAssets::MPCombatEndScreenPrefab, FullscreenRoot);
        m_matchEndedUI = screen->GetNode();
        screen->Populate(*m_level, *LevelFader, *m_myResult);
    }
    InMatchRoot->SetActive(!m_matchEndedUI);
    if (m_matchEndedUI) {
        // What the battle had to say would stand over the result; what comes from now on is shown.
        GameUI::Instance->RemoveAllHUDMessages();
    }
}

// The quit command is sent from the callback of the dialog, not by the click itself. The question
// is kept so that UpdateMatchEnd can cancel it.
void LevelUI::OnQuitGameClicked() {
    if (m_logicLevel->MatchEnded()) {
        return;
    }
    m_quitQuestion = GameUI::Instance->ShowConfirmDialog(
        Loc("TID_QUIT_MATCH_CONFIRM"), Bind([] {
            ClientApplication::Instance->SendClientCommand(std::make_shared<LogicCommandQuitSinglePlayerCampaign>());
        }));
}

void LevelUI::OnExitEarlyButtonClicked() {
    if (m_myResult) {
        SendToServer(LogicMessageRequestEarlyExitFromLevel());
        // Lets UpdateMatchEnd open the end screen on its next call, although the level itself is
        // still running.
        m_forceShowMatchResults = true;
    }
}

void LevelUI::OnGoHomeClicked() {
    MatchEndedScreen::GoHome(m_level.get(), *LevelFader);
}
