/*
 * Lists the stored turrets in the chosen order and the boosts in their own order, and keeps track
 * of the card that is selected. UpdateFromLocalPlayer rebuilds everything from the local player's
 * data, and a change of sorting goes through it as well. Taps come in from the cards through
 * OnTurretSelected and OnBoostSelected, which share one toggle and then notify the research page.
 */
#include "client/home/turrets/storage/TurretInventoryTab.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "Logic/Text.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/research/PageResearch.h"
#include "client/home/turrets/OwnedTurrets.h"
#include "client/home/turrets/storage/BoostInventoryItem.h"
#include "client/home/turrets/storage/TurretInventoryItem.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(TurretInventoryTab, TurretContainer, BoostContainer, TurretItemPrefab, BoostItemPrefab, SortButtonText,
                 SortDir, TurretsHeader, TurretSortButton, TurretsLockedMessage, NoTurretsInStorageMessage,
                 BoostsHeader, NoBoostsInStorageMessage, OnSortButtonClicked);

namespace {

bool CompareByName(const LogicOwnedTurretInfo& a, const LogicOwnedTurretInfo& b) {
    return IsAlphabeticallyBefore(a.GetDisplayName(), b.GetDisplayName());
}

bool CompareByQuality(const LogicOwnedTurretInfo& a, const LogicOwnedTurretInfo& b) {
    return a.Quality < b.Quality;
}

bool CompareByDPS(const LogicOwnedTurretInfo& a, const LogicOwnedTurretInfo& b) {
    return ShellUtils::GetAverageTurretDPS(a.m_stats) < ShellUtils::GetAverageTurretDPS(b.m_stats);
}

struct TurretSortMode {
    const char* captionKey;
    bool (*isLess)(const LogicOwnedTurretInfo&, const LogicOwnedTurretInfo&);
    bool isDescending;
};

// The sort button steps through these from top to bottom, so their order here is the order the
// player sees. Both directions of a key share a caption and differ only in the arrow.
constexpr std::array<TurretSortMode, 6> kTurretSortModes{{
    {"TID_TURRETS_SORT_BY_NAME", CompareByName, false},
    {"TID_TURRETS_SORT_BY_NAME", CompareByName, true},
    {"TID_TURRETS_SORT_BY_QUALITY", CompareByQuality, false},
    {"TID_TURRETS_SORT_BY_QUALITY", CompareByQuality, true},
    {"TID_TURRETS_SORT_BY_DPS", CompareByDPS, false},
    {"TID_TURRETS_SORT_BY_DPS", CompareByDPS, true},
}};

// Sorts positions and leaves the inventory as it is, so each card can still be given its turret's
// real index.
std::vector<int> SortedInventoryIndices(const TurretSortMode& mode) {
    std::vector<int> indices(StoredTurrets().size());
    std::iota(indices.begin(), indices.end(), 0);
    std::ranges::stable_sort(indices, [&mode](int a, int b) {
        // Descending swaps the arguments instead of negating the result, because a negated "less"
        // would be true for equal turrets, which a sort does not allow. Equal turrets keep their
        // inventory order both ways: qualities {2, 1, 2} give the indices 1, 0, 2 ascending and 0,
        // 2, 1 descending.
        return mode.isDescending ? mode.isLess(*StoredTurret(b), *StoredTurret(a))
                                 : mode.isLess(*StoredTurret(a), *StoredTurret(b));
    });
    return indices;
}

void Deselect(engine::Handle<StorageCard>& selected) {
    if (const auto card = std::exchange(selected, nullptr)) {
        card->SetSelected(false);
    }
}

} // namespace

void TurretInventoryTab::UpdateFromLocalPlayer() {
    // Comes first, because the selection refers to cards that the next two calls destroy.
    ClearSelection();
    ListTurrets();
    ListBoosts();
    ShowHeadersAndMessages();
}

void TurretInventoryTab::ListTurrets() {
    const TurretSortMode& mode = kTurretSortModes[m_sortingMode];
    SortDir->SetRotation(mode.isDescending ? 180 : 0);
    SortButtonText->SetKey(mode.captionKey);

    TurretContainer->DestroyChildren();
    for (const int index : SortedInventoryIndices(mode)) {
        const auto card = engine::Instantiate<TurretInventoryItem>(TurretItemPrefab, TurretContainer);
        KeepInView(*card);
        card->SetTurret(*StoredTurret(index), index);
    }
}

void TurretInventoryTab::ListBoosts() {
    BoostContainer->DestroyChildren();
    // Boosts are not sorted, so a running count is also the position in OwnedBoosts.
    int index = 0;
    for (const LogicTurretBoost& boost : LocalPlayer().TurretManager->OwnedBoosts) {
        const auto card = engine::Instantiate<BoostInventoryItem>(BoostItemPrefab, BoostContainer);
        KeepInView(*card);
        card->SetTurretBoost(boost, index++);
    }
}

void TurretInventoryTab::KeepInView(StorageCard& card) const {
    // The tab has to sit below a PageResearch in the scene, since the card borrows that page's
    // scroll and visible areas.
    const auto page = GetInParents<PageResearch>();
    card.ScrollHelper->ScrollArea = page->ScrollArea;
    card.ScrollHelper->VisibleArea = page->VisibleArea;
}

void TurretInventoryTab::ShowHeadersAndMessages() {
    // A player who was never awarded turrets but owns a boost sees the locked message and the
    // boosts header, without either of the "none in storage" messages.
    const bool knowsTurrets = LocalPlayer().HasEverBeenAwardedTurrets;
    const bool hasBoosts = !LocalPlayer().TurretManager->OwnedBoosts.empty();
    TurretsHeader->SetActive(knowsTurrets);
    // With fewer than two turrets there is nothing to sort.
    TurretSortButton->SetActive(StoredTurrets().size() > 1);
    TurretsLockedMessage->SetActive(!knowsTurrets);
    NoTurretsInStorageMessage->SetActive(knowsTurrets && StoredTurrets().empty());
    BoostsHeader->SetActive(knowsTurrets || hasBoosts);
    NoBoostsInStorageMessage->SetActive(knowsTurrets && !hasBoosts);
}

void TurretInventoryTab::OnSortButtonClicked() {
    // Wraps around: after the last mode, 5, comes (5 + 1) % 6 = 0.
    m_sortingMode = (m_sortingMode + 1) % kTurretSortModes.size();
    UpdateFromLocalPlayer();
}

void TurretInventoryTab::OnTurretSelected(TurretInventoryItem& item) {
    ToggleSelection(m_selectedTurret, item);
}

void TurretInventoryTab::OnBoostSelected(BoostInventoryItem& item) {
    ToggleSelection(m_selectedBoost, item);
}

void TurretInventoryTab::ToggleSelection(engine::Handle<StorageCard>& selected, StorageCard& tapped) {
    // Has to be read before ClearSelection empties the handle; otherwise a second tap would select
    // the card again.
    const bool wasSelected = selected.Get() == &tapped;
    // Clears both kinds, so selecting a turret also deselects a boost, and the other way round.
    ClearSelection();
    if (!wasSelected) {
        selected = tapped;
        tapped.SetSelected(true);
    }
    // The page is told of a deselection too, but only when it comes from a tap.
    GetInParents<PageResearch>()->OnTurretOrBoostSelected();
}

void TurretInventoryTab::ClearSelection() {
    ClearSelectedTurret();
    ClearSelectedBoost();
}

void TurretInventoryTab::ClearSelectedTurret() {
    Deselect(m_selectedTurret);
}

void TurretInventoryTab::ClearSelectedBoost() {
    Deselect(m_selectedBoost);
}
