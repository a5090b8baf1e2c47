/*
 * Fills the dialog for the ship at ShipDataIdx and handles its buttons. InitializeContent looks up
 * the player's entry for the ship, which is null if it is not owned, and from that shows either
 * progress and price or how to unlock it. ShowProgress must come before the stats, as it stores
 * the level that they are worked out for. Choosing the ship, or confirming its upgrade, sends a
 * message to the server and closes the dialog without waiting for an answer.
 */
#include "client/home/ships/BattleshipInfoDialog.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/EquipmentMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/combat/ShipCommanderPortrait.h"
#include "client/home/combat/StatItem.h"
#include "client/home/combat/pickers/PickBattleshipDialog.h"
#include "client/home/ships/ShipRankIndicator.h"
#include "client/home/ships/ShipStatLines.h"
#include "client/home/ships/ShipXPIndicator.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/models/SimpleRTRenderer.h"
#include "client/ui/popups/CategoryHeader.h"
#include "client/ui/popups/GenericInfoPopup.h"
#include "client/ui/popups/GenericUIHighlight.h"
#include "engine/Prelude.h"
#include "engine/render/Camera.h"

ENGINE_COMPONENT(BattleshipInfoDialog, Description, Commander, StatItemPrefab, StatItemContainer, SpecialAbilityHeader,
                 PassiveAbilityName, PassiveAbilityDescription, PassiveAbilityPopupParent, PassiveAbilityBackground,
                 ShipRankArea, ShipRank, ShipXP, SelectArea, UpgradeArea, UpgradeButton, UpgradePriceText,
                 UnlockInfoArea, UnlockInfoText, OnUpgradePressed, OnSelectButtonPressed, OnPassiveAbilityClicked);

namespace {

constexpr int32_t kLastPreviewTick = 1000;
/// Half the height that the preview shows, in units of the world.
constexpr float kPreviewZoom = 3.6f;
constexpr int32_t kRareShip = 1;
constexpr int kAbilityPopupOrder = 999;
constexpr float kXPHighlightSeconds = 2;

// Levels count from 0, so with 5 levels a ship at level 4 is at the top.
bool IsAtTopLevel(const LogicBattleshipData& ship, const LogicOwnedShipInfo& entry) {
    return entry.ShipUpgradeLevel + 1 >= ship.NumLevels();
}

// UnlockXP is indexed by the level to reach: a ship at level 0 needs UnlockXP[1]. The top level is
// ruled out first, because it has no next level to look up.
bool IsReadyToUpgrade(const LogicBattleshipData& ship, const LogicOwnedShipInfo& entry) {
    return !IsAtTopLevel(ship, entry) &&
           entry.ShipXP >= ship.UnlockXP.at(static_cast<size_t>(entry.ShipUpgradeLevel + 1));
}

} // namespace

void GameUI::ShowBattleshipInfo(int shipDataIdx) {
    const std::string title = Loc(Tables().GetShipByIndex(shipDataIdx).TID);
    const auto dialog = engine::Instantiate<BattleshipInfoDialog>(UIAssets::BSInfoContent);
    // Must be set before InitializeContent runs, which finds the ship by it.
    dialog->ShipDataIdx = shipDataIdx;
    CreateDialog(title, *dialog);
}

const LogicBattleshipData& BattleshipInfoDialog::Ship() const {
    return Tables().GetShipByIndex(ShipDataIdx);
}

const LogicOwnedShipInfo* BattleshipInfoDialog::OwnedShip() const {
    return LocalPlayer().ShipManager->GetOwnedShip(ShipDataIdx);
}

void BattleshipInfoDialog::InitializeContent() {
    Description->SetKey(Ship().TID_DESCR);
    Commander->SetPortrait(Ship());
    StartPreview();

    const LogicOwnedShipInfo* entry = OwnedShip();
    const bool isOwned = entry != nullptr;
    ShipRankArea->SetActive(isOwned);
    UpgradeArea->SetActive(isOwned);
    UpgradeButton->SetActive(isOwned);
    SelectArea->SetActive(isOwned && LocalPlayer().ShipManager->CurrentlySelectedShipDataIdx != ShipDataIdx);
    UnlockInfoArea->SetActive(!isOwned);
    if (isOwned) {
        ShowProgress(*entry);
    } else {
        ShowHowToUnlock();
    }

    // The ownership test comes first because entry is null without it.
    const bool showUpgrade = isOwned && IsReadyToUpgrade(Ship(), *entry);
    ShowAbility(showUpgrade);
    ShipStatLines(m_shipUpgradeLevel, showUpgrade, std::bind_front(&BattleshipInfoDialog::AddStat, this))
        .AddStats(Ship());
}

void BattleshipInfoDialog::ShowProgress(const LogicOwnedShipInfo& entry) {
    ShipRank->SetShip(entry);
    ShipXP->SetShip(entry);
    m_shipUpgradeLevel = entry.ShipUpgradeLevel;
    Frame->SetSubtitle(Loc("TID_LEVEL_INDICATOR", m_shipUpgradeLevel + 1));

    // At the top there is no next price, so the last one is shown: level 4 of 5 gives min(5, 4) =
    // 4. OnUpgradePressed only shows a message there.
    const int32_t pricedLevel = std::min(m_shipUpgradeLevel + 1, Ship().NumLevels() - 1);
    m_upgradePrice = Ship().UnlockPrices.at(static_cast<size_t>(pricedLevel));
    UpgradePriceText->SetText(ShellUtils::FormatPriceForDisplay(m_upgradePrice));
    GameUI::SetGrayscaleUI(*UpgradeButton, !IsReadyToUpgrade(Ship(), entry));
}

void BattleshipInfoDialog::ShowHowToUnlock() {
    UnlockInfoText->SetKey(Ship().Rarity == kRareShip ? "TID_BATTLESHIP_RARE_LOCKED" : "TID_BATTLESHIP_COMMON_LOCKED");
}

void BattleshipInfoDialog::ShowAbility(bool showUpgrade) {
    const LogicPassiveAbilityData* ability = Ship().PassiveAbility;
    if (!ability) {
        return;
    }
    PassiveAbilityName->SetKey(ability->TID);
    PassiveAbilityDescription->SetKey(ability->TID_DESCR);
    SpecialAbilityHeader->SetHintTID(ability->TID_DESCR);

    // With the name at place 5 the lines go to 7, 8 and on, which keeps them in the order in which
    // they were added.
    const int firstPlace = PassiveAbilityName->GetNode().SiblingIndex() + 2;
    size_t count = 0;
    const auto insertLine = [&](const std::string& name, const std::string& value) {
        AddStat(name, value).GetNode().SetSiblingIndex(firstPlace + static_cast<int>(count++));
    };
    ShipStatLines(m_shipUpgradeLevel, showUpgrade, insertLine).AddPassiveAbilityStats(*ability);
    // Without lines the height stays as it is. More than 8 use the last entry, so 10 lines also
    // give 870.
    if (count > 0) {
        PassiveAbilityBackground->SetHeight(heightPerNumElements[std::min(count, heightPerNumElements.size() - 1)]);
    }
}

StatItem& BattleshipInfoDialog::AddStat(const std::string& name, const std::string& value) {
    StatItem& line = *engine::Instantiate<StatItem>(StatItemPrefab, StatItemContainer);
    // The flag alternates from line to line, beginning with false.
    line.SetItemInfo(name, value, m_itemIndex++ % 2 == 1);
    return line;
}

void BattleshipInfoDialog::BuildPreview() {
    ShellUtils::ReCreateBattleshipScene(Ship(), m_level, m_renderer, *SceneRT);
    // Set after the scene is rebuilt, since the camera belongs to the renderer that the call above
    // is given.
    m_renderer->RenderCamera->OrthographicSize = kPreviewZoom;
}

bool BattleshipInfoDialog::HasPreviewEnded(int32_t tick) const {
    // Tick 1000 still plays; 1001 ends the preview.
    return tick > kLastPreviewTick;
}

void BattleshipInfoDialog::OnUpgradePressed() {
    // Looked up anew at each press, so the branches go by the ship's present level and experience.
    const LogicOwnedShipInfo* entry = OwnedShip();
    if (!entry) {
        return;
    }
    if (IsAtTopLevel(Ship(), *entry)) {
        GameUI::Instance->AddHUDMessage(Loc("TID_CANT_UPGRADE_BS_MAX"), true);
    } else if (IsReadyToUpgrade(Ship(), *entry)) {
        // SendUpgrade is handed over to run on confirmation. The text names the next level counted
        // from 1, so level 0 gives 2.
        GameUI::Instance->ConfirmCreditsSpend(m_upgradePrice, Bind(&BattleshipInfoDialog::SendUpgrade),
                                              Loc("TID_CONFIRM_BS_UPGRADE", Loc(Ship().TID), m_shipUpgradeLevel + 2));
    } else {
        GenericUIHighlight::AddToElementForLimitedTime(kXPHighlightSeconds, ShipXP->GetNode());
        GameUI::Instance->AddHUDMessage(Loc("TID_CANT_UPGRADE_NOT_ENOUGH_XP"), true);
    }
}

void BattleshipInfoDialog::SendUpgrade() {
    LogicMessageUpgradeBattleship request;
    request.ShipDataIdx = ShipDataIdx;
    SendToServer(request);
    Frame->OnCancelled();
}

void BattleshipInfoDialog::OnSelectButtonPressed() {
    LogicMessagePickBattleship request;
    request.ShipDataIdx = ShipDataIdx;
    SendToServer(request);
    // The combat page is told at once and does not wait for the server's answer.
    HomeUI::Instance->CombatPage->OnNewBattleshipSelected(ShipDataIdx);
    Frame->OnCancelled();
    // The choice is made, so the picker closes too if it is open.
    CancelIfOpen(PickBattleshipDialog::Instance);
}

void BattleshipInfoDialog::OnPassiveAbilityClicked() {
    // A popup that is already closing counts as gone, so a click then opens a new one.
    if (m_popup && !m_popup->IsClosing()) {
        m_popup->ClosePopup();
    } else if (const LogicPassiveAbilityData* ability = Ship().PassiveAbility) {
        m_popup = GameUI::Instance->AddGenericInfoPopup(Loc(ability->TID_DESCR), PassiveAbilityPopupParent);
        GameUI::SetUIRenderLayer(m_popup->GetNode(), kAbilityPopupOrder);
    }
}
