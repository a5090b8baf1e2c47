/*
 * Holds the interface of a corporation search: its handlers start a search, take in the results,
 * cancel, pick a region and toggle the advanced options. What they share between calls is the
 * chosen region and whether a search is on.
 */
#pragma once

#include <vector>

#include "client/home/corporation/SelectRegionDialog.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class GameInputField;
// Declaring it is enough here, as the vector is only taken by reference. Code that fills or walks
// the results needs the full type.
class LogicAllianceHeader;

/// Finds corporations by name or region. Its results take the place of the recommendations until it is cancelled.
class SearchAlliances : public engine::Component {
public:
    static inline engine::Handle<SearchAlliances> Instance;

    engine::Handle<GameInputField> SearchTerm;
    engine::Handle<engine::Button> SearchButton;
    engine::Handle<engine::Node> CancelSearchButton;
    engine::Handle<engine::Node> AdvancedOptionsArea;
    engine::Handle<engine::Text> AdvancedToggleButtonText;
    engine::Handle<engine::Node> PageToShowWhenSearchActive;
    engine::Handle<engine::Node> PageToShowWhenSearchInactive;
    engine::Handle<engine::Node> LoadingIndicator;
    engine::Handle<engine::Node> NoResultsFound;
    engine::Handle<engine::Node> ResultsArea;
    engine::Template AllianceItemPrefab;

    void OnSearchClicked();
    void OnSearchResultsRetrieved(const std::vector<LogicAllianceHeader>& results);
    void OnCancelSearchButtonPressed();
    void OnRegionButtonPressed();
    void OnToggleAdvancedSearchClicked();

protected:
    void OnStarted() override;

private:
    bool CanStartSearch() const;
    void RefreshSearchButton();
    void UpdateAdvancedButtonText();
    void ShowResults(bool shown);

    // SelectRegionDialog never reports kNoRegion (-1) to its callback, so it can stand for
    // "nothing chosen yet", apart from kAnyRegion (-2).
    int m_region = SelectRegionDialog::kNoRegion;
    bool m_searching = false;
};
