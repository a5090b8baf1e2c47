#pragma once

#include <string>

#include "client/ui/dialogs/DialogContent.h"

namespace engine {
class Image;
}

class GameInputField;

/// Lets the player name a stored or an installed turret.
class ChangeTurretNameDialog : public DialogContent {
public:
    engine::Handle<GameInputField> InputField;
    engine::Handle<engine::Image> TurretImage;

    /// -1 for an installed turret, which the other two name.
    int TurretIndexOnPlayerInventory = -1;
    int ShipDataIdx = 0;
    int TurretIndexOnPlayerShip = 0;

    void InitializeContent() override;

private:
    void SendName();

    std::string m_oldName;
};
