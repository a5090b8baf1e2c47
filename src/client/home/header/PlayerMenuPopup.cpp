/*
 * Sends each menu entry to GameUI, which opens the matching dialog; only the combat log's content
 * is made here, from the menu's own template.
 */
#include "client/home/header/PlayerMenuPopup.h"

#include "Logic/player/LogicHumanPlayer.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/dialogs/DialogContent.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PlayerMenuPopup, CombatLogPrefab, OnCombatLogClicked, OnProfileClicked, OnSettingsClicked);

void PlayerMenuPopup::OnCombatLogClicked() {
    GameUI::Instance->CreateDialog(Loc("TID_COMBAT_LOG"), *engine::Instantiate<DialogContent>(CombatLogPrefab));
}

void PlayerMenuPopup::OnProfileClicked() {
    // The profile dialog takes a player's id, so the local player is named explicitly.
    GameUI::Instance->ShowPlayerInfoDialog(LocalPlayer().Id());
}

void PlayerMenuPopup::OnSettingsClicked() {
    GameUI::Instance->ShowSettingsDialog();
}
