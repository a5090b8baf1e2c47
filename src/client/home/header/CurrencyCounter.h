#pragma once

#include <cstdint>

namespace engine {
class Text;
}

/// The header's count of one currency. Spending glides down at once; a gain is counted up as its icons land.
class CurrencyCounter {
public:
    /// The numbers that outlive the counter.
    struct Amounts {
        /// What the player had when last looked at.
        int32_t& Last;
        /// What the counter is heading for.
        int32_t& Display;
        /// What it reads. A float could not hold a large amount exactly.
        double& Shown;
    };

    CurrencyCounter(Amounts amounts, bool isCrystals) : m_amounts(amounts), m_isCrystals(isCrystals) {}

    void Update(int32_t owned, engine::Text& label);
    void OnElementLanded(int32_t amount);

private:
    void Glide();

    Amounts m_amounts;
    bool m_isCrystals;
    float m_speed = 0;
    int m_elementsPending = 0;
    int32_t m_lastDisplayed = -1;
};
