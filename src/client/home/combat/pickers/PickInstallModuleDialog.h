#pragma once

#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Template.h"

/// Offers the player's modules for one slot of one ship, with those that the ship already carries set apart.
class PickInstallModuleDialog : public DialogContent {
public:
    static inline engine::Handle<PickInstallModuleDialog> Instance;

    engine::Handle<engine::Node> Container;
    engine::Handle<engine::Node> AlreadyInstalledElsewhereContainer;
    engine::Handle<engine::Node> ItemsInstalledElsewhereArea;
    engine::Template ItemPrefab;

    int ShipDataIdx = 0;
    int SlotIdx = 0;

    void InitializeContent() override;
};
