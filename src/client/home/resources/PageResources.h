#pragma once

#include <cstdint>
#include <vector>

#include "Logic/player/PlayerEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

class DailyDealItem;
class GameScrollArea;

/// The home page where currencies are spent: on the day's offers, on artifacts and on packs of credits.
class PageResources : public engine::Component {
public:
    engine::Handle<GameScrollArea> ScrollArea;
    engine::Handle<engine::Node> AddArtifactsHeader;
    engine::Handle<engine::Node> AddCrystalsHeader;
    engine::Handle<engine::Node> AddCreditsHeader;
    engine::Template DailyDealPrefab;
    engine::Handle<engine::Node> DailyDealsContainer;
    engine::Handle<engine::Node> BuyArtifactsContainer;
    engine::Handle<engine::Animator> HighlightCrystalsAreaAnimator;
    engine::Handle<engine::Animator> HighlightArtifactsAreaAnimator;
    engine::Handle<engine::Animator> HighlightCreditsAreaAnimator;
    engine::Template BuyArtifactPrefab;
    engine::Template CRPurchaseItemPrefab;
    engine::Handle<engine::Node> BuyCreditsContainer;
    engine::Handle<engine::Text> NextOfferRefreshTime;
    engine::Handle<engine::Node> PageLockedObject;
    engine::Handle<engine::Text> PageLockedText;
    /// An artifact on show while the page is locked.
    engine::Template TeaserPrefab;
    engine::Handle<engine::Node> TeaserContainer;

    /// The first of the day's offers has not been claimed yet.
    bool IsFreeItemAvailable = false;

    void OnLocalPlayerRefreshed(PlayerSaveFields dirtyFlags);
    bool IsLocked() const;

    void RefreshDailyDealsArea();
    /// Empty when there is no such offer.
    engine::Handle<DailyDealItem> GetOfferByIndex(int index) const;
    void ShowTimeRemainingForNextOffer();
    void CreateBuyArtifactsArea();
    void CreateBuyCreditsArea();

    /// These two close all dialogs first.
    void ScrollToAddCredits();
    void ScrollToAddCrystals();
    void ScrollToAddArtifacts();

protected:
    void OnStarted() override;
    void Update() override;

private:
    static constexpr double kLabelRefreshSeconds = 60;

    void ShowLock(bool locked);
    void ScrollToSection(const engine::Node& header, engine::Animator& highlight);

    bool m_artifactAreaCreated = false;
    bool m_creditsItemAdded = false;
    std::vector<engine::Handle<DailyDealItem>> m_lstDeals;
    /// The real time at which the countdown is written again.
    double m_refreshTimer = kLabelRefreshSeconds;
    int32_t m_dayRefreshTs = 0;
};
