/*
 * Passes the logic's news for the home screen to its parts. Some of it only matters to an open
 * screen and is dropped otherwise. The ranked level, the end of the season and the matchmaking
 * status are kept in static members, so they can arrive before the screen that uses them.
 */
#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/messages/RewardMessages.h"
#include "client/home/HomeUI.h"
#include "client/home/events/PageEvents.h"
#include "client/home/header/HomeUIHeader.h"
#include "client/home/profile/LeaderboardDialog.h"
#include "client/home/ships/ShipOverlays.h"
#include "client/home/turrets/details/TurretInfoDialog.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/bridge/ShellCallbacks.h"
#include "client/ui/GameUI.h"

void ShellCallbacks::OnTurretUpgradeInfoReceived(const LogicMessageTurretUpgradeInfo& m) {
    // Told outside the test for the home screen, so it happens whether or not that is open.
    TurretInfoDialog::OnFusionResultsReceived();
    if (HomeUI::Instance) {
        HomeUI::Instance->OnTurretUpgradeInfoReceived(m);
    }
}

void ShellCallbacks::OnBattleshipUnlocked(int32_t shipIdx) {
    constexpr float kNoticeSeconds = 5;
    // The overlay needs a root to appear under, so without one the unlocking goes unannounced.
    if (GameUI::Instance && GameUI::Instance->TopmostUIRoot) {
        BattleshipUnlockedOverlay::CreateForShip(Tables().GetShipByIndex(shipIdx), kNoticeSeconds);
    }
}

void ShellCallbacks::OnArtifactRewardsReceived(const LogicMessageArtifactRewards& msgAwards) {
    GameUI::Instance->OnArtifactRewardsReceived(msgAwards);
}

void ShellCallbacks::HandleLiveEventsResponse(const LogicMessageLiveEventsResponse& msg) {
    if (PageEvents::Instance) {
        PageEvents::Instance->OnLiveEventsRetrieved(msg.ActiveEvents);
    }
}

void ShellCallbacks::OnMatchmakingUpdated(const LogicMessageMatchmakingStatusUpdate& m) {
    if (HomeUI::Instance) {
        HomeUI::Instance->Header->OnMatchmakingUpdated(m);
    } else {
        // The message belongs to the caller, so a copy is kept. There is room for one only: a
        // later update replaces an earlier one that is still waiting, and the newest status wins.
        HomeUI::PendingMMMessage = std::make_shared<LogicMessageMatchmakingStatusUpdate>(m);
    }
}

void ShellCallbacks::SetRankedLevelDataIdx(int32_t idx) {
    HomeUI::RankedLevelDataIdx = idx;
}

void ShellCallbacks::SetCorpLeaderboardSeasonEndTs(int32_t ts) {
    LeaderboardDialog::NextCorpSeasonEndTs = ts;
}

// The three leaderboard replies fill an open dialog only. Unlike the season's end above, they are
// not stored for a dialog that opens later.
void ShellCallbacks::ReceivePlayerLeaderboards(const std::vector<LogicPlayerLeaderboardEntry>& entries) {
    if (LeaderboardDialog::Instance) {
        LeaderboardDialog::Instance->SetPlayerLeaderboardEntries(entries);
    }
}

void ShellCallbacks::ReceiveAllianceLeaderboards(const std::vector<LogicAllianceLeaderboardEntry>& entries) {
    if (LeaderboardDialog::Instance) {
        LeaderboardDialog::Instance->SetCorporationLeaderboardEntries(entries);
    }
}

void ShellCallbacks::ReceiveShipLeaderboards(const std::vector<LogicShipLeaderboardEntry>& entries, int32_t shipId) {
    if (LeaderboardDialog::Instance) {
        LeaderboardDialog::Instance->SetShipLeaderboardEntries(entries, shipId);
    }
}
