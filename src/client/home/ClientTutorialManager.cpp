/*
 * Decides what a player must do before the next campaign level and before matches, and leads him
 * there. Until combat is unlocked, the campaign button checks for an uncollected reward, then a
 * module to install, then one to upgrade; the first that applies sends the player to the research
 * page and refuses the click. Apart from that, the name dialog is forced once combat is unlocked,
 * with a shared flag that keeps it from coming back while an answer is awaited.
 */
#include "client/home/ClientTutorialManager.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/profile/ChangeNameAndPortraitDialog.h"
#include "client/home/research/PageResearch.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/popups/GenericUIHighlight.h"
#include "engine/Prelude.h"

namespace {

constexpr float kPointAtModuleSeconds = 2;

/// A module that could go into an empty slot of the first ship, or null.
const LogicModuleData* FindModuleToInstall(const LogicHumanPlayer& player) {
    // Holds module ids, with kNoModule in an empty slot. With slots {4, kNoModule} and modules 4
    // and 7 in the player's list, the result is 7; with {4, 7} there is no empty slot and the
    // result is null.
    const std::vector<int32_t>& slots = player.ShipManager->GetFirstOwnedShip().InstalledModules;
    const auto isInSlot = [&](int32_t moduleId) { return std::ranges::find(slots, moduleId) != slots.end(); };
    if (!isInSlot(LogicOwnedShipInfo::kNoModule)) {
        return nullptr;
    }
    for (const auto& [moduleId, status] : player.TechManager->ModuleInfos()) {
        if (!isInSlot(moduleId)) {
            return &Tables().m_lstModuleData[moduleId];
        }
    }
    return nullptr;
}

/// A module whose first upgrade the player can afford, or null.
const LogicModuleData* FindModuleToUpgrade(const LogicHumanPlayer& player) {
    for (const auto& [moduleId, status] : player.TechManager->ModuleInfos()) {
        const LogicModuleData& row = Tables().m_lstModuleData[moduleId];
        // Entry 1 of the cost lists is the price of the first upgrade, so a row with a single
        // level is ruled out before they are read. With prices of 10 blueprints and 50 credits, a
        // player with 10 and 50 qualifies, and one with 9 and 500 does not.
        if (status.UpgradeLevelUnlocked == 0 && row.NumLevels() > 1 &&
            status.BlueprintsCollected >= row.UnlockBlueprints.at(1) &&
            player.StoredCredits() >= row.CreditsCost.at(1)) {
            return &row;
        }
    }
    return nullptr;
}

void SendToResearch(const std::string& reason) {
    GameUI::Instance->AddHUDMessage(reason, true);
    HomeUI::Instance->OnPageClicked(HomeUI::kResearchPage);
}

void PointAtModule(const LogicModuleData& row) {
    // No highlight is shown if the page has no card for the module.
    if (const auto card = HomeUI::Instance->ResearchPage->GetTransformForDiscoveredModule(row.DataIndex())) {
        GenericUIHighlight::AddToElementForLimitedTime(kPointAtModuleSeconds, *card);
    }
}

} // namespace

bool ClientTutorialManager::IsCombatUnlocked() {
    return LocalPlayer().Campaign->UnlockedLevel() >= Tables().Globals.CombatUnlockLevel;
}

void ClientTutorialManager::ShowPlayerNameDialogIfNeeded(const LogicHumanPlayer& player) {
    // NameSet alone is not enough: it can still be false while a chosen name awaits its answer,
    // and the dialog would open again.
    if (player.NameSet || s_nameIsOnItsWay || !IsCombatUnlocked() || ChangeNameAndPortraitDialog::Instance) {
        return;
    }
    const auto editor = engine::Instantiate<ChangeNameAndPortraitDialog>(UIAssets::ForceSetNameDialog);
    GameUI::Instance->CreateDialog(Loc("TID_EDIT_APPEARANCE_DLG"), *editor)->SetNotCancelable();
}

bool ClientTutorialManager::OnCampaignButtonClicked() {
    // Once combat is unlocked, the checks below no longer hold the player back.
    if (IsCombatUnlocked()) {
        return true;
    }
    if (!HasRoomForResearchPoints()) {
        return false;
    }
    const LogicHumanPlayer& player = LocalPlayer();
    if (const LogicModuleData* spare = FindModuleToInstall(player)) {
        SendToResearch(Loc("TID_COMBAT_FAIL_MUST_INSTALL_MOD", Loc(spare->TID)));
        // Scrolls before pointing, so that the highlight goes to a card that has been brought into
        // view.
        HomeUI::Instance->ResearchPage->ScrollToDiscoveredModules();
        PointAtModule(*spare);
        return false;
    }
    if (const LogicModuleData* upgradable = FindModuleToUpgrade(player)) {
        SendToResearch(Loc("TID_COMBAT_FAIL_MUST_UPGRADE_MODULE"));
        PointAtModule(*upgradable);
        return false;
    }
    return true;
}

bool ClientTutorialManager::HasRoomForResearchPoints() {
    if (LocalPlayer().TechManager->CanCollectReward()) {
        SendToResearch(Loc("TID_COMBAT_FAIL_MUST_COLLECT_RP_REWARD"));
        return false;
    }
    return true;
}
