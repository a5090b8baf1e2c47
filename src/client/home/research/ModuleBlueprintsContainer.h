#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Text;
}

class LogicModuleData;
class ModuleBlueprintsItem;

/// One of the research page's lists of module cards. The selection outlives a rebuild of the cards.
class ModuleBlueprintsContainer : public engine::Component {
public:
    engine::Handle<engine::Node> Container;
    engine::Template ItemPrefab;
    /// These two are left out of a list that cannot be sorted.
    engine::Handle<engine::Text> SortButtonText;
    engine::Handle<engine::Node> SortDir;
    bool ShowDiscovered = false;
    /// Of the undiscovered modules, those of the zones that the player has reached; otherwise the rest.
    bool ShowFromCurrentZoneOnly = false;
    std::vector<engine::Handle<engine::Node>> HideOnEmpty;

    void ReCreateItems();
    void OnLocalPlayerRefreshed() { ReCreateItems(); }
    void OnSortButtonClicked();
    void OnItemClicked(ModuleBlueprintsItem& card);
    void ClearSelection();

private:
    bool Lists(const LogicModuleData& md) const;
    std::vector<const LogicModuleData*> SortedModules() const;
    void ShowSortingMode();
    ModuleBlueprintsItem& AddCard(const LogicModuleData& md);

    size_t m_sortingMode = 0;
    engine::Handle<ModuleBlueprintsItem> m_selectedItem;
};
