#pragma once

#include <cstdint>
#include <unordered_map>

#include "Logic/player/PlayerEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

class GameScrollArea;
class ModuleBlueprintsContainer;
class ModuleBlueprintsItem;
class RPBar;
class TabContainer;
class TurretInventoryTab;

/// The home page with the research points, the way to the objectives, and tabs for the modules and the stored turrets.
/// At most one card on it is selected.
class PageResearch : public engine::Component {
public:
    engine::Handle<ModuleBlueprintsContainer> DiscoveredModulesContainer;
    engine::Handle<ModuleBlueprintsContainer> NotDiscoveredModulesContainer_CurrentZone;
    engine::Handle<ModuleBlueprintsContainer> NotDiscoveredModulesContainer_FutureZones;
    engine::Handle<GameScrollArea> ScrollArea;
    engine::Handle<TurretInventoryTab> TurretsArea;
    engine::Handle<TabContainer> Tabs;
    /// The part of the scroll area in which a selected card is kept.
    engine::Handle<engine::Node> VisibleArea;
    engine::Handle<RPBar> ResearchBar;
    /// Lies on the bar while it has nothing to show or to give.
    engine::Handle<engine::Node> EmptyRewardSlot;
    engine::Handle<engine::Node> ObjectivesButton;
    engine::Handle<engine::Animator> UnclaimedObjectivesAnim;

    /// The latest card of each module that has been listed, by module row.
    std::unordered_map<int32_t, engine::Handle<ModuleBlueprintsItem>> ModuleDisplayItems;

    void OnLocalPlayerRefreshed(PlayerSaveFields dirtyFlags);
    /// Empty when the module has no card.
    engine::Handle<ModuleBlueprintsItem> FindModuleItem(int32_t moduleId) const;
    engine::Handle<engine::Node> GetTransformForDiscoveredModule(int32_t unlockedModuleId) const;

    void OnModuleSelected();
    void OnTurretOrBoostSelected();
    void OnArtifactItemSelected();
    void ClearSelections();

    void ScrollToResearchQueue();
    void ScrollToDiscoveredModules();
    void OnObjectivesButtonClicked();

protected:
    void OnStarted() override { OnLocalPlayerRefreshed(PlayerSaveFields::All); }
};
