/*
 * Shows one member of a corporation as a row and opens a popup of actions when it is tapped.
 * SetElement copies the member into m_entry and fills the widgets from it; OnItemClicked later
 * builds the popup from that copy. The two static helpers turn a role into a text and an icon, and
 * SetElement uses the second.
 */
#include "client/home/corporation/AllianceMemberItem.h"

#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/profile/PlayerBadge.h"
#include "client/shell/Main.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/popups/ActionsPopup.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(AllianceMemberItem, PositionText, Name, Highlight, RoleImage, RelicsContributed, RelicsFillbar,
                 PopupRoot, Badge, ActivityIndicator, OnItemClicked);

std::string AllianceMemberItem::GetAllianceRoleDescription(AllianceMemberRole role) {
    // There is no default case, so a number that matches no enumerator reaches the return after
    // the switch. A new role needs a case both here and in GetAllianceRoleImage.
    switch (role) {
        case AllianceMemberRole::Leader: return Loc("TID_CORP_LEADER_DESCR");
        case AllianceMemberRole::CoLeader: return Loc("TID_CORP_COLEADER_DESCR");
        case AllianceMemberRole::Elder: return Loc("TID_CORP_ELDER_DESCR");
        case AllianceMemberRole::Member: return Loc("TID_CORP_MEMBER_DESCR");
    }
    return {};
}

const engine::Picture* AllianceMemberItem::GetAllianceRoleImage(AllianceMemberRole role) {
    switch (role) {
        case AllianceMemberRole::Leader: return Main::Instance->CorpLeaderIcon;
        case AllianceMemberRole::CoLeader: return Main::Instance->CorpColeaderIcon;
        case AllianceMemberRole::Elder: return Main::Instance->CorpElderIcon;
        case AllianceMemberRole::Member: return Main::Instance->CorpMemberIcon;
    }
    return nullptr;
}

void AllianceMemberItem::SetElement(int index, const LogicAllianceMember& member, bool showActivityIndicator) {
    constexpr float kRelicsThatFillTheBar = 200;

    m_entry = member;
    PositionText->SetText(std::to_string(index));
    Name->SetText(member.PlayerInfo.PlayerName);
    RoleImage->Picture = GetAllianceRoleImage(member.Role);
    // An unknown role has no picture, and the image is then switched off instead of being drawn
    // without one.
    RoleImage->SetEnabled(RoleImage->Picture != nullptr);
    Highlight->SetActive(member.PlayerInfo.PlayerID == LocalPlayer().Id());
    ActivityIndicator->SetEnabled(showActivityIndicator);
    // The flag holds the verdict on the member's activity, so no time is compared here. The colour
    // is set even while the indicator is switched off.
    ActivityIndicator->Color = member.ActiveWithinInactivityTolerancePeriod ? Main::Instance->BluePreset_Light
                                                                            : Main::Instance->RedPreset_Light;
    Badge->RefreshFromPlayerInfo(member.PlayerInfo);
    RelicsContributed->SetText(std::to_string(member.m_leaderboardScoreContributed));
    // The cast comes before the division, which would otherwise drop the fraction. A score of 50
    // fills a quarter of the bar; 200 or more fills it, as the result is clamped to 1, while the
    // text still shows the full number.
    RelicsFillbar->FillAmount =
        engine::Clamp01(static_cast<float>(member.m_leaderboardScoreContributed) / kRelicsThatFillTheBar);
}

void AllianceMemberItem::OnItemClicked() {
    // The callback captures this and reads m_entry when it runs, so the row must outlive it.
    ActionsPopup::Toggle(m_popup, *PopupRoot, [this](ActionsPopup& popup) {
        GameUI::CreatePlayerPopupOptions(m_entry.PlayerInfo, popup, /*isAllianceChatPopup=*/false,
                                         /*skipAlliance=*/false);
    });
}
