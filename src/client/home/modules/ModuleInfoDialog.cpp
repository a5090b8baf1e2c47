/*
 * Opens the dialog on a module and fills it with card, type, rarity, blueprint progress and
 * statistics, all looked up through ModuleIndex. The statistics come back line by line through
 * AddStat, while the inherited preview loop plays the module's scene by way of BuildPreview,
 * HasPreviewEnded and SetBrightness. Pressing the upgrade button checks the player's state again,
 * asks for the credits and hands over SendUpgrade as the callback. Levels count from 0 here and
 * are shown from 1; a negative one means locked.
 */
#include "client/home/modules/ModuleInfoDialog.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/EquipmentMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/StatItem.h"
#include "client/home/research/BlueprintsBar.h"
#include "client/home/research/ModuleBlueprintsItem.h"
#include "client/home/research/PageResearch.h"
#include "client/shell/Main.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/SFXManager.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/popups/PopupBase.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ModuleInfoDialog, Description, NumBlueprints, UpgradeButton, UpgradeButtonText, UpgradePrice,
                 UpgradePriceArea, TypeText, RarityText, Item, StatItemPrefab, StatItemContainer, RarityPopupRoot,
                 TypePopupRoot, BlueprintsPopupRoot, ShowRarityPopup, ShowTypePopup, ShowBlueprintsPopup,
                 OnUpgradePressed);

namespace {

constexpr engine::Color kUnavailablePriceColor{0.5f, 0.5f, 0.5f, 1};

} // namespace

void GameUI::ShowModuleInfo(int moduleIdx, PopupBase* popupToKeepOpenOnWindowClose) {
    const std::string title = Loc(Tables().m_lstModuleData[moduleIdx].TID);
    const auto dialog = engine::Instantiate<ModuleInfoDialog>(UIAssets::ModuleInfoContent);
    // Set before the dialog is created around the content, because the title aside, everything
    // shown is found through this index.
    dialog->ModuleIndex = moduleIdx;
    CreateDialog(title, *dialog)->PopupToKeepOpenOnWindowClose = popupToKeepOpenOnWindowClose;
}

const LogicModuleData& ModuleInfoDialog::Module() const {
    return Tables().m_lstModuleData[ModuleIndex];
}

void ModuleInfoDialog::InitializeContent() {
    const LogicModuleData& md = Module();
    ShowCard();
    Description->SetKey(md.TID_DESCR);
    ShowType();
    RarityText->SetKey("TID_MODULE_RARITY_" + std::to_string(md.Rarity));
    ShowProgress();

    // StartPreview calls BuildPreview at once, which reads m_sceneData, so the scene has to be
    // found first.
    m_sceneData = Tables().GetSceneByName(md.Scene);
    StartPreview();
}

// Reuses the research card as a mere picture: its blueprint bar is hidden, as the dialog has its
// own count, and its button does not react.
void ModuleInfoDialog::ShowCard() {
    Item->Initialize(Module(), LocalPlayer());
    Item->BPBar->SetActive(false);
    Item->Get<engine::Button>()->Interactable = false;
}

void ModuleInfoDialog::ShowType() {
    const LogicModuleData& md = Module();
    // With neither part there is no type to name. Returning here leaves m_typeTID empty, which
    // makes ShowTypePopup do nothing.
    if (!md.FighterToSpawn && !md.EffectArea) {
        engine::LogError("Unkown module type");
        return;
    }
    // A fighter decides the type even if the module has an effect area too. The popup's text has
    // the same key with a suffix, such as TID_MODULE_TYPE_AOE_DESCR.
    const std::string key = !md.FighterToSpawn       ? "TID_MODULE_TYPE_AOE"
                            : md.LaunchesStructure() ? "TID_MODULE_TYPE_STRUCTURE"
                                                     : "TID_MODULE_TYPE_FIGHTER";
    TypeText->SetKey(key);
    m_typeTID = key + "_DESCR";
}

void ModuleInfoDialog::ShowProgress() {
    const LogicModuleData& md = Module();
    const LogicTechManager& tech = *LocalPlayer().TechManager;
    const int32_t blueprints = tech.GetBlueprintsForModule(ModuleIndex);
    const int32_t level = tech.GetModuleUnlockLevel(ModuleIndex);
    const auto nextLevel = static_cast<size_t>(level + 1);
    // UnlockBlueprints is indexed by the level to be reached. With {1, 10, 30} and level 0, the
    // next level is 1 and needs 10, so 4 blueprints read "4 / 10". A locked module at level -1
    // looks at entry 0. Past the end of the table nothing is required.
    const int32_t required = nextLevel < md.UnlockBlueprints.size() ? md.UnlockBlueprints[nextLevel] : 0;
    const bool atMax = level + 1 == md.NumLevels();
    const bool showUpgrade = !atMax && blueprints >= required;

    NumBlueprints->SetText(atMax ? std::to_string(blueprints) : fmt::format("{} / {}", blueprints, required));
    UpgradeButton->SetActive(level >= 0);
    // A locked module has no level to index the tables with, so this must return before the price
    // and the statistics are read.
    if (level < 0) {
        Frame->SetSubtitle(Loc("TID_MODULE_LOCKED"));
        return;
    }
    Frame->SetSubtitle(Loc("TID_LEVEL_INDICATOR", level + 1));
    ShowUpgradeButton(level, showUpgrade);
    AddStats(md, level, showUpgrade, std::bind_front(&ModuleInfoDialog::AddStat, this));
}

// The button turns grey but stays active when the upgrade is out of reach, and OnUpgradePressed
// has a message for each such case.
void ModuleInfoDialog::ShowUpgradeButton(int32_t level, bool canUpgrade) {
    const bool atMax = level + 1 == Module().NumLevels();
    GameUI::SetGrayscaleUI(*UpgradeButton, !canUpgrade);
    UpgradeButtonText->SetKey(atMax ? "TID_MAX_LEVEL" : "TID_DO_UPGRADE");
    UpgradePriceArea->SetActive(!atMax);
    // At the highest level there is no next entry in CreditsCost, and at() would throw.
    if (!atMax) {
        const int32_t price = Module().CreditsCost.at(static_cast<size_t>(level + 1));
        UpgradePrice->SetText(ShellUtils::FormatPriceForDisplay(price));
        UpgradePrice->Color = canUpgrade ? Main::Instance->YellowPreset_Light : kUnavailablePriceColor;
    }
}

// Every second line, starting with the second, is flagged to SetItemInfo through the running
// index.
void ModuleInfoDialog::AddStat(const std::string& name, const std::string& value) {
    engine::Instantiate<StatItem>(StatItemPrefab, StatItemContainer)->SetItemInfo(name, value, m_itemIndex % 2 == 1);
    ++m_itemIndex;
}

void ModuleInfoDialog::ShowPopup(const std::string& descrTID, engine::Node& attachRoot) {
    m_popup.Toggle(Loc(descrTID), attachRoot);
}

void ModuleInfoDialog::ShowRarityPopup() {
    const bool isRare = Module().Rarity != 0;
    ShowPopup(isRare ? "TID_MODULE_RARE_RARITY_DESCR" : "TID_MODULE_COMMON_RARITY_DESCR", *RarityPopupRoot);
}

void ModuleInfoDialog::ShowTypePopup() {
    if (!m_typeTID.empty()) {
        ShowPopup(m_typeTID, *TypePopupRoot);
    }
}

void ModuleInfoDialog::ShowBlueprintsPopup() {
    ShowPopup("TID_MODULE_BLUEPRINTS_DESCR", *BlueprintsPopupRoot);
}

// Decides from the player's current data and not from what ShowProgress displayed. A module the
// player has no entry for, or a hidden one, is ignored without a message.
void ModuleInfoDialog::OnUpgradePressed() {
    const LogicModuleData& md = Module();
    const auto& modules = LocalPlayer().TechManager->ModuleInfos();
    const auto entry = modules.find(ModuleIndex);
    if (entry == modules.end() || md.Hide) {
        return;
    }

    const int32_t nextLevel = entry->second.UpgradeLevelUnlocked + 1;
    // Has to come before the table lookups below, which would throw for a level past the last.
    if (nextLevel >= md.NumLevels()) {
        GameUI::Instance->AddHUDMessage(Loc("TID_MODULE_CANT_UPGRADE_MAX"), true);
        return;
    }
    const int32_t required = md.UnlockBlueprints.at(static_cast<size_t>(nextLevel));
    if (entry->second.BlueprintsCollected < required) {
        GameUI::Instance->AddHUDMessage(Loc("TID_MODULE_CANT_UPGRADE_BP", ShellUtils::FormatPriceForDisplay(required)),
                                        true);
        return;
    }
    // Price and blueprints use the index of the next level, the text its number: from unlocked
    // level 2, entry 3 is paid for and "4" is shown.
    GameUI::Instance->ConfirmCreditsSpend(md.CreditsCost.at(static_cast<size_t>(nextLevel)),
                                          Bind(&ModuleInfoDialog::SendUpgrade),
                                          Loc("TID_CONFIRM_MODULE_UPGRADE", Loc(md.TID), nextLevel + 1));
}

void ModuleInfoDialog::SendUpgrade() {
    SendToServer(LogicMessageUpgradeModule(ModuleIndex));
    // Without a home screen, or without a card for this module on its research page, only the
    // animation is left out.
    if (const auto card = HomeUI::Instance ? HomeUI::Instance->ResearchPage->FindModuleItem(ModuleIndex) : nullptr) {
        card->PlayLevelUpAnimation();
    }
    Frame->OnCancelled();
}

// Runs for the first play and again for each replay, as StartPreview calls it both times.
void ModuleInfoDialog::BuildPreview() {
    ShellUtils::RecreateClientScene(m_sceneData, m_level, m_renderer, *SceneRT);
}

// An EndTick of 0 or less means a scene that never ends. With 300, tick 301 is the first that
// counts as ended.
bool ModuleInfoDialog::HasPreviewEnded(int32_t tick) const {
    return m_sceneData->EndTick > 0 && tick > m_sceneData->EndTick;
}

void ModuleInfoDialog::SetBrightness(float brightness) {
    PreviewDialog::SetBrightness(brightness);
    Sfx().Global3DVolume = brightness;
}

void ModuleInfoDialog::OnFrameDestroyed() {
    PreviewDialog::OnFrameDestroyed();
    // The volume is shared by the whole game, so a dialog closed in mid-fade would leave it low.
    // The base class stops the fades first; otherwise one could lower it again.
    Sfx().Global3DVolume = 1;
}

void ModuleInfoDialog::OnDestroyed() {
    PreviewDialog::OnDestroyed();
    m_popup.Close();
}
