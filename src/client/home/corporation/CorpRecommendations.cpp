/*
 * Asks the server for suggested corporations and lists the answers, in two components that send
 * the same kind of message. CorpRecommendations sends it without setting a region, and
 * RecommendedAlliancesPage sets one. The page also marks its query as pending until its answer is
 * delivered, which is how the two uses can be told apart. Both build their lists through
 * AllianceItem::FillList.
 */
#include "client/home/corporation/CorpRecommendations.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/AllianceMessages.h"
#include "client/home/corporation/AllianceItem.h"
#include "client/home/corporation/SelectRegionDialog.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(CorpRecommendations, CorporationsContainer, LoadingIndicator);
ENGINE_COMPONENT(RecommendedAlliancesPage, ResultsArea, AllianceItemPrefab, RegionValue, NoResultsFound,
                 LoadingIndicator, OnRegionPressed);

void CorpRecommendations::OnPageActivated() {
    // Cleared here and not in Refresh, which PageCorporations also calls by itself to renew the
    // list in place.
    CorporationsContainer->DestroyChildren();
    LoadingIndicator->SetActive(true);
    Refresh();
}

void CorpRecommendations::Refresh() {
    SendToServer(LogicMessageAskForRecommendedAlliances());
}

void CorpRecommendations::OnRecommendedCorporationsReceived(const std::vector<LogicAllianceHeader>& corporations) {
    LoadingIndicator->SetActive(false);
    AllianceItem::FillList(*CorporationsContainer, UIAssets::AllianceItemPrefab, corporations, 0);
}

void RecommendedAlliancesPage::OnStarted() {
    AskForRecommendedAllianges(SelectRegionDialog::kNoRegion);
}

void RecommendedAlliancesPage::AskForRecommendedAllianges(int region) {
    // One query at a time: a region chosen while an answer is awaited is dropped, and RegionValue
    // keeps the earlier name.
    if (m_queryPending) {
        return;
    }
    NoResultsFound->SetActive(false);
    ResultsArea->DeleteAllItems();
    LoadingIndicator->SetActive(true);

    LogicMessageAskForRecommendedAlliances request;
    request.Region = region;
    SendToServer(request);
    m_queryPending = true;
    // A negative region goes into the request unchanged but can't index the table, so it is shown
    // under the name of row 0. Region 3 shows row 3.
    RegionValue->SetText(Tables().m_lstRegions[std::max(region, 0)].Name);
}

void RecommendedAlliancesPage::OnRegionPressed() {
    GameUI::Instance->ShowSelectRegionLanguageDialog(Bind(&RecommendedAlliancesPage::AskForRecommendedAllianges),
                                                     /*showAnyOption=*/false);
}

void RecommendedAlliancesPage::OnRecommendedAlliancesRetrieved(const std::vector<LogicAllianceHeader>& corporations) {
    LoadingIndicator->SetActive(false);
    // Lets AskForRecommendedAllianges send again; until this runs, it returns at once.
    m_queryPending = false;
    NoResultsFound->SetActive(corporations.empty());
    AllianceItem::FillList(*ResultsArea->Container, AllianceItemPrefab, corporations, 1);
}
