#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
}

class GameScrollArea;
class ZoneProgressionMarker;

/// The influence track: a long upright bar with a marker for each reward, above the levels of the campaign. The
/// pointer and the fill stay where they were when it opened. The reward that is due is highlighted whenever the track
/// comes into view again from under the notice of a reward, since that may have hidden the whole of its highlight.
class ZoneProgressionScreen : public DialogContent {
public:
    /// The influence at which each segment of the bar begins, and how far one point goes in it.
    static constexpr std::array<int32_t, 4> Marks{0, 100, 1000, 2000};
    static constexpr std::array<float, 4> UIUnitsPerInfluencePerMark{15, 7, 3.5f, 1.4f};
    static constexpr int32_t kNothingToClaim = -1;

    static inline engine::Handle<ZoneProgressionScreen> Instance;

    engine::Handle<GameScrollArea> ScrollArea;
    engine::Handle<engine::Node> Viewport;
    /// Its height is the distance scrolled from the last reward down to no influence.
    engine::Handle<engine::Node> BarContainer;
    engine::Handle<engine::Node> Bar;
    engine::Handle<engine::Image> InfluenceFillbar;
    engine::Template MarkerPrefab;
    engine::Template CurrentInfluencePrefab;
    engine::Handle<engine::Node> TutorialContainer;
    engine::Handle<engine::Node> ScrollUpButton;
    engine::Handle<engine::Node> ScrollDownButton;

    /// From the foot of the bar.
    static float GetYPos(int32_t influenceAmount);

    /// Returns the influence of the reward that can be claimed now, or kNothingToClaim.
    int32_t OnLocalPlayerRefreshed();
    void ScrollToInfluence(int32_t influenceAmt);
    void OnScrollToCurrentPosButtonClicked();

protected:
    void OnStarted() override;
    void Update() override;

private:
    void CreateMarkers();
    void CreatePointer();
    void CreateCampaignNodes();
    void ShowProgress();
    /// Returns the influence of the reward that it highlights, or kNothingToClaim.
    int32_t HighlightClaimableReward();
    float ShareOfTrack(int32_t influence) const;

    std::vector<engine::Handle<ZoneProgressionMarker>> m_lstMarkers;
    int32_t m_maxInfluence = 0;
    float m_currentInfluenceScrollPosY = 0;
    bool m_wasCovered = false;
};
