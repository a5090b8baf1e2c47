#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

class LogicOwnedTurretInfo;
class TurretInfoPopup;

/// The touch area over one turret slot of the ship in the hangar. It takes the turret or the boost that the player has
/// chosen in storage, and otherwise shows what the slot holds.
class TurretButtonOnShip : public engine::Component, public engine::HoverHandler {
public:
    engine::Handle<engine::Button> Button;
    int SlotIndex = 0;
    int ShipDataIdx = 0;

    void OnButtonClicked();
    void OnPointerEnter(const engine::Pointer&) override { SetHighlight(true); }
    void OnPointerExit(const engine::Pointer&) override { SetHighlight(false); }

private:
    void OfferInstall(const LogicOwnedTurretInfo& installed, int inventoryIdx);
    void OfferBoost(const LogicOwnedTurretInfo& installed, int boostIdx);
    void TogglePopup();
    void SetHighlight(bool highlighted);

    engine::Handle<TurretInfoPopup> m_popup;
};
