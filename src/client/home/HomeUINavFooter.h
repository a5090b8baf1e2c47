#pragma once

#include <vector>

#include "engine/scene/Component.h"

class HomeUINavButton;

/// The home screen's row of page buttons, with a mark on each page where something waits for the player.
class HomeUINavFooter : public engine::Component {
public:
    /// In page order.
    std::vector<engine::Handle<HomeUINavButton>> NavButtons;
    engine::Handle<engine::Node> NavHighlighter;
    engine::Handle<engine::Node> ButtonsStripArea;
    engine::Handle<engine::Node> ResearchNotification;
    engine::Handle<engine::Node> CorporationsNotification;
    engine::Handle<engine::Node> ResourcesNotification;

    void OnPageClicked(int index);
    void PlayNavTabClickSound();
    /// Only greys the button: a locked page can still be visited.
    void SetPageLocked(int index, bool locked);
    void SetSelectedTab(int idx);
    void UpdateNavHighlighter();
    void OnScreenResolutionChanged();
    void OnLocalPlayerRefreshed();

protected:
    void OnCreated() override;
    void Update() override;

private:
    /// On a wide screen the buttons keep to the middle.
    bool m_fixedSizeButtons = false;
};
