#pragma once

#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Template.h"

class GameScrollArea;

/// The player's recent matches, the latest first, as they were when it opened.
class ActivityLogDialog : public DialogContent {
public:
    static inline engine::Handle<ActivityLogDialog> Instance;

    engine::Template ItemPrefab;
    engine::Handle<GameScrollArea> Container;
    engine::Handle<engine::Node> EmptyIndicator;

    void InitializeContent() override;
};
