/*
 * Shows a stored or an installed turret in full: its damage, its stats, and the fusion that raises
 * its level. ShowTurretInfo sets the indices that name the turret, and GetTurret looks it up again
 * at each call, so the dialog holds no copy that could grow old. InitializeContent sets Instance
 * before it creates the fusion slots, because a FusionSlot reaches the dialog through it.
 * RefreshDisplay can run repeatedly, since AddStats first drops the rows of the previous run.
 */
#include "client/home/turrets/details/TurretInfoDialog.h"

#include <algorithm>
#include <utility>

#include "Logic/player/inventory/LogicOwnedTurretInfo.h"
#include "client/home/combat/StatItem.h"
#include "client/home/turrets/TurretQualityIndicator.h"
#include "client/home/turrets/details/ChangeTurretNameDialog.h"
#include "client/home/turrets/details/TurretStats.h"
#include "client/home/turrets/details/TurretUpgradeInfoPage.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(TurretInfoDialog, TurretName, Icon, QualityIndicator, TypeText, QualityText, FusionLevelText,
                 TurretTypePopupRoot, QualityPopupRoot, FusionLevelPopupRoot, DPSText, VsStealthedDPSArea,
                 VsUnstealthedDPSArea, DPSText_VsStealthed, DPSText_VsUnStealthed, TurretDamageVisualIndicator,
                 PrimaryStatContainer, SecondaryStatContainer, OtherStatContainer, PrimaryItemPrefab,
                 SecondaryItemprefab, RegularItemPrefab, FusionSlotPrefab, FusionSlotContainer, UpgradeButton,
                 UpgradeButtonText, UpgradePrice, UpgradePriceArea, FusionHint, UpgradePage, ShowFusionLevelText,
                 ShowQualityText, ShowFireTypeText, OnRenameTurretClicked, OnFusionClicked);

// With turretIdxInInventory at -1 the turret is found by ship and slot. With any other value the
// lookup ignores those two.
void GameUI::ShowTurretInfo(int turretIdxInInventory, int shipDataIdx, int shipSlotIdx) {
    const auto dialog = engine::Instantiate<TurretInfoDialog>(UIAssets::TurretInfoContent);
    dialog->TurretInvIdx = turretIdxInInventory;
    dialog->ShipDataIdx = shipDataIdx;
    dialog->TurretSlotIdx = shipSlotIdx;
    CreateDialog(Loc("TID_TURRET_DLG_TITLE"), *dialog);
}

void TurretInfoDialog::InitializeContent() {
    Instance = this;
    CreateFusionSlots();
    RefreshDisplay();
}

TurretRef TurretInfoDialog::GetTurret() const {
    return FindTurret(TurretInvIdx, ShipDataIdx, TurretSlotIdx);
}

void TurretInfoDialog::RefreshDisplay() {
    const TurretRef turret = GetTurret();
    // The turret may be gone after an update, and then the dialog keeps what it last showed.
    if (!turret) {
        return;
    }
    TurretName->SetText(turret->GetDisplayName());
    Icon->SetPicture(TurretIconPath(*turret));
    const std::string typeKey = FireTypeKey(*turret);
    TypeText->SetText(typeKey.empty() ? "" : Loc(typeKey));
    // Quality counts from 0 but is written from 1, so quality 0 reads "1". The pips take the raw
    // value.
    QualityText->SetText(std::to_string(turret->Quality + 1));
    QualityIndicator->SetQuality(turret->Quality);
    FusionLevelText->SetText(FusionLevelDisplay(*turret));
    ShowDPS(*turret);
    ShowUpgradeButton(*turret);
    AddStats(*turret);
}

void TurretInfoDialog::ShowDPS(const LogicOwnedTurretInfo& turret) {
    int32_t average = 0;
    int32_t vsUnstealthed = 0;
    int32_t vsStealthed = 0;
    // Fills the three figures through reference parameters.
    ShellUtils::GetAverageTurretDPS(turret.m_stats, average, vsUnstealthed, vsStealthed);
    DPSText->SetText(ShellUtils::FormatPriceForDisplay(average));
    DPSText_VsStealthed->SetText(ShellUtils::FormatPriceForDisplay(vsStealthed));
    DPSText_VsUnStealthed->SetText(ShellUtils::FormatPriceForDisplay(vsUnstealthed));

    // A figure of zero against unstealthed targets means that there is no split to show, and the
    // average stands alone. Otherwise the two separate figures take its place. The texts are
    // filled in both cases, and only their visibility changes.
    const bool dependsOnStealth = vsUnstealthed != 0;
    DPSText->SetActive(!dependsOnStealth);
    VsStealthedDPSArea->SetActive(dependsOnStealth);
    VsUnstealthedDPSArea->SetActive(dependsOnStealth);
    GameUI::CreateTurretDamageIndicator(turret.m_stats, *TurretDamageVisualIndicator);
}

void TurretInfoDialog::ShowUpgradeButton(const LogicOwnedTurretInfo& turret) {
    const bool isAtTop = IsFullyFused(turret);
    // The button stays visible at the top level, where it says so, and only the price and the hint
    // disappear.
    UpgradeButton->SetActive(true);
    UpgradePriceArea->SetActive(!isAtTop);
    FusionHint->SetActive(!isAtTop);
    if (isAtTop) {
        UpgradeButtonText->SetKey("TID_TURRET_MAX_LEVEL");
    } else {
        UpgradePrice->SetText(ShellUtils::FormatPriceForDisplay(turret.NextFusionUpgradePrice));
    }
}

void TurretInfoDialog::AddStats(const LogicOwnedTurretInfo& turret) {
    // The exchange hands the old rows to the loop and leaves the member empty, so that it then
    // collects only the new ones.
    for (const auto& row : std::exchange(instantiated_stats, {})) {
        row->SetActive(false);
        row->Destroy();
    }
    // A turret may have no secondary stats, so their container starts hidden and addRow shows it
    // again with the first row.
    SecondaryStatContainer->SetActive(false);

    const bool firesProjectiles = turret.m_stats.FireType == LogicTurretValues::TurretFireType::Projectile;
    for (int32_t stat = 0; stat < TurretStats::STAT_MAX; ++stat) {
        // Comes before the choice of container, so a turret that fires projectiles gets no row for
        // this stat even if it is its primary or a secondary one.
        if (stat == TurretStats::ProjectileSpeed && firesProjectiles) {
            continue;
        }
        bool noValue = false;
        const std::string value = TurretStats::GetStatDisplayValue(stat, turret.m_stats, noValue);
        // Captures by reference, which is fine because it is called only within this pass of the
        // loop. Each row is remembered so that the next refresh can remove it.
        const auto addRow = [&](const engine::Template& prefab, engine::Node& container) {
            const auto row = engine::Instantiate<StatItem>(prefab, &container);
            row->SetItemInfo(TurretStats::GetStatName(turret, stat), value, false);
            instantiated_stats.emplace_back(row->GetNode());
            container.SetActive(true);
        };
        // The first match wins, so a stat that is both primary and secondary gets one row, as
        // primary. These two kinds are shown even when noValue is set; it only keeps out the
        // remaining stats.
        if (stat == turret.PrimaryStat) {
            addRow(PrimaryItemPrefab, *PrimaryStatContainer);
        } else if (std::ranges::count(turret.SecondaryStats, stat) > 0) {
            addRow(SecondaryItemprefab, *SecondaryStatContainer);
        } else if (!noValue) {
            addRow(RegularItemPrefab, *OtherStatContainer);
        }
    }
}

// This and the next two handlers share the one m_popup and differ in the text and in the root it
// is attached to.
void TurretInfoDialog::ShowFusionLevelText() {
    m_popup.Toggle(Loc("TID_TURRET_UPGRADE_LEVEL_DESCR"), *FusionLevelPopupRoot);
}

void TurretInfoDialog::ShowQualityText() {
    m_popup.Toggle(Loc("TID_TURRET_QUALITY_DESCR"), *QualityPopupRoot);
}

void TurretInfoDialog::ShowFireTypeText() {
    const TurretRef turret = GetTurret();
    // A missing turret and an unknown fire type both end in an empty key, and then the popup is
    // left as it is.
    if (const std::string typeKey = turret ? FireTypeKey(*turret) : ""; !typeKey.empty()) {
        m_popup.Toggle(Loc(typeKey + "_DESCR"), *TurretTypePopupRoot);
    }
}

void TurretInfoDialog::OnRenameTurretClicked() {
    m_renameDialog = engine::Instantiate<ChangeTurretNameDialog>(UIAssets::ChangeTurretNameDialog);
    // The indices are passed on unchanged, -1 included, so that FindTurret comes to the same
    // turret in the rename dialog.
    m_renameDialog->TurretIndexOnPlayerInventory = TurretInvIdx;
    m_renameDialog->ShipDataIdx = ShipDataIdx;
    m_renameDialog->TurretIndexOnPlayerShip = TurretSlotIdx;
    GameUI::Instance->CreateDialog(Loc("TID_DIALOG_RENAME_TURRET"), *m_renameDialog);
}
