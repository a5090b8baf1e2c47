/*
 * Fills in the name, picture and description of a boost, and on a press of the button starts the
 * combat page's boost mode with the index kept by SetBoost.
 */
#include "client/home/turrets/storage/TurretBoostDialog.h"

#include "Logic/data/meta/LogicTurretBoostData.h"
#include "Logic/player/inventory/LogicTurretBoost.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/PageCombat.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(TurretBoostDialog, BoostName, BoostDescription, BoostImage, OnApplyBoostButtonPressed);

void TurretBoostDialog::SetBoost(const LogicTurretBoost& rl, int indexInInventory) {
    m_boostIdx = indexInInventory;
    const LogicTurretBoostData& row = rl.GetData();
    BoostName->SetKey(row.TID);
    BoostImage->SetPicture("boosts/" + row.Icon);
    // The amount goes into the translated description as text: 15 becomes "15%" for a percentage
    // boost and stays "15" otherwise.
    const std::string amount =
        ShellUtils::FormatPriceForDisplay(row.IncreaseAmt) + (row.IncreaseAmtIsPercent ? "%" : "");
    BoostDescription->SetText(Loc(row.TID_Description, amount));
}

void TurretBoostDialog::OnApplyBoostButtonPressed() {
    HomeUI::Instance->CombatPage->EnterApplyBoostMode(m_boostIdx);
    Frame->OnCancelled();
}
