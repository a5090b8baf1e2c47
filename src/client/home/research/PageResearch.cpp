/*
 * Coordinates the research page: it passes changes in the player's data on to the module lists,
 * the turret tab and the reward bar, and keeps their selections exclusive. Refreshes arrive with
 * flags that tell which parts changed, and OnStarted passes all of them to fill the page at first.
 * The module lists register their cards in ModuleDisplayItems, through which other code can find
 * the card of a module.
 */
#include "client/home/research/PageResearch.h"

#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/research/ModuleBlueprintsContainer.h"
#include "client/home/research/ModuleBlueprintsItem.h"
#include "client/home/rewards/RPBar.h"
#include "client/home/turrets/storage/TurretInventoryTab.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "client/ui/widgets/TabContainer.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PageResearch, DiscoveredModulesContainer, NotDiscoveredModulesContainer_CurrentZone,
                 NotDiscoveredModulesContainer_FutureZones, ScrollArea, TurretsArea, Tabs, VisibleArea, ResearchBar,
                 ObjectivesButton, UnclaimedObjectivesAnim, EmptyRewardSlot, OnArtifactItemSelected, ClearSelections,
                 ScrollToResearchQueue, ScrollToDiscoveredModules, OnObjectivesButtonClicked);

namespace {

constexpr int kModulesTab = 0;
constexpr float kScrollSeconds = 0.25f;

} // namespace

void PageResearch::OnLocalPlayerRefreshed(PlayerSaveFields dirtyFlags) {
    // Rebuilding the lists destroys and recreates their cards, so it is done only when the
    // technology data has changed. All three are rebuilt together because a discovery or a new
    // level can move a module from one to another.
    if (HasAny(dirtyFlags, PlayerSaveFields::TechManager)) {
        DiscoveredModulesContainer->OnLocalPlayerRefreshed();
        NotDiscoveredModulesContainer_CurrentZone->OnLocalPlayerRefreshed();
        NotDiscoveredModulesContainer_FutureZones->OnLocalPlayerRefreshed();
    }
    if (HasAny(dirtyFlags, PlayerSaveFields::TurretManager)) {
        TurretsArea->UpdateFromLocalPlayer();
    }
    // From here on everything is refreshed whatever the flags say.
    ResearchBar->RefreshAwardDisplay();
    const LogicTechManager& tech = *LocalPlayer().TechManager;
    EmptyRewardSlot->SetActive(tech.NextRPRewards.empty() && !tech.CanCollectReward());

    const LogicObjectiveManager& objectives = LocalPlayer().Objectives();
    ObjectivesButton->SetActive(objectives.CanHaveObjectives());
    UnclaimedObjectivesAnim->SetActive(objectives.HasUnclaimedObjective());
}

engine::Handle<ModuleBlueprintsItem> PageResearch::FindModuleItem(int32_t moduleId) const {
    // Uses find because the subscript operator would insert an empty entry for an unknown module,
    // and is not available in a const method.
    const auto found = ModuleDisplayItems.find(moduleId);
    return found == ModuleDisplayItems.end() ? nullptr : found->second;
}

engine::Handle<engine::Node> PageResearch::GetTransformForDiscoveredModule(int32_t unlockedModuleId) const {
    const auto card = FindModuleItem(unlockedModuleId);
    // The map holds cards from all three lists. Checking the parent nodes rejects a card that
    // still lies in an undiscovered list, and the caller gets an empty handle.
    return card && card->GetNode().IsWithin(*DiscoveredModulesContainer->Container) ? &card->GetNode() : nullptr;
}

void PageResearch::OnModuleSelected() {
    GameUI::Instance->CloseAllPopups();
    // The module list is left alone, as it has already updated its own selection before calling
    // this. OnTurretOrBoostSelected is the counterpart, which clears the modules instead.
    TurretsArea->ClearSelection();
}

void PageResearch::OnTurretOrBoostSelected() {
    GameUI::Instance->CloseAllPopups();
    DiscoveredModulesContainer->ClearSelection();
}

void PageResearch::OnArtifactItemSelected() {
    GameUI::Instance->CloseAllPopups();
    ClearSelections();
}

void PageResearch::ClearSelections() {
    DiscoveredModulesContainer->ClearSelection();
    TurretsArea->ClearSelection();
}

void PageResearch::ScrollToResearchQueue() {
    ScrollArea->ScrollTo(0, kScrollSeconds);
}

void PageResearch::ScrollToDiscoveredModules() {
    // The tab is switched first, so that the list belongs to the current page when the area
    // scrolls to it.
    Tabs->SetCurrentPage(kModulesTab);
    ScrollArea->ScrollToItem(DiscoveredModulesContainer->GetNode(), kScrollSeconds, 0);
}

void PageResearch::OnObjectivesButtonClicked() {
    GameUI::Instance->ShowObjectivesDialog();
}
