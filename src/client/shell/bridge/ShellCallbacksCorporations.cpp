/*
 * Passes what the server tells about corporations to the pages that show it. Recommendations,
 * search results and corporation details are dropped if no page is there to take them, while chat
 * lines and online numbers go to static stores whichever screen is open.
 */
#include "Logic/player/alliance/LogicAlliance.h"
#include "Logic/save/FlatBufferHelper.h"
#include "client/home/corporation/AllianceInfoDialog.h"
#include "client/home/corporation/CorpRecommendations.h"
#include "client/home/corporation/SearchAlliances.h"
#include "client/home/corporation/chat/ChatCache.h"
#include "client/home/corporation/chat/CorporationChat.h"
#include "client/shell/bridge/ShellCallbacks.h"

void ShellCallbacks::OnRecommendedAlliancesReceived(const std::vector<LogicAllianceHeader>& corporations) {
    // Two screens can want recommendations, but a reply goes to one of them. The page with a query
    // pending comes first, and without such a query the reply belongs to CorpRecommendations, if
    // that exists.
    if (RecommendedAlliancesPage::Instance && RecommendedAlliancesPage::Instance->IsQueryPending()) {
        RecommendedAlliancesPage::Instance->OnRecommendedAlliancesRetrieved(corporations);
    } else if (CorpRecommendations::Instance) {
        CorpRecommendations::Instance->OnRecommendedCorporationsReceived(corporations);
    }
}

void ShellCallbacks::OnAllianceSearchResultsRetrieved(const std::vector<LogicAllianceHeader>& results) {
    if (SearchAlliances::Instance) {
        SearchAlliances::Instance->OnSearchResultsRetrieved(results);
    }
}

void ShellCallbacks::OnAllianceChatReceived(const LogicStreamEntry& entry) {
    // The cache takes the line even when the dialog is closed.
    ChatCache::AddChatLine(entry);
    if (AllianceInfoDialog::Instance) {
        AllianceInfoDialog::Instance->OnStreamEntryReceived(entry);
    }
}

void ShellCallbacks::OnAllianceChatDeleted(int64_t streamEntryID) {
    ChatCache::RemoveEntry(streamEntryID);
}

void ShellCallbacks::OnAllianceInfoRetrieved(int64_t /*allianceId*/, std::span<const uint8_t> allianceData) {
    if (AllianceInfoDialog::Instance) {
        // The data is decoded only when a dialog can use it. The alliance is a local object, so a
        // pointer or reference to it is void once this call returns.
        LogicAlliance alliance;
        alliance.LoadFromFB(*SaveBuffer<LogicAllianceSaveData>(allianceData));
        AllianceInfoDialog::Instance->OnAllianceDataReceived(alliance);
    }
}

void ShellCallbacks::OnAllianceOnlineMembersUpdated(int32_t numOnline, int32_t numTotal, int32_t leaderboardScore,
                                                    int32_t posOnLeaderboards) {
    CorporationChat::SetNumOnline(numOnline, numTotal, leaderboardScore, posOnLeaderboards);
}
