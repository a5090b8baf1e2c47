/*
 * Builds the influence track from the data tables, then keeps its claimed marks, highlight and
 * scroll buttons up to date. GetYPos is the one scale that places markers, pointer, fill and
 * scroll target, so they stay in line with each other. OnStarted creates everything at once but
 * leaves the fill and the first scroll to ShowProgress a few frames later. Each refresh of the
 * player marks the claimed rows again and highlights the next reward if it is due.
 */
#include "client/home/influence/ZoneProgressionScreen.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/combat/CombatCampaignNode.h"
#include "client/home/influence/ZoneProgressionMarker.h"
#include "client/home/modules/ModuleUnlockedOverlay.h"
#include "client/home/resources/ArtifactRewardsPopup.h"
#include "client/home/ships/ShipOverlays.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ZoneProgressionScreen, ScrollArea, Viewport, BarContainer, Bar, InfluenceFillbar, MarkerPrefab,
                 CurrentInfluencePrefab, TutorialContainer, ScrollUpButton, ScrollDownButton,
                 OnScrollToCurrentPosButtonClicked);

namespace {

/// The height of the window that the track is laid out for.
constexpr float kTrackViewHeight = 1400;
constexpr float kTrackScrollSeconds = 0.25f;
// Heights are read from the laid out elements, so the first scroll waits for the layout to run.
constexpr int kFramesToSettle = 2;

/// The notices that a claimed reward brings cover the whole screen.
bool IsCoveredByRewardNotice() {
    const engine::Node& topmost = GameUI::Instance->GetUILayer(UILayerType::UILayer_TopmostPersistent).GetNode();
    return ArtifactRewardsPopup::Instance || ShipXPGainedOverlay::Instance || BattleshipUnlockedOverlay::Instance ||
           topmost.GetInChildren<ModuleUnlockedOverlay>();
}

} // namespace

// Turns influence into a height on a scale whose steepness changes at each mark. It works from the
// highest mark down, cutting off the part above each one. With marks 0 and 100 at 2 and 1 units
// per point, 150 gives 50 * 1 and then 100 * 2, so 250. Marks must ascend, and each needs its
// entry in UIUnitsPerInfluencePerMark.
float ZoneProgressionScreen::GetYPos(int32_t influenceAmount) {
    float y = 0;
    for (size_t segment = Marks.size(); segment-- > 0;) {
        const int32_t within = std::max(influenceAmount, Marks[segment]) - Marks[segment];
        influenceAmount -= within;
        y += UIUnitsPerInfluencePerMark[segment] * static_cast<float>(within);
    }
    return y;
}

void ZoneProgressionScreen::OnStarted() {
    Instance = this;
    CreateMarkers();
    CreatePointer();
    CreateCampaignNodes();
    ScrollUpButton->SetActive(false);
    ScrollDownButton->SetActive(false);
    After(engine::Frames(kFramesToSettle), [this] { ShowProgress(); });
}

void ZoneProgressionScreen::CreateMarkers() {
    for (const LogicZoneProgressionData& row : Tables().m_lstZoneProgression) {
        const auto marker = engine::Instantiate<ZoneProgressionMarker>(MarkerPrefab, Bar);
        marker->GetNode().SetAnchoredPosition({0, GetYPos(row.InfluenceAmount)});
        marker->SetData(row);
        m_lstMarkers.push_back(marker);
        // The last row sets the end of the track, which relies on the table being in ascending
        // order of influence.
        m_maxInfluence = row.InfluenceAmount;
    }
    Bar->SetHeight(GetYPos(m_maxInfluence));
}

void ZoneProgressionScreen::CreatePointer() {
    const int32_t influence = LocalPlayer().InfluencePoints();
    const auto pointer = engine::Instantiate(CurrentInfluencePrefab, Bar);
    // The pointer stops at the end of the track, while its text still gives the full influence.
    pointer->SetAnchoredPosition({0, GetYPos(std::min(influence, m_maxInfluence))});
    pointer->GetInChildren<engine::Text>()->SetText(std::to_string(influence));
}

void ZoneProgressionScreen::CreateCampaignNodes() {
    for (const LogicCampaignData& level : Tables().m_lstCampaigns) {
        if (level.ReqInfluence == 0) {
            const auto node = engine::Instantiate<CombatCampaignNode>(UIAssets::CampaignNode, TutorialContainer);
            // Each new node goes in front of the earlier ones, so the levels end up in reverse
            // table order.
            node->GetNode().SetAsFirstSibling();
            node->SetIndex(level.DataIndex());
        }
    }
}

void ZoneProgressionScreen::ShowProgress() {
    // This has to come first: it sets the height of BarContainer, from which ScrollToInfluence
    // works out its target.
    const int32_t claimable = OnLocalPlayerRefreshed();
    const int32_t influence = LocalPlayer().InfluencePoints();
    InfluenceFillbar->FillAmount = ShareOfTrack(influence);
    // A reward that is due takes precedence over the player's own position. The test needs
    // kNothingToClaim to be negative.
    ScrollToInfluence(claimable < 0 ? influence : claimable);
}

int32_t ZoneProgressionScreen::OnLocalPlayerRefreshed() {
    const LogicHumanPlayer& player = LocalPlayer();
    for (int32_t row = 0; const auto& marker : m_lstMarkers) {
        // With 2 as the last claimed row, rows 0, 1 and 2 are marked; with -1 none is.
        marker->SetClaimed(row++ <= player.InfluenceRewardClaimed);
    }
    // A viewport 1000 high adds 400 units to the track, one of 1400 adds nothing, and a taller one
    // takes some away.
    BarContainer->SetHeight(GetYPos(m_maxInfluence) + kTrackViewHeight - Viewport->Height());
    return HighlightClaimableReward();
}

int32_t ZoneProgressionScreen::HighlightClaimableReward() {
    const LogicHumanPlayer& player = LocalPlayer();
    const LogicZoneProgressionData* next = Tables().m_lstZoneProgression.Find(player.InfluenceRewardClaimed + 1);
    if (!next || player.InfluencePoints() < next->InfluenceAmount) {
        return kNothingToClaim;
    }
    // Markers were made one per row in table order, so a row's index finds its marker. The call to
    // at() throws if they have not been created yet.
    m_lstMarkers.at(static_cast<size_t>(next->DataIndex()))->SetHighlighted(true);
    return next->InfluenceAmount;
}

float ZoneProgressionScreen::ShareOfTrack(int32_t influence) const {
    // The share is one of height, not of influence, because the scale is uneven. Influence beyond
    // the last row counts as 1. CreateMarkers must have set m_maxInfluence before this divides by
    // its height.
    return engine::Clamp01(GetYPos(influence) / GetYPos(m_maxInfluence));
}

void ZoneProgressionScreen::ScrollToInfluence(int32_t influenceAmt) {
    // Scroll positions grow downwards while influence grows upwards, hence the reversal: a share
    // of 0.25 on a height of 4000 gives 3000.
    m_currentInfluenceScrollPosY = (1 - ShareOfTrack(influenceAmt)) * BarContainer->Height();
    ScrollArea->ScrollTo(m_currentInfluenceScrollPosY, kTrackScrollSeconds);
}

void ZoneProgressionScreen::OnScrollToCurrentPosButtonClicked() {
    ScrollToInfluence(LocalPlayer().InfluencePoints());
}

void ZoneProgressionScreen::Update() {
    // With the target at 3000, the scroll at 2000 and a viewport of 1000, the distance of 1000
    // exceeds the reach of 500 and the down button shows. Within half a viewport neither does.
    const float distance = m_currentInfluenceScrollPosY - ScrollArea->GetScrollPosY();
    const float reach = Viewport->Height() / 2;
    ScrollUpButton->SetActive(distance < -reach);
    ScrollDownButton->SetActive(distance > reach);

    const bool isCovered = IsCoveredByRewardNotice();
    // A highlight is timed and may run out unseen beneath a notice, so it is given again in the
    // one update in which the last notice has gone.
    if (m_wasCovered && !isCovered) {
        HighlightClaimableReward();
    }
    m_wasCovered = isCovered;
}
