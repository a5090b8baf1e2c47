/*
 * Rebuilds its list from scratch on each initialisation. It walks the stored matches from the
 * back, so the last one recorded becomes the first row.
 */
#include "client/home/events/ActivityLogDialog.h"

#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/events/ActivityLogItem.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ActivityLogDialog, ItemPrefab, Container, EmptyIndicator);

void ActivityLogDialog::InitializeContent() {
    // ActivityLogItem closes the dialog through this handle once a replay has been asked for.
    Instance = this;
    Container->DeleteAllItems();
    const auto& matches = LocalPlayer().RecentMatches;
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        const auto item = engine::Instantiate<ActivityLogItem>(ItemPrefab);
        item->SetItem(*match);
        Container->AddItem(item->GetNode());
    }
    EmptyIndicator->SetActive(matches.empty());
}
