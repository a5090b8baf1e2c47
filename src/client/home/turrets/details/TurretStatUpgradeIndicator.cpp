/*
 * Plays back one raised stat in two phases, driven by Update once StartAnimating has been called.
 * While m_fillSpeed is positive the bar spins; ShowRoll then sets it to the rolled gain, and
 * CountUp moves the value from old to new within a second. StopAnimating ends both phases, whether
 * the count runs out or a caller cuts it short. SetStatInfo does not rewind the speed or the
 * progress, so an indicator plays only once.
 */
#include "client/home/turrets/details/TurretStatUpgradeIndicator.h"

#include <cmath>

#include "client/home/turrets/details/TurretStats.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/SFXManager.h"
#include "engine/Prelude.h"
#include "engine/audio/Sound.h"

ENGINE_COMPONENT(TurretStatUpgradeIndicator, UpgradeRangeMin, UpgradeRangeMax, UpgradeRangeActual, StatName,
                 StatCurrentValue, Fillbar, CloseAnimation, CloseSound);

void TurretStatUpgradeIndicator::SetStatInfo(const LogicOwnedTurretInfo& turret, const StatChange& info) {
    m_stat = info;
    m_animationStarted = false;
    UpgradeRangeMin->SetText("+" + TurretStats::GetFPValuePct(info.PercentMinFP));
    UpgradeRangeMax->SetText("+" + TurretStats::GetFPValuePct(info.PercentMaxFP));
    UpgradeRangeActual->SetText("+" + TurretStats::GetFPValuePct(info.PercentActualFP));
    UpgradeRangeActual->SetActive(false);
    StatName->SetText(TurretStats::GetStatName(turret, info.Stat));
    StatCurrentValue->SetText(TurretStats::GetStatDisplayValue(info.Stat, info.OldValue));
}

void TurretStatUpgradeIndicator::Update() {
    if (!m_animationStarted) {
        return;
    }
    if (m_fillSpeed > 0) {
        Spin(engine::Time::UnscaledDelta());
    } else if (!IsDoneAnimating()) {
        CountUp(engine::Time::UnscaledDelta());
    }
}

void TurretStatUpgradeIndicator::Spin(float seconds) {
    // The remainder keeps the fill below 1, so the bar starts over after each turn. From 4 turns a
    // second, losing 1 each second, it spins for about four seconds.
    m_currentFill = std::fmod(m_currentFill + m_fillSpeed * seconds, 1.0f);
    Fillbar->FillAmount = m_currentFill;
    m_fillSpeed -= m_fillSpeedReduction * seconds;
    if (m_fillSpeed <= 0) {
        ShowRoll();
    }
}

void TurretStatUpgradeIndicator::ShowRoll() {
    m_fillSpeed = 0;
    const auto range = static_cast<float>(m_stat.PercentMaxFP - m_stat.PercentMinFP);
    // With a range of 200 to 600 and a roll of 300, the bar stops at a quarter. A range of zero
    // width would divide by zero, so it shows a full bar.
    m_currentFill = range == 0 ? 1 : static_cast<float>(m_stat.PercentActualFP - m_stat.PercentMinFP) / range;
    Fillbar->FillAmount = m_currentFill;
    UpgradeRangeActual->SetActive(true);
}

void TurretStatUpgradeIndicator::CountUp(float seconds) {
    const float fraction = m_statIncreaseAnimationT + seconds;
    // Progress reaches exactly 1 only in StopAnimating, which is what IsDoneAnimating compares
    // with.
    if (fraction >= 1) {
        StopAnimating();
        return;
    }
    m_statIncreaseAnimationT = fraction;
    const auto value = static_cast<int32_t>(std::lerp(m_stat.OldValue, m_stat.NewValue, fraction));
    StatCurrentValue->SetText(TurretStats::GetStatDisplayValue(m_stat.Stat, value));
}

void TurretStatUpgradeIndicator::StopAnimating() {
    // Keeps the closing sound from playing twice when a finished indicator is stopped again.
    if (IsDoneAnimating()) {
        return;
    }
    m_statIncreaseAnimationT = 1;
    ShowRoll();
    StatCurrentValue->SetText(TurretStats::GetStatDisplayValue(m_stat.Stat, m_stat.NewValue));
    CloseAnimation->SetEnabled(true);
    Sfx().PlaySFX(CloseSound);
}
