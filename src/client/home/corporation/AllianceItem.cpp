/*
 * Fills a list with one item for each corporation header and handles the taps on them. FillList
 * makes the items and passes each header to SetElement, which keeps a copy for the click handlers
 * to read later. A plain item opens the info dialog, while a leaderboard item toggles a popup of
 * actions.
 */
#include "client/home/corporation/AllianceItem.h"

#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/corporation/CorporationBadge.h"
#include "client/home/corporation/CorporationTexts.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/popups/ActionsPopup.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(AllianceItem, Name, Members, IndexText, MyAllianceHighlight, BadgeContainer, BadgeScale,
                 OnViewAllianceClicked);
ENGINE_COMPONENT(AllianceLeaderboardItem, RelicScore, PopupRoot, OnItemClicked);

void AllianceItem::FillList(engine::Node& list, std::string_view itemTemplate,
                            const std::vector<LogicAllianceHeader>& corporations, int firstIndex) {
    // The old items go first, so an empty vector leaves an empty list.
    list.DestroyChildren();
    for (const LogicAllianceHeader& header : corporations) {
        // With a firstIndex of 1, three corporations get the numbers 1, 2 and 3.
        engine::Instantiate<AllianceItem>(itemTemplate, &list)->SetElement(firstIndex++, header);
    }
}

void AllianceItem::SetElement(int index, const LogicAllianceHeader& header) {
    m_entry = header;
    Name->SetText(header.m_allianceName);
    if (Members) {
        Members->SetText(CorporationTexts::MemberCount(header.m_numMembers));
    }
    if (IndexText) {
        IndexText->SetText(std::to_string(index));
    }
    MyAllianceHighlight->SetActive(header.m_allianceId == LocalPlayer().AllianceId);
    // Made once and then reused, so that calling SetElement again changes the badge instead of
    // adding a second one.
    if (!m_Badge) {
        m_Badge = ShellUtils::CreateCorporationBadge(*BadgeContainer, BadgeScale);
    }
    m_Badge->SetBadge(header.m_badge);
}

void AllianceItem::OnViewAllianceClicked() {
    GameUI::Instance->ShowAllianceInfoDialog(m_entry.m_allianceId);
}

void AllianceLeaderboardItem::OnItemClicked() {
    // The callback reads m_entry through this when it is called, so the item must still exist
    // then.
    ActionsPopup::Toggle(m_popup, *PopupRoot,
                         [this](ActionsPopup& popup) { GameUI::CreateAlliancePopupOptions(m_entry, popup); });
}
