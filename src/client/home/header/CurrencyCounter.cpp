/*
 * Follows the amount that the player owns and decides how the label gets there. A gain sends out
 * icons through the home screen, which must exist, and each landing raises Display by its share.
 * Glide then brings Shown to Display.
 */
#include "client/home/header/CurrencyCounter.h"

#include "client/home/HomeUI.h"
#include "client/shell/ShellUtils.h"
#include "engine/Prelude.h"

namespace {

constexpr float kCountDownSeconds = 0.1f;

} // namespace

void CurrencyCounter::Update(int32_t owned, engine::Text& label) {
    Glide();
    if (const auto whole = static_cast<int32_t>(m_amounts.Shown); std::exchange(m_lastDisplayed, whole) != whole) {
        label.SetText(ShellUtils::FormatPriceForDisplay(whole));
    }

    if (owned > m_amounts.Last) {
        // The result is the number of icons on their way. Each has to report to OnElementLanded,
        // because Display is set to the owned amount only when none is pending.
        m_elementsPending += HomeUI::Instance->OnCurrencyAdded(m_isCrystals, owned - m_amounts.Last);
    }
    m_amounts.Last = owned;
    // This also adds what was left over when a gain was shared among its icons.
    if (m_elementsPending == 0) {
        m_amounts.Display = owned;
    }
}

void CurrencyCounter::OnElementLanded(int32_t amount) {
    --m_elementsPending;
    m_amounts.Display += amount;
}

void CurrencyCounter::Glide() {
    auto excess = static_cast<float>(m_amounts.Shown - m_amounts.Display);
    excess = engine::Glide(excess, 0, m_speed, kCountDownSeconds);
    // This also catches a negative excess, so a rise is shown at once: at 100 with Display at 150,
    // the counter reads 150. Only a fall glides.
    if (excess < 1) {
        excess = 0;
        m_speed = 0;
    }
    m_amounts.Shown = m_amounts.Display + double{excess};
}
