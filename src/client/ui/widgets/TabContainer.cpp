/*
 * Ties each tab to the page and the companion node of the same index. A click goes to
 * OnTabClicked, which picks the new tab, has Select apply it to all three lists, closes the popups
 * and then reports.
 */
#include "client/ui/widgets/TabContainer.h"

#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(TabButton, Button, Background, ButtonLabel, TopIndicator, SelectedBackgroundColor,
                 UnselectedBackgroundColor, SelectedTextColor, UnselectedTextColor, TopSelectedColor,
                 TopUnselectedColor);
ENGINE_COMPONENT(TabPage);
ENGINE_COMPONENT(TabContainer, TabButtons, Pages, ShowWithPages, AllowNoSelection, SetCurrentPage);

void TabButton::SetTID(const std::string& tid) {
    ButtonLabel->SetKey(tid);
}

void TabButton::SetSelected(bool selected) {
    Background->Color = selected ? SelectedBackgroundColor : UnselectedBackgroundColor;
    ButtonLabel->Color = selected ? SelectedTextColor : UnselectedTextColor;
    TopIndicator->Color = selected ? TopSelectedColor : TopUnselectedColor;
}

void TabContainer::OnStarted() {
    // Only an empty list is gathered from the children, and inactive ones count, since a page may
    // start hidden.
    if (TabButtons.empty()) {
        TabButtons = GetAllInChildren<TabButton>(engine::Search::IncludeInactive);
    }
    if (Pages.empty()) {
        Pages = GetAllInChildren<TabPage>(engine::Search::IncludeInactive);
    }
    for (size_t i = 0; i < TabButtons.size(); ++i) {
        TabButtons[i]->Button->OnClick.Add(this, [this, i] { OnTabClicked(static_cast<int>(i)); });
    }
    if (AllowNoSelection) {
        Select(kNoTab);
    } else {
        // Taking the path of a click also closes the popups and reports the first page.
        OnTabClicked(m_initialTab);
    }
}

void TabContainer::SetCurrentPage(int index) {
    // Kept for OnStarted, which selects it again once the lists are filled.
    m_initialTab = index;
    OnTabClicked(index);
}

void TabContainer::OnTabClicked(int tabIndex) {
    const int previous = CurrentTab;
    // Clicking open tab 2 with AllowNoSelection passes -1, which matches no index, so everything
    // is hidden and the callback gets -1 and true.
    Select(tabIndex == previous && AllowNoSelection ? kNoTab : tabIndex);
    GameUI::Instance->CloseAllPopups();
    if (const auto callback = PageClickedCallback) {
        callback(CurrentTab, CurrentTab != previous);
    }
}

void TabContainer::Select(int tabIndex) {
    CurrentTab = tabIndex;
    const auto isSelected = [tabIndex](size_t i) { return static_cast<int>(i) == tabIndex; };
    for (size_t i = 0; i < TabButtons.size(); ++i) {
        TabButtons[i]->SetSelected(isSelected(i));
    }
    for (size_t i = 0; i < Pages.size(); ++i) {
        Pages[i]->SetActive(isSelected(i));
    }
    for (size_t i = 0; i < ShowWithPages.size(); ++i) {
        ShowWithPages[i]->SetActive(isSelected(i));
    }
}
