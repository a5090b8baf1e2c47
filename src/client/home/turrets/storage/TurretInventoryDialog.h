#pragma once

#include <functional>

#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Template.h"

class FusionSlot;
class LogicOwnedTurretInfo;

/// Lets the player pick a stored turret, to install it or to use it up in a fusion.
class TurretInventoryDialog : public DialogContent {
public:
    using Filter = std::function<bool(const LogicOwnedTurretInfo& turret, int inventoryIdx)>;

    static inline engine::Handle<TurretInventoryDialog> Instance;

    engine::Handle<engine::Node> TurretContainer;
    engine::Handle<engine::Node> EmptyMessage;
    engine::Template TurretItemPrefab;

    /// The slot to install on.
    int ShipDataIdx = -1;
    int TurretSlotIndex = -1;
    /// Without one, every turret is listed.
    Filter FilterFunc;
    /// A greyed card can still be tapped.
    std::function<bool(const LogicOwnedTurretInfo& turret)> GrayoutFunc;

    static bool WillHaveAnyItemsToShow(const Filter& filter);

    void SetFusionSlot(FusionSlot& slot);
    void UpdateFromLocalPlayer();

protected:
    void OnCreated() override { Instance = this; }
    void OnStarted() override { UpdateFromLocalPlayer(); }

private:
    void AddCard(const LogicOwnedTurretInfo& turret, int inventoryIdx);

    engine::Handle<FusionSlot> m_fusionSlot;
};
