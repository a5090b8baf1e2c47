/*
 * Fetches one corporation's record from the server and shows it in a dialog, with the actions that
 * the local player's membership and role allow. ShowAllianceInfo stores the id and sends the
 * request; the answer arrives in OnAllianceDataReceived, which keeps a copy and redraws settings,
 * members and buttons. Until then m_alliance is empty, the content stays transparent and the
 * buttons rest on the player's own data. Stream entries about his own corporation set a flag,
 * which Update turns into a new request.
 */
#include "client/home/corporation/AllianceInfoDialog.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/corporation/AllianceMemberItem.h"
#include "client/home/corporation/CorporationBadge.h"
#include "client/home/corporation/CorporationTexts.h"
#include "client/home/corporation/settings/CreateOrEditAlliancePage.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/widgets/GameButton.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(AllianceInfoDialog, AllianceName, AllianceDescription, AllianceRegion, AllianceJoinType,
                 InactivityTolerance, NumMembers, BadgePlaceholder, MembersListAreaContainer, LeaveAllianceButton,
                 JoinButton, EditButton, SendMessageButton, ActionButtonsArea, SeparatorBeforeActionButtons,
                 LoadingIndicator, FadeGroup, AllianceMemberItemPrefab, EditDialogPrefab, FadeInSpeed,
                 OnJoinButtonPressed, OnLeaveAllianceButtonPressed, OnEditButtonPreseed,
                 OnSendAllianceMessageButtonPressed);

void GameUI::ShowAllianceInfoDialog(int64_t allianceID) {
    // Must run before the new body is created, since OnCreated overwrites Instance and the earlier
    // dialog could no longer be reached through it.
    DialogContent::CancelIfOpen(AllianceInfoDialog::Instance);
    const auto body = engine::Instantiate<AllianceInfoDialog>(UIAssets::CorpDialogPrefab);
    body->ShowAllianceInfo(allianceID);
    CreateDialog(Loc("TID_CORP_DIALOG_TITLE"), *body);
}

void AllianceInfoDialog::OnCreated() {
    constexpr float kBadgeScale = 0.5f;
    Instance = this;
    FadeGroup->Alpha = 0;
    m_badge = ShellUtils::CreateCorporationBadge(*BadgePlaceholder, kBadgeScale);
}

void AllianceInfoDialog::Update() {
    // std::exchange reads the flag and clears it in one step, so an entry that comes after this
    // sets it afresh and leads to another request in a later frame.
    if (std::exchange(m_mustAskAgain, false)) {
        SendToServer(LogicMessageAskForAllianceInfo(m_allianceId));
    }
    if (m_alliance) {
        // Unscaled time keeps the fade independent of the game's time scale. At a speed of 2, a
        // frame of 0.1 seconds adds 0.2, so the fade takes half a second, and min stops it at 1.
        FadeGroup->Alpha = std::min(FadeGroup->Alpha + engine::Time::UnscaledDelta() * FadeInSpeed, 1.0f);
    }
}

// Compares with the player's current id on each call, so the answer changes as soon as he joins or
// leaves. It means something only after ShowAllianceInfo has stored an id: before that, 0 equals
// the 0 of a player without a corporation.
bool AllianceInfoDialog::IsOwn() const {
    return m_allianceId == LocalPlayer().AllianceId;
}

void AllianceInfoDialog::ShowAllianceInfo(int64_t allianceId) {
    m_allianceId = allianceId;
    SendToServer(LogicMessageAskForAllianceInfo(allianceId));
    // Sets the buttons at once from the player's own data; they are set again when the record
    // comes.
    ShowButtons();
}

void AllianceInfoDialog::OnLocalPlayerRefreshed() {
    // Joining, leaving or a new role changes which buttons apply. The record itself is not asked
    // for here.
    ShowButtons();
}

/// Members come, go and change their roles, and the leaders change the settings, while the dialog is open. The stream
/// tells of each, and the record is asked for again, once for all that comes in one frame.
void AllianceInfoDialog::OnStreamEntryReceived(const LogicStreamEntry& entry) {
    using enum StreamEntryType;
    constexpr StreamEntryType kChanges[] = {AllianceJoin,          AllianceLeft,         AllianceMemberPromoted,
                                            AllianceMemberDemoted, AllianceMemberKicked, AllianceSettingsChanged};
    // The first operand keeps a request that is already noted, so a later entry of another type
    // can't clear it. While the dialog shows a corporation that is not the player's, no entry
    // leads to a request.
    m_mustAskAgain = m_mustAskAgain || (IsOwn() && std::ranges::count(kChanges, entry.EntryType) > 0);
}

void AllianceInfoDialog::OnAllianceDataReceived(const LogicAlliance& alliance) {
    // The answer to a dialog that was closed meanwhile.
    if (!alliance.m_header || alliance.m_header->m_allianceId != m_allianceId) {
        return;
    }
    // Only the first answer fades in; a later one replaces what is shown.
    if (!m_alliance) {
        FadeGroup->Alpha = 0;
    }
    // Stored before the calls below: ShowSettings and ShowMembers read m_alliance without testing
    // it, and ShowButtons takes the join type and the invites from it.
    m_alliance = alliance;
    ShowSettings();
    ShowMembers();
    ShowButtons();
    LoadingIndicator->SetActive(false);
}

/// What the local player may do here follows his corporation and his role in it. Asking to join is named so, unless he
/// is invited and so joins at once.
void AllianceInfoDialog::ShowButtons() {
    const AllianceMemberRole role = LocalPlayer().AllianceRole;
    // An id of 0 stands for no corporation. A member of another one can neither join nor leave
    // here, so the whole button area and its separator are hidden for him.
    const bool canJoin = LocalPlayer().AllianceId == 0;
    LeaveAllianceButton->SetActive(IsOwn());
    JoinButton->SetActive(canJoin);
    EditButton->SetActive(IsOwn() && LogicAllianceMember::CanEditAllianceSettings(role));
    SendMessageButton->SetActive(IsOwn() && LogicAllianceMember::CanSendAllianceMessages(role));
    ActionButtonsArea->SetActive(IsOwn() || canJoin);
    SeparatorBeforeActionButtons->SetActive(IsOwn() || canJoin);

    // While m_alliance is still empty the test stops at its first operand, and the label is the
    // plain join text.
    const bool isOnRequest = m_alliance && m_alliance->JoinType == AllianceJoinType::ApplyToJoin &&
                             std::ranges::count(m_alliance->Server_PendingInvites, LocalPlayer().Id()) == 0;
    JoinButton->Get<GameButton>()->SetLabel(Loc(isOnRequest ? "TID_CORP_ASK_TO_JOIN" : "TID_CORP_JOIN"));
}

void AllianceInfoDialog::ShowSettings() {
    AllianceName->SetText(m_alliance->m_header->m_allianceName);
    AllianceDescription->SetText(m_alliance->m_description);
    m_badge->SetBadge(m_alliance->m_header->m_badge);

    // The result is 0 both for no limit and for a value out of range, and either hides the line.
    const int32_t days = CorporationTexts::ToleranceInDays(m_alliance->InactivityTolerance);
    InactivityTolerance->SetActive(days != 0);
    InactivityTolerance->SetText(Loc("TID_INACTIVITY_TOLERANCE_DESCR", days));
    AllianceJoinType->SetText(CreateOrEditAlliancePage::GetAllianceJoinTypeDescription(m_alliance->JoinType));
    NumMembers->SetText(
        Loc("TID_ALLIANCE_ITEM_MEMBERS_COUNT", CorporationTexts::MemberCount(m_alliance->m_lstMembers.size())));

    const auto& regions = Tables().m_lstRegions;
    // Find gives null for a region that has no row. The first row is named instead, so the table
    // must not be empty.
    const LogicRegionData* region = regions.Find(m_alliance->AllianceRegion);
    AllianceRegion->SetText((region ? *region : regions[0]).Name);
}

void AllianceInfoDialog::ShowMembers() {
    // The vector is emptied before the old nodes are destroyed, so the numbering below starts
    // again at 1.
    for (const auto& item : std::exchange(MemberItems, {})) {
        item->Destroy();
    }
    // The marker is left out for other corporations, and for the player's own when it sets no
    // limit to measure against.
    const bool showActivity = IsOwn() && CorporationTexts::ToleranceInDays(m_alliance->InactivityTolerance) != 0;
    // The record lists the best member last.
    const auto& members = m_alliance->m_lstMembers;
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        const auto item = engine::Instantiate<AllianceMemberItem>(AllianceMemberItemPrefab, MembersListAreaContainer);
        // Added before the size is read, so the first item gets number 1. With three members, the
        // last in the record becomes 1 and the first becomes 3.
        MemberItems.emplace_back(item->GetNode());
        item->SetElement(static_cast<int>(MemberItems.size()), *member, showActivity);
    }
}

void AllianceInfoDialog::OnJoinButtonPressed() {
    // Keeps a second press, made while the dialog closes, from sending another request.
    if (Frame->IsClosing()) {
        return;
    }
    LogicMessageJoinAlliance request;
    request.AllianceId = m_allianceId;
    SendToServer(request);
    Frame->OnCancelled();
}

void AllianceInfoDialog::OnLeaveAllianceButtonPressed() {
    // Nothing is sent yet: DoLeaveCorpNow is bound as the callback and does the work once the
    // player confirms.
    GameUI::Instance->ShowConfirmDialog(Loc("TID_CORP_LEAVE_CONFIRM"), Bind(&AllianceInfoDialog::DoLeaveCorpNow));
}

void AllianceInfoDialog::DoLeaveCorpNow() {
    // Carries no id, unlike the request to join, which names the corporation shown.
    SendToServer(LogicMessageLeaveAlliance());
    Frame->OnCancelled();
}

void AllianceInfoDialog::OnEditButtonPreseed() {
    // The edit button can be visible before the record arrives, as ShowButtons decides it by id
    // and role alone. Without this test the code below would read an empty optional.
    if (!m_alliance) {
        return;
    }
    const auto body = engine::Instantiate<EditAllianceDialog>(EditDialogPrefab);
    body->SetAllianceToEdit(*m_alliance);
    GameUI::Instance->CreateDialog(Loc("TID_CORP_EDIT_DIALOG"), *body);
}

void AllianceInfoDialog::OnSendAllianceMessageButtonPressed() {
    // Without a home screen there is no page to lead to, and the press does nothing. Otherwise the
    // dialogs are closed first, this one among them, and then the page is changed.
    if (HomeUI::Instance) {
        GameUI::Instance->CloseAllDialogs();
        HomeUI::Instance->OnPageClicked(HomeUI::kCorporationsPage);
    }
}
