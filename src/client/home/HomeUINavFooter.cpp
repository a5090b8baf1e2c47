/*
 * Lays out the footer's strip of page buttons, places the highlighter under the selected one and
 * shows the notification marks. The research mark changes when the player's data is refreshed,
 * while the other two marks and the highlighter are worked out anew each frame from HomeUI. Taps
 * are passed on to HomeUI, and SetSelectedTab sets the look of the buttons.
 */
#include "client/home/HomeUINavFooter.h"

#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/HomeUINavButton.h"
#include "client/home/corporation/chat/CorporationChat.h"
#include "client/home/resources/PageResources.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/SFXManager.h"
#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(HomeUINavFooter, NavButtons, NavHighlighter, ButtonsStripArea, ResearchNotification,
                 CorporationsNotification, ResourcesNotification, OnPageClicked, PlayNavTabClickSound);

namespace {

constexpr float kFixedStripWidth = GameUI::kBaseReferenceWidth;
constexpr float kWidestStretchedAspect = kFixedStripWidth / GameUI::kBaseReferenceHeight;

} // namespace

void HomeUINavFooter::OnCreated() {
    OnScreenResolutionChanged();
    OnLocalPlayerRefreshed();
}

void HomeUINavFooter::Update() {
    // The footer follows the home screen out at the end of a frame.
    if (!HomeUI::Instance) {
        return;
    }
    UpdateNavHighlighter();
    ResourcesNotification->SetActive(HomeUI::Instance->ResourcesPage->IsFreeItemAvailable);
    // No mark while the player is on the corporations page itself. The chat may not exist yet,
    // hence the test before it is asked.
    CorporationsNotification->SetActive(HomeUI::Instance->SelectedIdx() != HomeUI::kCorporationsPage &&
                                        CorporationChat::Instance && CorporationChat::Instance->HasUnreadMessages());
}

void HomeUINavFooter::OnLocalPlayerRefreshed() {
    const LogicHumanPlayer& player = LocalPlayer();
    ResearchNotification->SetActive(player.Objectives().HasUnclaimedObjective() ||
                                    player.TechManager->CanCollectReward());
}

void HomeUINavFooter::OnScreenResolutionChanged() {
    const engine::Vec2 screen = engine::Screen::Size();
    // Wider than the reference shape, the strip keeps its reference width; otherwise it stretches
    // with the screen.
    m_fixedSizeButtons = screen.x / screen.y > kWidestStretchedAspect;
    // Undoes the fixed layout first, so turning from a wide screen to a narrow one leaves no old
    // anchors or width behind.
    ButtonsStripArea->FillParent();
    if (m_fixedSizeButtons) {
        ButtonsStripArea->SetAnchors({0.5f, 0}, {0.5f, 1});
        ButtonsStripArea->SetWidth(kFixedStripWidth);
    }
}

void HomeUINavFooter::UpdateNavHighlighter() {
    const HomeUI& home = *HomeUI::Instance;
    const float stripWidth = m_fixedSizeButtons ? kFixedStripWidth : home.PageWidth;
    // The selected tab takes an even share times the grow factor, and the others split the rest,
    // so the widths still add up to the strip. For example, a strip of 1000 with five pages and a
    // factor of 1.5 would give 300 and four times 175, and page 2 would start at 350.
    const float selectedWidth = stripWidth / float{HomeUI::kNumPages} * HomeUI::SelectedTabGrowFactor;
    const float otherWidth = (stripWidth - selectedWidth) / (HomeUI::kNumPages - 1);
    NavHighlighter->SetX(otherWidth * static_cast<float>(home.SelectedIdx()));
    NavHighlighter->SetWidth(selectedWidth);
}

void HomeUINavFooter::SetSelectedTab(int idx) {
    for (size_t i = 0; i < NavButtons.size(); ++i) {
        // An index that fits no button deselects them all.
        NavButtons[i]->SetSelected(static_cast<int>(i) == idx);
    }
    GameUI::Instance->CloseAllPopups();
}

void HomeUINavFooter::SetPageLocked(int index, bool locked) {
    // The index is checked by at(), which throws when there is no such button.
    GameUI::SetGrayscaleUI(NavButtons.at(static_cast<size_t>(index))->GetNode(), locked);
}

void HomeUINavFooter::OnPageClicked(int index) {
    HomeUI::Instance->OnPageClicked(index);
}

void HomeUINavFooter::PlayNavTabClickSound() {
    Sfx().OnNavbarTabClicked();
}
