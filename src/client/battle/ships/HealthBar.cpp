/*
 * Shows a ship's health, shield and level, and decides when the bar is visible. Health comes
 * first: SetNormalizedHealth shows or hides the bar, and SetHealthText writes only while it is
 * shown. An active shield node keeps the bar up even at full health.
 */
#include "client/battle/ships/HealthBar.h"

#include <utility>

#include "client/battle/view/ViewUtils.h"
#include "client/shell/ShellUtils.h"
#include "engine/math/Smoothing.h"
#include "engine/render/world/Label.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/animation/Animator.h"

ENGINE_COMPONENT(HealthBar, HealthbarRoot, HealthIndicator, HealthText, ColorRenderer, HealthPulseAnimator, ShieldRoot,
                 ShieldIndicator, ShieldText, LevelIndicator, LevelText, ShowLevelAtAllTimes, EffectsContainer,
                 AttackBoostIndicator, DisabledIndicator, DecayIndicator, xMin, xMax, scaleMin, scaleMax);

void HealthBar::OnCreated() {
    HideBar();
}

void HealthBar::SetPositionAndSize(engine::Vec3 localPosition, float xSize, float ySize) {
    GetNode().SetLocalPosition(localPosition);
    const engine::Vec2 size = GetNode().Scale() * engine::Vec2(xSize, ySize);
    HealthbarRoot->SetScale(size);
    if (ShieldRoot) {
        ShieldRoot->SetScale(size);
    }
    EffectsContainer->SetLocalPosition(engine::Vec2(0, -2 * ySize));
}

void HealthBar::SetColor(engine::Color color) {
    ColorRenderer->Color = color;
    if (LevelText) {
        LevelText->Color = color;
    }
}

void HealthBar::SetUnitLevel(int32_t level) {
    if (!LevelText) {
        return;
    }
    // Level 1 gets no badge. A higher level only writes its number here; SetNormalizedHealth
    // decides whether the badge is seen.
    m_allowShowingLevelIndicator = level > 1;
    if (m_allowShowingLevelIndicator) {
        LevelText->Text = std::to_string(level);
    } else {
        SetShown(LevelIndicator, false);
    }
}

void HealthBar::SetNormalizedHealth(float t) {
    // The value is stored even while the bar is hidden, so a drop from 1 to 0.9 can pulse. The
    // very first value does not, since nothing came before it.
    const float previous = std::exchange(m_lastDisplayedHealth, t);
    const bool hasShield = ShieldRoot && ShieldRoot->IsActive();
    const bool isShown = t < 1 || m_selected || hasShield;
    SetShown(LevelIndicator, m_allowShowingLevelIndicator && (isShown || ShowLevelAtAllTimes));
    if (!isShown) {
        HideBar();
        return;
    }
    HealthbarRoot->SetActive(true);
    if (HealthPulseAnimator && previous != kNothingShown && previous != t) {
        HealthPulseAnimator->Restart();
    }
    SetFill(*HealthIndicator, t);
}

void HealthBar::HideBar() {
    HealthbarRoot->SetActive(false);
    // Forgetting the number lets SetHealthText write the same hit points again when the bar
    // returns, as the text is cleared below.
    m_displayedHealthText = kNothingShown;
    if (HealthText) {
        HealthText->Text.clear();
    }
}

void HealthBar::SetHealthText(int32_t hitPoints) {
    if (HealthText && HealthbarRoot->IsActive() && hitPoints != m_displayedHealthText) {
        m_displayedHealthText = hitPoints;
        HealthText->Text = ShellUtils::FormatPriceForDisplay(hitPoints);
    }
}

void HealthBar::SetNormalizedShield(float t) {
    ShieldRoot->SetActive(true);
    // Health may be full and its bar hidden, so the shield brings the bar back.
    HealthbarRoot->SetActive(true);
    SetFill(*ShieldIndicator, t);
}

void HealthBar::SetShieldText(int32_t value) {
    if (ShieldText && ShieldRoot->IsActive() && value != m_displayedShieldText) {
        m_displayedShieldText = value;
        ShieldText->Text = ShellUtils::FormatPriceForDisplay(value);
        ShieldText->SetActive(true);
    }
}

void HealthBar::SetFill(engine::Node& fill, float t) const {
    // With the default limits, t = 0.5 gives x = -0.25 and a scale of 0.5, so a fill one unit wide
    // and centred on its node keeps its left end at -0.5.
    fill.SetX(engine::Lerp(xMin, xMax, t));
    fill.SetScale({engine::Lerp(scaleMin, scaleMax, t), fill.Scale().y});
}
