/*
 * Fills an action menu with what the local player may do to another player or an alliance. The
 * public functions decide which actions apply; the helpers above them send the request to the
 * server and close what is outdated. Actions run long after the menu is filled, so they hold
 * copies of the data and a handle to the menu, never references to the arguments.
 */
#include "Logic/data/LogicPlayerInfo.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/player/alliance/LogicAllianceHeader.h"
#include "Logic/player/alliance/LogicAllianceMember.h"
#include "client/home/corporation/AllianceInfoDialog.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/popups/ActionsPopup.h"

namespace {

using Menu = engine::Handle<ActionsPopup>;

// Promotion and demotion share one message; the flag picks the direction.
void SendRoleChange(int64_t playerId, bool promote) {
    LogicMessagePromoteOrDemoteAllianceMember request;
    request.TargetPlayerId = playerId;
    request.Promote = promote;
    SendToServer(request);
}

/// The list of members that the menu came from is out of date now.
void CloseAfterMemberChange(const Menu& menu) {
    // A confirmation dialog may call this after the menu has already gone, so the handle is tested
    // first.
    if (menu) {
        menu->ClosePopup();
    }
    DialogContent::CancelIfOpen(AllianceInfoDialog::Instance);
}

void Invite(int64_t playerId, const Menu& menu) {
    LogicMessageSendAllianceInvite request;
    request.InvitedPlayerId = playerId;
    SendToServer(request);
    menu->ClosePopup();
}

void Promote(const LogicPlayerInfo& member, const Menu& menu) {
    // When a leader promotes a co-leader, leadership itself changes hands, so that case alone asks
    // for confirmation. Other promotions are sent at once.
    const bool handsOverLeadership =
        LocalPlayer().AllianceRole == AllianceMemberRole::Leader && member.AllianceRole == AllianceMemberRole::CoLeader;
    if (handsOverLeadership) {
        // Only the id is captured, by value: the menu that holds this member's data is closed
        // below, before the player answers.
        GameUI::Instance->ShowConfirmDialog(Loc("TID_PLAYER_DETAILS_PROMOTE_TO_LEADER", member.PlayerName),
                                            [id = member.PlayerID] { GameUI::DoPromote(id); });
    } else {
        GameUI::DoPromote(member.PlayerID);
    }
    CloseAfterMemberChange(menu);
}

void Demote(const LogicPlayerInfo& member, const Menu& menu) {
    SendRoleChange(member.PlayerID, false);
    CloseAfterMemberChange(menu);
}

void Kick(const LogicPlayerInfo& member, const Menu& menu) {
    // Here the closing is part of the confirmed action, so declining neither sends anything nor
    // closes the menu and the alliance dialog.
    const auto kick = [id = member.PlayerID, menu] {
        LogicMessageKickAllianceMember request;
        request.TargetPlayerId = id;
        SendToServer(request);
        CloseAfterMemberChange(menu);
    };
    GameUI::Instance->ShowConfirmDialog(Loc("TID_PLAYER_DETAILS_CONFIRM_KICK", member.PlayerName), kick);
}

void AddMemberActions(const LogicPlayerInfo& member, const Menu& menu) {
    // Each action depends on both roles, so the menu may gain anything from none to three entries.
    // Capturing with [=] copies the member even though it is a reference parameter.
    const AllianceMemberRole myRole = LocalPlayer().AllianceRole;
    if (LogicAllianceMember::CanPromote(myRole, member.AllianceRole)) {
        menu->AddAction(Loc("TID_PLAYER_DETAILS_PROMOTE"), [=] { Promote(member, menu); });
    }
    if (LogicAllianceMember::CanDemote(myRole, member.AllianceRole)) {
        menu->AddAction(Loc("TID_PLAYER_DETAILS_DEMOTE"), [=] { Demote(member, menu); });
    }
    if (LogicAllianceMember::CanKick(myRole, member.AllianceRole)) {
        menu->AddAction(Loc("TID_PLAYER_DETAILS_KICK"), [=] { Kick(member, menu); });
    }
}

void AddViewAllianceAction(ActionsPopup& menu, std::string_view key, int64_t allianceId) {
    menu.AddAction(Loc(key), [allianceId] { GameUI::Instance->ShowAllianceInfoDialog(allianceId); });
}

} // namespace

void GameUI::DoPromote(int64_t playerId) {
    SendRoleChange(playerId, true);
}

void GameUI::CreateAlliancePopupOptions(const LogicAllianceHeader& allianceInfo, ActionsPopup& popup) {
    AddViewAllianceAction(popup, "TID_CORP_DETAILS_VIEW", allianceInfo.m_allianceId);
}

void GameUI::CreatePlayerPopupOptions(const LogicPlayerInfo& playerInfo, ActionsPopup& popup, bool isAllianceChatPopup,
                                      bool skipAlliance) {
    const LogicHumanPlayer& me = LocalPlayer();
    const int64_t playerId = playerInfo.PlayerID;
    const bool isMe = playerId == me.Id();
    // The actions capture this handle instead of the popup reference, which lets them test whether
    // the menu still exists.
    const Menu menu = popup;

    popup.AddAction(Loc(isMe ? "TID_PLAYER_DETAILS_YOUR_PROFILE" : "TID_PLAYER_DETAILS_VIEW"),
                    [playerId] { Instance->ShowPlayerInfoDialog(playerId); });
    // An alliance id of 0 means no alliance. An invitation needs a player without one, and a local
    // player who is in one with a role that may invite.
    if (!isMe && playerInfo.AllianceID == 0 && me.AllianceId != 0 && LogicAllianceMember::CanInvite(me.AllianceRole)) {
        popup.AddAction(Loc("TID_PLAYER_DETAILS_INVITE"), [=] { Invite(playerId, menu); });
    }
    if (playerInfo.AllianceID == 0 || skipAlliance) {
        return;
    }

    // Id 0 has already returned above, so two players without an alliance are never taken for
    // colleagues. For a colleague with the same id, say 7, the alliance entry is left out in the
    // alliance chat but offered elsewhere.
    const bool isColleague = playerInfo.AllianceID == me.AllianceId;
    if (!isColleague || !isAllianceChatPopup) {
        AddViewAllianceAction(popup, "TID_PLAYER_DETAILS_VIEWCORP", playerInfo.AllianceID);
    }
    // An old card of the local player may show a lower role than the one held now.
    if (isColleague && !isMe) {
        AddMemberActions(playerInfo, menu);
    }
}
