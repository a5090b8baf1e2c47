#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

/// One tab of a TabContainer.
class TabButton : public engine::Component {
public:
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Text> ButtonLabel;
    engine::Handle<engine::Image> TopIndicator;
    engine::Color SelectedBackgroundColor;
    engine::Color UnselectedBackgroundColor;
    engine::Color SelectedTextColor;
    engine::Color UnselectedTextColor;
    engine::Color TopSelectedColor;
    engine::Color TopUnselectedColor;

    void SetTID(const std::string& tid);
    void SetSelected(bool selected);
};

/// Marks a node as a page of the TabContainer above it.
class TabPage : public engine::Component {};

/// Shows one of its pages at a time. The tabs and the pages below it belong together in their order.
class TabContainer : public engine::Component {
public:
    using PageClickedDelegate = std::function<void(int tabIndex, bool changed)>;

    static constexpr int kNoTab = -1;

    std::vector<engine::Handle<TabButton>> TabButtons;
    /// Unless they are set, all the pages below this node.
    std::vector<engine::Handle<TabPage>> Pages;
    /// Each is shown together with the page of the same index.
    std::vector<engine::Handle<engine::Node>> ShowWithPages;
    int CurrentTab = kNoTab;
    /// It starts with no page, and clicking the selected tab hides its page again.
    bool AllowNoSelection = false;
    PageClickedDelegate PageClickedCallback;

    void SetCurrentPage(int index);
    void OnTabClicked(int tabIndex);

protected:
    void OnStarted() override;

private:
    void Select(int tabIndex);

    int m_initialTab = 0;
};
