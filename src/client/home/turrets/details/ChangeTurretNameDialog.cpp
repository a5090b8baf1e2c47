/*
 * Offers a turret's present name for editing and sends a rename request on confirmation.
 * InitializeContent finds the turret through the indices set by the opener and binds the confirm
 * handler only if there is one. SendName then compares the field with the name stored at the start
 * and stays silent if nothing has changed.
 */
#include "client/home/turrets/details/ChangeTurretNameDialog.h"

#include "Logic/Text.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/EquipmentMessages.h"
#include "Logic/player/inventory/LogicOwnedTurretInfo.h"
#include "client/home/turrets/OwnedTurrets.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/widgets/GameInputField.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ChangeTurretNameDialog, InputField, TurretImage);

void ChangeTurretNameDialog::InitializeContent() {
    const TurretRef turret = FindTurret(TurretIndexOnPlayerInventory, ShipDataIdx, TurretIndexOnPlayerShip);
    if (!turret) {
        return;
    }
    TurretImage->SetPicture(TurretIconPath(*turret));
    // Set before the text, so that the name read back below has already been cut to the limit.
    InputField->SetCharacterLimit(Tables().Globals.MaxTurretNameLength);
    InputField->SetText(turret->GetDisplayName());
    // As the field holds it, so that a long default name which the limit has cut does not count as a change.
    m_oldName = InputField->GetText();
    Frame->OnDialogConfirm = Bind(&ChangeTurretNameDialog::SendName);
}

void ChangeTurretNameDialog::SendName() {
    const std::string& name = InputField->GetText();
    // A name of nothing but white space is refused. Trimming serves this test alone, and an
    // accepted name is sent with its outer spaces.
    if (name == m_oldName || TrimWhiteSpace(name).empty()) {
        return;
    }
    LogicMessageSetCustomTurretName request;
    request.CustomName = name;
    request.TurretIndexInInventory = TurretIndexOnPlayerInventory;
    request.ShipDataIdx = ShipDataIdx;
    request.TurretIndexOnPlayerShip = TurretIndexOnPlayerShip;
    SendToServer(request);
}
