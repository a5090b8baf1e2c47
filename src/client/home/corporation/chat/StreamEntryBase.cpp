/*
 * Holds one stream entry and fills the widgets common to its views. SetEntry does the full fill,
 * ReplaceEntry swaps the data and leaves the redraw to OnEntryRefreshed, and Update keeps the age
 * text current. Widgets may be missing from a template, so each is tested before use.
 */
#include "client/home/corporation/chat/StreamEntryBase.h"

#include "Logic/math/LogicTime.h"
#include "client/home/corporation/AllianceMemberItem.h"
#include "client/home/corporation/chat/Reactions.h"
#include "client/home/profile/PlayerBadge.h"
#include "client/ui/GameUI.h"
#include "client/ui/popups/ActionsPopup.h"
#include "client_lib/ClientUtils.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(StreamEntryBase, SenderName, SenderRole, Timestamp, Poster, ReactionsArea, PopupRoot, OnItemClicked);

void StreamEntryBase::SetEntry(const LogicStreamEntry& entry) {
    m_entry = entry;
    UpdateSenderNameAndRole();
    RefreshTimestamp();
    RefreshReactions();
    if (Poster && m_entry.sender) {
        Poster->RefreshFromPlayerInfo(*m_entry.sender);
    }
}

// By default only the reactions are redrawn. A view whose other parts can change must override
// OnEntryRefreshed, as the join request does.
void StreamEntryBase::ReplaceEntry(const LogicStreamEntry& entry) {
    m_entry = entry;
    OnEntryRefreshed();
}

void StreamEntryBase::Update() {
    constexpr float kRefreshSeconds = 10;
    m_updateTimer -= engine::Time::UnscaledDelta();
    if (m_updateTimer <= 0) {
        // The timer starts at 0, so the first update refreshes at once, and later ones about every
        // 10 seconds of unscaled time.
        m_updateTimer = kRefreshSeconds;
        RefreshTimestamp();
    }
}

void StreamEntryBase::UpdateSenderNameAndRole() {
    const auto& sender = m_entry.sender;
    if (SenderName) {
        SenderName->SetText(sender ? sender->PlayerName : "");
    }
    if (SenderRole) {
        SenderRole->SetText(sender ? AllianceMemberItem::GetAllianceRoleDescription(sender->AllianceRole) : "");
    }
}

void StreamEntryBase::RefreshTimestamp() {
    constexpr int32_t kLeastAgeShown = 60;
    if (Timestamp) {
        // An age of 59 seconds shows nothing; 60 is the first to be formatted.
        const int32_t age = LogicTime::GetSecondsSinceTimestamp(m_entry.Timestamp);
        Timestamp->SetText(age < kLeastAgeShown
                               ? ""
                               : ClientUtils::getFormattedTime(age, /*showSeconds=*/false, /*condenseLongStrings=*/true,
                                                               /*showEntireThing=*/false));
    }
}

void StreamEntryBase::RefreshReactions() {
    if (ReactionsArea) {
        ReactionsArea->Refresh(m_entry.Reactions);
    }
}

void StreamEntryBase::OnItemClicked() {
    // The popup's options are about the sender, so an entry without one opens none.
    if (!m_entry.sender || !PopupRoot) {
        return;
    }
    ActionsPopup::Toggle(m_popup, *PopupRoot, [this](ActionsPopup& popup) {
        if (ReactionsArea) {
            popup.AddStreamEntryReactions(*this);
        }
        GameUI::CreatePlayerPopupOptions(*m_entry.sender, popup, /*isAllianceChatPopup=*/true, /*skipAlliance=*/true);
    });
}
