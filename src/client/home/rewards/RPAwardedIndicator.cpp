/*
 * Shows an award counting up, then splits it among icons that fly to the research bar. The award
 * is held back on the bar from the start, and each hold must be matched by one release of the same
 * size, or the bar would count to a wrong amount. Until the icons exist the indicator owns the
 * hold; after that each icon owns its share and takes it along if another bar becomes the current
 * one.
 */
#include "client/home/rewards/RPAwardedIndicator.h"

#include <algorithm>

#include "client/home/rewards/RPBar.h"
#include "client/home/rewards/UIAnimatedElement.h"
#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(RPAwardedIndicator, RPAwardedElement, Amount, AnimationStart, Fader);

namespace {

constexpr float kAwardFadeInSpeed = 3;
constexpr float kAwardFadeOutSeconds = 0.3f;

/// Has the current bar, if there is one, hold back the icon's points in place of the bar that has done so until now.
void FollowCurrentBar(UIAnimatedElement& icon, float points) {
    if (!RPBar::Instance || RPBar::Instance == icon.TargetRPBar) {
        return;
    }
    // The old bar gets its release before TargetRPBar is overwritten, so that the points are held
    // by one bar at a time.
    if (icon.TargetRPBar) {
        icon.TargetRPBar->ApplyPartialIncomingAmount(points);
    }
    icon.TargetRPBar = RPBar::Instance;
    icon.TargetRPBar->HoldOffForIncomingRP(points);
}

void CarryPoints(UIAnimatedElement& carrier, float points) {
    carrier.UpdateCallback = [points](UIAnimatedElement& icon) { FollowCurrentBar(icon, points); };
    carrier.GetTargetPosCallback = [](UIAnimatedElement&) -> std::optional<engine::Vec2> {
        // With no target the icon stays in place and is destroyed when its flight time is up,
        // without reaching its goal.
        if (!RPBar::Instance) {
            return std::nullopt;
        }
        return RPBar::Instance->RPIcon->WorldRect().Center();
    };
    carrier.GoalReachedCallback = [points](UIAnimatedElement& icon) {
        icon.TargetRPBar->ApplyPartialIncomingAmount(points);
    };
}

} // namespace

void RPAwardedIndicator::OnStarted() {
    Fader->Alpha = 0;
    ShowAmount();
    HoldBack();
    if (m_targetBar) {
        m_targetBar->SetActive(true);
    }
}

void RPAwardedIndicator::Update() {
    Fade();
    // Counts at the same pace for any award, so 50 points take half a second. The icons are
    // released in a later frame than the one that reaches the total.
    if (const auto total = static_cast<float>(RPToAward); m_amountDisplayed < total) {
        m_amountDisplayed = std::min(m_amountDisplayed + DisplayAnimateSpeed * engine::Time::UnscaledDelta(), total);
        ShowAmount();
    } else if (!m_createdAnimatedElements) {
        m_createdAnimatedElements = true;
        ReleaseIcons();
    }
}

void RPAwardedIndicator::Fade() {
    const float deltaTime = engine::Time::UnscaledDelta();
    m_fadeinT = std::min(m_fadeinT + kAwardFadeInSpeed * deltaTime, 1.0f);
    Lifetime -= deltaTime;
    // Near the end the remaining lifetime alone sets the alpha, even if the fade-in is not done:
    // 0.15 seconds left give 0.5.
    Fader->Alpha = Lifetime < kAwardFadeOutSeconds ? engine::Clamp01(Lifetime / kAwardFadeOutSeconds) : m_fadeinT;
    if (Lifetime < 0) {
        DestroyNode();
    }
}

void RPAwardedIndicator::ShowAmount() {
    Amount->SetText("+ " + std::to_string(static_cast<int64_t>(m_amountDisplayed)));
}

void RPAwardedIndicator::HoldBack() {
    m_targetBar = RPBar::Instance;
    if (m_targetBar) {
        m_targetBar->HoldOffForIncomingRP(static_cast<float>(RPToAward));
    }
}

void RPAwardedIndicator::GiveBack() {
    if (m_targetBar) {
        m_targetBar->ApplyPartialIncomingAmount(static_cast<float>(RPToAward));
        m_targetBar = nullptr;
    }
}

void RPAwardedIndicator::ReleaseIcons() {
    // No bar was found at the start, or it is gone; one that exists by now takes on the hold.
    if (!m_targetBar) {
        HoldBack();
    }
    // Rounds down, and the whole award is then shared evenly: 23 points make 4 icons of 5.75 each,
    // while 3 points make none and are handed over directly.
    const int32_t count = RPToAward / RPPerIcon;
    if (!m_targetBar || count <= 0) {
        GiveBack();
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        const auto icon = engine::Instantiate<UIAnimatedElement>(RPAwardedElement, GameUI::Instance->TopmostUIRoot);
        icon->TargetRPBar = m_targetBar;
        icon->Initialize(AnimationStart);
        CarryPoints(*icon, static_cast<float>(RPToAward) / static_cast<float>(count));
    }
    // The icons own the hold now. Were this kept, OnDestroyed would release the same points a
    // second time.
    m_targetBar = nullptr;
}
