/*
 * Plays back the results of a fusion one stat at a time: the primary one at once, then a new
 * secondary stat if there is one, then the existing ones. ShowChange adds a header and an
 * indicator and makes that indicator the current one, which finishes the one before it.
 * SetUpgradeResults has to come before the first tap, because the tap handler uses the current
 * indicator unchecked.
 */
#include "client/home/turrets/details/TurretUpgradeInfoPage.h"

#include <utility>

#include "client/home/turrets/details/TurretInfoDialog.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/SFXManager.h"
#include "client/ui/UIAssets.h"
#include "client/ui/aids/TapShield.h"
#include "client/ui/widgets/LocalizedLabel.h"
#include "engine/Prelude.h"
#include "engine/audio/Sound.h"

ENGINE_COMPONENT(TurretUpgradeInfoPage, StatPrefab, StatContainer, TurretImage, FusionSound, OnBackgroundClicked);

void TurretUpgradeInfoPage::SetUpgradeResults(TurretRef turret, const LogicMessageTurretUpgradeInfo& msg) {
    StatContainer->DestroyChildren();
    // Its node has just been destroyed with the other children, and ShowChange would otherwise try
    // to stop it.
    m_currentlyAnimatingItem = nullptr;
    m_turret = std::move(turret);
    m_msg = msg;
    m_itemIndex = 0;
    TurretImage->SetPicture(TurretIconPath(*m_turret));
    Sfx().PlaySFX(FusionSound);
    ShowChange("TID_TURRET_UPGRADE_POPUP_PRIMARY_STAT", m_msg.PrimaryStat);
}

void TurretUpgradeInfoPage::ShowChange(const std::string& headerKey,
                                       const TurretStatUpgradeIndicator::StatChange& change) {
    engine::Instantiate<LocalizedLabel>(UIAssets::TurretUpgradeInfoStatHeader, StatContainer)
        ->changeLocalizedString(headerKey);
    const auto indicator = engine::Instantiate<TurretStatUpgradeIndicator>(StatPrefab, StatContainer);
    indicator->SetStatInfo(*m_turret, change);
    SetCurrentlyAnimatingItem(*indicator);
}

void TurretUpgradeInfoPage::SetCurrentlyAnimatingItem(TurretStatUpgradeIndicator& item) {
    if (m_currentlyAnimatingItem) {
        m_currentlyAnimatingItem->StopAnimating();
    }
    m_currentlyAnimatingItem = item;
    item.StartAnimating();
}

void TurretUpgradeInfoPage::OnBackgroundClicked() {
    // Has to be read before StopAnimating, which makes it true. So a tap during the last animation
    // only finishes it, and the next one closes the page.
    const bool readyToClose = m_currentlyAnimatingItem->IsDoneAnimating();
    m_currentlyAnimatingItem->StopAnimating();
    if (!ShowNextChange() && readyToClose && TurretInfoDialog::Instance) {
        TurretInfoDialog::Instance->OnUpgradePageClosed();
        TapShield::Raise();
    }
}

bool TurretUpgradeInfoPage::ShowNextChange() {
    const size_t step = m_itemIndex++;
    if (step == 0 && m_msg.NewSecondaryStat) {
        ShowChange("TID_TURRET_UPGRADE_POPUP_SECONDARY_STAT_NEW", *m_msg.NewSecondaryStat);
        return true;
    }
    // With a new stat and two existing ones, steps 1 and 2 show entries 0 and 1, and step 3 finds
    // nothing. Step 0 has returned above in that case, so the subtraction cannot wrap.
    const size_t existing = m_msg.NewSecondaryStat ? step - 1 : step;
    if (existing >= m_msg.SecondaryStats.size()) {
        return false;
    }
    ShowChange("TID_TURRET_UPGRADE_POPUP_SECONDARY_STAT_EXISTING", m_msg.SecondaryStats[existing]);
    return true;
}
