/*
 * Runs the search for corporations by name and region and swaps the page between its idle view and
 * the results. OnSearchClicked sends the request and sets m_searching; OnSearchResultsRetrieved
 * clears it and fills the list. The search button follows the text and the region through
 * RefreshSearchButton, so whatever changes either of them has to call it. A separate toggle shows
 * or hides the advanced options.
 */
#include "client/home/corporation/SearchAlliances.h"

#include "Logic/Text.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/AllianceMessages.h"
#include "client/home/corporation/AllianceItem.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/widgets/GameInputField.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(SearchAlliances, SearchTerm, SearchButton, CancelSearchButton, AdvancedOptionsArea,
                 AdvancedToggleButtonText, PageToShowWhenSearchActive, PageToShowWhenSearchInactive, LoadingIndicator,
                 NoResultsFound, ResultsArea, AllianceItemPrefab, OnSearchClicked, OnCancelSearchButtonPressed,
                 OnRegionButtonPressed, OnToggleAdvancedSearchClicked);

void SearchAlliances::OnStarted() {
    Instance = this;
    LoadingIndicator->SetActive(false);
    NoResultsFound->SetActive(false);
    SearchTerm->SetCharacterLimit(Tables().Globals.MaxAllianceNameLength);
    // Hooks up typing; the call below sets the button's state for the text that is there at the
    // start.
    SearchTerm->ChatInput->OnChanged.Add(this, &SearchAlliances::RefreshSearchButton);
    RefreshSearchButton();
    UpdateAdvancedButtonText();
}

bool SearchAlliances::CanStartSearch() const {
    // Either a term or a region is enough. A term of blanks alone counts as empty, and a negative
    // region as none chosen.
    return !TrimWhiteSpace(SearchTerm->GetText()).empty() || m_region >= 0;
}

void SearchAlliances::RefreshSearchButton() {
    SearchButton->Interactable = CanStartSearch();
}

void SearchAlliances::OnSearchClicked() {
    // The condition is tested again here, so the handler does not rely on the button's state
    // alone. It also lets only one search run at a time.
    if (m_searching || !CanStartSearch()) {
        return;
    }
    ResultsArea->DestroyChildren();
    m_searching = true;

    LogicMessageSearchForAlliance request;
    request.SearchTerm = SearchTerm->GetText();
    // From 1 to the maximum, so that size does not narrow the search within the allowed range.
    request.MinMembers = 1;
    request.MaxMembers = Tables().Globals.MaxAllianceMembers;
    // Find gives null for a number without a row, and the request then names no region.
    request.Region = Tables().m_lstRegions.Find(m_region);
    SendToServer(std::move(request));

    LoadingIndicator->SetActive(true);
    NoResultsFound->SetActive(false);
    ShowResults(true);
}

void SearchAlliances::OnSearchResultsRetrieved(const std::vector<LogicAllianceHeader>& results) {
    // Cancelling leaves this flag set, so after a cancelled search the next one can start only
    // when the answer to the first has come.
    m_searching = false;
    LoadingIndicator->SetActive(false);
    NoResultsFound->SetActive(results.empty());
    AllianceItem::FillList(*ResultsArea, AllianceItemPrefab, results, 1);
}

void SearchAlliances::OnCancelSearchButtonPressed() {
    ShowResults(false);
    SearchTerm->SetText("");
    // Called outright, so the button is right whether or not SetText raises OnChanged. The chosen
    // region is kept, and with one the button stays enabled.
    RefreshSearchButton();
}

void SearchAlliances::ShowResults(bool shown) {
    PageToShowWhenSearchActive->SetActive(shown);
    PageToShowWhenSearchInactive->SetActive(!shown);
    CancelSearchButton->SetActive(shown);
}

void SearchAlliances::OnRegionButtonPressed() {
    // Runs when the player has picked a region. The button is refreshed because a region can make
    // a search possible without any text.
    const auto choose = [this](int region) {
        m_region = region;
        RefreshSearchButton();
    };
    GameUI::Instance->ShowSelectRegionLanguageDialog(Bind(choose), /*showAnyOption=*/true);
}

void SearchAlliances::OnToggleAdvancedSearchClicked() {
    AdvancedOptionsArea->SetActive(!AdvancedOptionsArea->IsActive());
    // Must follow the toggle, since the label is read from the area's new state.
    UpdateAdvancedButtonText();
}

void SearchAlliances::UpdateAdvancedButtonText() {
    AdvancedToggleButtonText->SetText(
        Loc(AdvancedOptionsArea->IsActive() ? "TID_HIDE_ADVANCED_SEARCH" : "TID_SHOW_ADVANCED_SEARCH"));
}
