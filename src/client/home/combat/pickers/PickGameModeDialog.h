#pragma once

#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Template.h"

class LogicLevelData;
class PickGameModeItem;

/// Lists the multiplayer modes in the order that the zones open them, below the ranked one once that is unlocked.
class PickGameModeDialog : public DialogContent {
public:
    static inline engine::Handle<PickGameModeDialog> Instance;

    engine::Template ItemPrefab;
    engine::Handle<engine::Node> Container;
    engine::Handle<PickGameModeItem> RankedItem;
    engine::Handle<engine::Node> RankedArea;
    engine::Handle<engine::Node> UnrankedLabel;

    static bool SortByMPZone(const LogicLevelData* a, const LogicLevelData* b);

    void InitializeContent() override;
};
