/*
 * Opens the mode picker and fills it from the level table. InitializeContent gathers the levels
 * whose MPMinZone is above 0, sorts them by it and creates an item for each. The ranked mode
 * stands apart: its item already exists and is initialised only if the player has unlocked ranked
 * matches.
 */
#include "client/home/combat/pickers/PickGameModeDialog.h"

#include <algorithm>
#include <vector>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/pickers/PickGameModeItem.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PickGameModeDialog, ItemPrefab, Container, RankedItem, RankedArea, UnrankedLabel);

void GameUI::ShowPickGameModeDialog() {
    // Instance can refer to just one picker, so one that is still open is cancelled before the
    // next is made.
    DialogContent::CancelIfOpen(PickGameModeDialog::Instance);
    CreateDialog(Loc("TID_MODE_SELECTION"), *engine::Instantiate<PickGameModeDialog>(UIAssets::PickModeDialogPrefab));
}

bool PickGameModeDialog::SortByMPZone(const LogicLevelData* a, const LogicLevelData* b) {
    return a->MPMinZone < b->MPMinZone;
}

void PickGameModeDialog::InitializeContent() {
    Instance = this;
    std::vector<const LogicLevelData*> modes;
    for (const LogicLevelData& row : Tables().m_lstLevels) {
        if (row.MPMinZone > 0) {
            modes.push_back(&row);
        }
    }
    // Stable, so modes that share a zone keep their table order: zones 3, 1, 3 become 1, then the
    // first 3, then the second.
    std::ranges::stable_sort(modes, SortByMPZone);
    for (const LogicLevelData* mode : modes) {
        engine::Instantiate<PickGameModeItem>(ItemPrefab, Container)->Init(*mode);
    }

    const bool hasRanked = LocalPlayer().HasUnlockedRankedMatches();
    RankedArea->SetActive(hasRanked);
    UnrankedLabel->SetActive(hasRanked);
    if (hasRanked) {
        RankedItem->Init(Tables().m_lstLevels[HomeUI::RankedLevelDataIdx]);
    }
}
