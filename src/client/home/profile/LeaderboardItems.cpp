/*
 * Fills leaderboard rows that stand for players and opens a popup of actions when one is clicked.
 * Both kinds of row go through Show and differ only in the score they pass.
 */
#include "client/home/profile/LeaderboardItems.h"

#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/player/activity/LeaderboardEntries.h"
#include "client/home/profile/PlayerBadge.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/popups/ActionsPopup.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(LeaderboardItem, PositionText, Name, InfluenceAmt, Highlight, Badge, PopupRoot, OnItemClicked);
ENGINE_COMPONENT(PlayerLeaderboardItem);
ENGINE_COMPONENT(ShipLeaderboardItem);

void LeaderboardItem::Show(int position, const LogicPlayerInfo& player, int32_t score) {
    // The row keeps its own copy, because the popup is filled from it on a later click, when the
    // list passed in may be gone.
    m_entry = player;
    PositionText->SetText(std::to_string(position));
    Name->SetText(player.PlayerName);
    if (Highlight) {
        Highlight->SetActive(player.PlayerID == LocalPlayer().Id());
    }
    Badge->RefreshFromPlayerInfo(player);
    InfluenceAmt->SetText(std::to_string(score));
}

void LeaderboardItem::OnItemClicked() {
    ActionsPopup::Toggle(m_popup, *PopupRoot, [this](ActionsPopup& popup) {
        GameUI::CreatePlayerPopupOptions(m_entry, popup, /*isAllianceChatPopup=*/false, /*skipAlliance=*/false);
    });
}

void ShipLeaderboardItem::SetShip(int position, const LogicShipLeaderboardEntry& entry) {
    // Shows the score of this one ship, not the owner's total influence.
    Show(position, entry.OwnerPlayer, entry.ShipScore);
}
