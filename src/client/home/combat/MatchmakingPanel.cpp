/*
 * Shows the state of the search for a match. Each server message sets the player count, the level
 * texts and the expected wait, and Update counts that wait down between messages.
 */
#include "client/home/combat/MatchmakingPanel.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/commands/LogicCommandDebugCommand.h"
#include "Logic/messages/MatchMessages.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/widgets/GameButton.h"
#include "client_lib/ClientUtils.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(MatchmakingPanel, MatchmakingNumParticipantsFoundSoFar, SecondsLeft, LevelType, LevelDescr,
                 CancelMatchmakingButton, Debug_FillWithBotsButton);

namespace {

constexpr int32_t kLongestCredibleWaitSeconds = 300;

} // namespace

void MatchmakingPanel::OnCreated() {
    Debug_FillWithBotsButton->SetActive(LogicCommandDebugCommand::ENABLE_DEBUG_COMMANDS);
    SecondsLeft->SetText({});
}

void MatchmakingPanel::SetMatchmakingMessage(const LogicMessageMatchmakingStatusUpdate& m) {
    MatchmakingNumParticipantsFoundSoFar->SetText(fmt::format("{}/{}", m.CurrentPlayersFound, m.MaxPlayersToFind));
    // Replaces the local countdown, so the time shown can jump either way when a message comes.
    m_secondsLeft = m.ExpectedSecondsLeft;
    const LogicLevelData& level = Tables().m_lstLevels[m.LevelData];
    LevelType->SetText(Loc(level.TextHeader));
    LevelDescr->SetText(Loc(level.Subtitle));
}

void MatchmakingPanel::Update() {
    m_secondsLeft -= engine::Time::UnscaledDelta();
    // The cast drops the fraction, so 4.9 shows as 4. The stored value may run below zero when the
    // wait is longer than expected, but the time shown stops at 0.
    const int32_t seconds = std::max(static_cast<int32_t>(m_secondsLeft), 0);
    // A longer estimate is shown as unknown until it has counted down to the limit: 310 seconds
    // turns into a time once less than 301 are left.
    SecondsLeft->SetText(seconds <= kLongestCredibleWaitSeconds
                             ? ClientUtils::getFormattedTime(seconds, true, false, false)
                             : Loc("TID_WAIT_TIME_UNKNOWN"));
}
