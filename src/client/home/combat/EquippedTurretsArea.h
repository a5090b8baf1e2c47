#pragma once

#include <vector>

#include "engine/scene/Component.h"

class TurretButtonOnShip;

/// Keeps a button over each turret slot of the ship in the hangar. The buttons look up their turrets themselves.
class EquippedTurretsArea : public engine::Component {
public:
    void Recreate(int shipDataIdx);
    void DestroyButtons();
    /// In slot order.
    const std::vector<engine::Handle<TurretButtonOnShip>>& Buttons() const { return m_lstButtons; }

protected:
    void LateUpdate() override;
    /// After the camera has moved.
    int UpdateOrder() const override { return 100; }

private:
    std::vector<engine::Handle<TurretButtonOnShip>> m_lstButtons;
};
