/*
 * Turns gains of credits, crystals, XP and modules into icons that fly across the home screen.
 * Each flight starts from a point noted beforehand, or from the centre of the safe area when none
 * was noted. Currency icons ask for their target in the header while they fly and report to the
 * header when they land. Module gains are found by comparison, so RememberModuleAmounts has to run
 * before the amounts change and ShowModuleGains after.
 */
#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/header/HomeUIHeader.h"
#include "client/home/modules/ModuleUnlockedOverlay.h"
#include "client/home/rewards/UIAnimatedElement.h"
#include "client/home/rewards/UIAnimatedElementModuleBlueprints.h"
#include "client/home/rewards/UIAnimatedElementXP.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

namespace {

constexpr int32_t kMaxCurrencyIcons = 12;
constexpr float kUnlockedOverlaySeconds = 5;
constexpr double kRemeasureSeconds = 0.1;

engine::Vec2 StartOrScreenCentre(const std::optional<engine::Vec2>& start) {
    return start.value_or(GameUI::Instance->GetSafeArea().Center());
}

} // namespace

// Measures the element at most once in a tenth of a second, however many icons ask in between. The
// cache does not note which element it measured, so one CachedPoint must serve one element only.
engine::Vec2 HomeUI::CachedPoint::Of(const engine::Node& element) {
    const double now = engine::Time::UnscaledNow();
    if (now - m_measuredAt > kRemeasureSeconds) {
        m_measuredAt = now;
        m_point = element.WorldRect().Center();
    }
    return m_point;
}

engine::Vec2 HomeUI::GetXPPosInHeader() {
    return m_xpPos.Of(Header->ProgressToNextLevel.front()->GetNode());
}

engine::Vec2 HomeUI::GetCreditIconPosInHeader() {
    return m_creditIconPos.Of(*Header->CreditsAnimationDestination);
}

engine::Vec2 HomeUI::GetCrystalIconPosInHeader() {
    return m_crystalIconPos.Of(*Header->CrystalAnimationDestination);
}

int HomeUI::OnCurrencyAdded(bool isCrystals, int32_t amount) {
    auto& noted = isCrystals ? CrystalAnimationStartPos : CreditsAnimationStartPos;
    // Taking the noted point also clears it, so a later gain with no point of its own starts from
    // the centre and not from an old place.
    const engine::Vec2 start = StartOrScreenCentre(std::exchange(noted, std::nullopt));
    // One icon per unit up to the limit: a gain of 5 makes five icons, a gain of 100 makes twelve.
    // At 0 the loop is skipped, so the division by count is not reached.
    const int32_t count = std::min(amount, kMaxCurrencyIcons);
    for (int32_t i = 0; i < count; ++i) {
        const auto icon = engine::Instantiate<UIAnimatedElement>(
            isCrystals ? CrystalsAnimationElement : CreditsAnimationElement, GameUI::Instance->TopmostUIRoot);
        icon->InitializeWithScreenPos(start);
        icon->amount = amount / count;
        // The icons are on a layer that outlives this screen.
        icon->GetTargetPosCallback = Bind([this, isCrystals](UIAnimatedElement&) -> std::optional<engine::Vec2> {
            return isCrystals ? GetCrystalIconPosInHeader() : GetCreditIconPosInHeader();
        });
        icon->GoalReachedCallback = Bind([this, isCrystals](UIAnimatedElement& landed) {
            Header->OnCurrencyElementLanded(isCrystals, landed.amount);
        });
    }
    return count;
}

void HomeUI::OnXPChanged() {
    // Without a name set no icon flies, and the header is told at once that the XP has landed.
    if (!LocalPlayer().NameSet) {
        return Header->OnXPAnimatedElementLanded();
    }
    const auto icon =
        engine::Instantiate<UIAnimatedElementXP>(XPAnimationElement, Header->ScreenSpaceAnimationsContainer);
    icon->ssStartPos = icon->ssInitialTargetPosition = StartOrScreenCentre(XPAnimationStartPos);
}

void HomeUI::OnModuleAmountChanged(int32_t moduleID, int32_t diff) {
    engine::Node& container = *Header->ScreenSpaceAnimationsContainer;
    engine::Instantiate<UIAnimatedElementModuleBlueprints>(BlueprintsGainedIndicator, &container)
        ->SetAnimationParams(StartOrScreenCentre(ModuleAnimationStartPos), container, moduleID, diff);
}

void HomeUI::RememberModuleAmounts() {
    const auto& modules = LocalPlayer().TechManager->ModuleInfos();
    m_oldModuleAmounts = {modules.begin(), modules.end()};
}

void HomeUI::ShowModuleGains() {
    for (const auto& [moduleId, now] : LocalPlayer().TechManager->ModuleInfos()) {
        const auto known = m_oldModuleAmounts.find(moduleId);
        // A module that was not remembered counts as having no blueprints and being locked, so it
        // can bring up the overlay but no blueprint icon.
        const auto before = known != m_oldModuleAmounts.end()
                                ? known->second
                                : LogicTechManager::ModuleStatus{.BlueprintsCollected = 0, .UpgradeLevelUnlocked = -1};
        // Going from 3 blueprints to 7 sends off an icon for 4. Going from 0 to 4 sends none.
        if (before.BlueprintsCollected > 0 && now.BlueprintsCollected > before.BlueprintsCollected) {
            OnModuleAmountChanged(moduleId, now.BlueprintsCollected - before.BlueprintsCollected);
        }
        // A level below 0 means locked, so only the step from locked to level 0 or above opens the
        // overlay, not a later upgrade.
        if (before.UpgradeLevelUnlocked < 0 && now.UpgradeLevelUnlocked >= 0) {
            ModuleUnlockedOverlay::CreateForModule(Tables().m_lstModuleData[moduleId], kUnlockedOverlaySeconds);
        }
    }
}
