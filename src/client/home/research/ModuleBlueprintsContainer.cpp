/*
 * Builds one list of module cards out of the data tables: it filters the modules by discovery and
 * zone, sorts them and creates a card for each that is not hidden. A rebuild destroys the old
 * cards, so the selection and a running level-up effect are carried over by module index. Taps
 * come back from the cards through OnItemClicked, which keeps at most one card selected and tells
 * the enclosing PageResearch. That page also supplies the scroll areas, so the list has to sit
 * below one.
 */
#include "client/home/research/ModuleBlueprintsContainer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Logic/Text.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/research/ModuleBlueprintsItem.h"
#include "client/home/research/PageResearch.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ModuleBlueprintsContainer, Container, ItemPrefab, SortButtonText, SortDir, ShowDiscovered,
                 ShowFromCurrentZoneOnly, HideOnEmpty, OnSortButtonClicked);

namespace {

bool CompareByHydro(const LogicModuleData* a, const LogicModuleData* b) {
    return a->HydrogenCost < b->HydrogenCost;
}

bool CompareByHydroDesc(const LogicModuleData* a, const LogicModuleData* b) {
    // Swapping the arguments, instead of negating the result, keeps this a valid ordering for
    // sorting: two equal costs compare false both ways.
    return CompareByHydro(b, a);
}

bool CompareByName(const LogicModuleData* a, const LogicModuleData* b) {
    return IsAlphabeticallyBefore(Loc(a->TID), Loc(b->TID));
}

bool CompareByNameDesc(const LogicModuleData* a, const LogicModuleData* b) {
    return CompareByName(b, a);
}

bool CompareByZone(const LogicModuleData* a, const LogicModuleData* b) {
    return a->Zone < b->Zone;
}

// By sorting mode. The odd modes are the descending ones.
constexpr std::array sortTIDs{"TID_MODULES_SORT_BY_HYDRO", "TID_MODULES_SORT_BY_HYDRO", "TID_MODULES_SORT_BY_NAME",
                              "TID_MODULES_SORT_BY_NAME"};
// Has to stay in step with sortTIDs, since one mode indexes both. The length of this array also
// sets where the modes wrap.
constexpr std::array sortFuncs{CompareByHydro, CompareByHydroDesc, CompareByName, CompareByNameDesc};

} // namespace

void ModuleBlueprintsContainer::ReCreateItems() {
    // Read before DestroyChildren, as the selected card goes with the others. If its module is no
    // longer listed afterwards, the selection stays empty.
    const int32_t selectedModule = m_selectedItem ? m_selectedItem->ModuleIdx() : -1;
    const std::optional<float> levelUpProgress = m_selectedItem ? m_selectedItem->LevelUpProgress() : std::nullopt;
    m_selectedItem = nullptr;
    ShowSortingMode();
    Container->DestroyChildren();

    const std::vector<const LogicModuleData*> modules = SortedModules();
    for (const LogicModuleData* md : modules) {
        if (md->Hide) {
            continue;
        }
        ModuleBlueprintsItem& card = AddCard(*md);
        if (md->DataIndex() == selectedModule) {
            m_selectedItem = card;
            // The second argument turns off scrolling, so that a refresh of the player's data does
            // not move the page.
            card.SetSelected(true, true);
            if (levelUpProgress) {
                card.ResumeLevelUpAnimation(*levelUpProgress);
            }
        }
    }
    for (const auto& node : HideOnEmpty) {
        node->SetActive(!modules.empty());
    }
}

void ModuleBlueprintsContainer::ShowSortingMode() {
    if (SortButtonText) {
        SortButtonText->SetKey(sortTIDs[m_sortingMode]);
        SortDir->SetRotation(m_sortingMode % 2 == 1 ? 180 : 0);
    }
}

bool ModuleBlueprintsContainer::Lists(const LogicModuleData& md) const {
    const LogicHumanPlayer& player = LocalPlayer();
    const bool isDiscovered = player.TechManager->GetModuleUnlockLevel(md.DataIndex()) >= 0;
    const bool isWithinReach = md.Zone <= player.CurrentZoneZeroBased + 1;
    // The player's zone counts from 0 and the module's from 1. At CurrentZoneZeroBased 2,
    // undiscovered modules up to zone 3 go to the current-zone list and those from zone 4 on to
    // the other.
    return ShowDiscovered ? isDiscovered : !isDiscovered && isWithinReach == ShowFromCurrentZoneOnly;
}

std::vector<const LogicModuleData*> ModuleBlueprintsContainer::SortedModules() const {
    std::vector<const LogicModuleData*> modules;
    for (const LogicModuleData& md : Tables().m_lstModuleData) {
        if (Lists(md)) {
            modules.push_back(&md);
        }
    }
    // The sorting mode matters only to discovered modules. The stable sort leaves modules with
    // equal keys in table order.
    std::ranges::stable_sort(modules, ShowDiscovered ? sortFuncs[m_sortingMode] : CompareByZone);
    return modules;
}

ModuleBlueprintsItem& ModuleBlueprintsContainer::AddCard(const LogicModuleData& md) {
    PageResearch& page = *GetInParents<PageResearch>();
    ModuleBlueprintsItem& card = *engine::Instantiate<ModuleBlueprintsItem>(ItemPrefab, Container);
    card.ScrollHelper->ScrollArea = page.ScrollArea;
    card.ScrollHelper->VisibleArea = page.VisibleArea;
    card.Initialize(md, LocalPlayer());
    card.SetDiscovered(ShowDiscovered, this);
    if (!ShowDiscovered && !ShowFromCurrentZoneOnly) {
        card.SetShowZoneOnlyWhenClicked();
    }
    // Overwrites the entry of an earlier card for the same module, so lookups on the page find the
    // new one.
    page.ModuleDisplayItems[md.DataIndex()] = card;
    return card;
}

void ModuleBlueprintsContainer::OnSortButtonClicked() {
    m_sortingMode = (m_sortingMode + 1) % sortFuncs.size();
    // Cleared first, or ReCreateItems would restore the selection on the new card.
    ClearSelection();
    ReCreateItems();
}

void ModuleBlueprintsContainer::OnItemClicked(ModuleBlueprintsItem& card) {
    // Noted before ClearSelection forgets the card. A second tap on the selected card thus only
    // deselects it.
    const bool wasSelected = m_selectedItem.Get() == &card;
    ClearSelection();
    if (!wasSelected) {
        m_selectedItem = card;
        card.SetSelected(true);
    }
    GetInParents<PageResearch>()->OnModuleSelected();
}

void ModuleBlueprintsContainer::ClearSelection() {
    if (m_selectedItem) {
        m_selectedItem->SetSelected(false);
    }
    m_selectedItem = nullptr;
}
