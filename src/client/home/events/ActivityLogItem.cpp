/*
 * Fills one row from a match result and keeps the match's age current. SetItem stores a copy of
 * the result, from which the age and both buttons work later, so it must come before the first
 * Update that matters. Watching asks the server for the replay, and sharing hands the same LevelID
 * to a dialog.
 */
#include "client/home/events/ActivityLogItem.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/corporation/chat/ShareReplayDialog.h"
#include "client/home/events/ActivityLogDialog.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/widgets/GameButton.h"
#include "client_lib/ClientUtils.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ActivityLogItem, TimeAgo, Standing, ViewReplayButton, OnViewReplayClicked, OnShareReplayClicked);

void ActivityLogItem::SetItem(const LogicMatchResult& result) {
    Item = result;
    // An age of zero or more differs from -1, so the text is written even if the last match shown
    // in this row had the same age.
    m_shownSeconds = -1;
    ShowTimeAgo();
    // FinalPosition counts from 0, so 0 reads "#1". It is widened before the addition, which
    // therefore cannot overflow.
    Standing->SetText(fmt::format("#{}", int64_t{result.FinalPosition} + 1));
    ViewReplayButton->SetActive(result.ReplayVersion == Tables().Globals.ReplayVersion);
}

void ActivityLogItem::ShowTimeAgo() {
    const int32_t seconds = LogicTime::GetSecondsSinceTimestamp(Item.Timestamp);
    // This runs every frame, but the text is formatted and set only when the second has changed.
    if (seconds != m_shownSeconds) {
        m_shownSeconds = seconds;
        TimeAgo->SetText(ClientUtils::getFormattedTime(seconds, true, false, false));
    }
}

void ActivityLogItem::OnViewReplayClicked() {
    LogicMessageAskForReplayData request;
    request.LevelId = Item.LevelID;
    SendToServer(request);

    ViewReplayButton->SetLoadingAnimationVisible(true);
    if (HomeUI::Instance) {
        HomeUI::Instance->FadeInstance->StartFadeOut();
    }
    DialogContent::CancelIfOpen(ActivityLogDialog::Instance);
}

void ActivityLogItem::OnShareReplayClicked() {
    // An AllianceId of 0 means that there is nobody to share with, so a message takes the place of
    // the dialog.
    if (LocalPlayer().AllianceId == 0) {
        GameUI::Instance->AddHUDMessage(Loc("TID_CANNOT_SHARE_REPLAY"), true);
        return;
    }
    const auto dialog = engine::Instantiate<ShareReplayDialog>(UIAssets::ShareReplayDialogPrefab);
    dialog->ReplayID = Item.LevelID;
    GameUI::Instance->CreateDialog(Loc("TID_SHARE_REPLAY_TITLE"), *dialog);
}
