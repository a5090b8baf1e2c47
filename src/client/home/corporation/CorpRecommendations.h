#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Text;
} // namespace engine

class GameScrollArea;
class LogicAllianceHeader;

/// The corporations that the server suggests, wherever they are.
class CorpRecommendations : public engine::Component {
public:
    static inline engine::Handle<CorpRecommendations> Instance;

    engine::Handle<engine::Node> CorporationsContainer;
    engine::Handle<engine::Node> LoadingIndicator;

    void OnPageActivated();
    /// Asks again, and keeps what it shows until the answer comes.
    void Refresh();
    void OnRecommendedCorporationsReceived(const std::vector<LogicAllianceHeader>& corporations);

protected:
    void OnCreated() override { Instance = this; }
};

/// The corporations that the server suggests for one region.
class RecommendedAlliancesPage : public engine::Component {
public:
    static inline engine::Handle<RecommendedAlliancesPage> Instance;

    engine::Handle<GameScrollArea> ResultsArea;
    engine::Template AllianceItemPrefab;
    engine::Handle<engine::Text> RegionValue;
    engine::Handle<engine::Node> NoResultsFound;
    engine::Handle<engine::Node> LoadingIndicator;

    /// An answer does not say who asked. While this is true, it is this page's.
    bool IsQueryPending() const { return m_queryPending; }
    void OnRegionPressed();
    void OnRecommendedAlliancesRetrieved(const std::vector<LogicAllianceHeader>& corporations);

protected:
    void OnCreated() override { Instance = this; }
    void OnStarted() override;

private:
    void AskForRecommendedAllianges(int region);

    bool m_queryPending = false;
};
