/*
 * Draws stored hydrogen as a bar: full blocks of ten are ready, the rest follows as a part not yet
 * ready, and the selected cost is marked back from the end of the ready part. `Show` takes whole
 * units, as `Available` returns them, and remembers the last amount and fullness to notice
 * changes.
 */
#include "client/battle/hud/HydrogenBar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Logic/math/LogicMath.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(HydrogenBar, HydroFillTransform_Ready, HydroFillTransform_NotReady,
                 CurrentSelectedModuleHydroCostTransform, HydroText, HydroBarSeparators, HydroOverflowAnimator);

namespace {

constexpr int32_t kHydrogenPerBlock = 10;

int32_t FullBlocks(float hydrogen) {
    return static_cast<int32_t>(hydrogen) / kHydrogenPerBlock;
}

} // namespace

float HydrogenBar::Available(int32_t storedFP, int32_t pending) {
    const float stored = static_cast<float>(storedFP) / LogicMath::kOneFP;
    // With 12.5 stored, 3 pending leaves 9.5, but 20 pending leaves the full 12.5, so the result
    // does not turn negative through pending costs.
    return stored >= static_cast<float>(pending) ? stored - static_cast<float>(pending) : stored;
}

void HydrogenBar::Show(float available, int32_t capacityFP, int32_t cost) {
    const int32_t blocks = FullBlocks(available);
    // The exchange stands first in the condition so that the old amount is replaced on every call.
    // Going from 19.5 to 20.1 restarts separator 2; a fall restarts none.
    if (blocks > FullBlocks(std::exchange(m_oldHydro, available)) && blocks >= 0 &&
        blocks < std::ssize(HydroBarSeparators)) {
        HydroBarSeparators[blocks]->Restart();
    }

    const int32_t wholeCapacity = capacityFP / LogicMath::kOneFP;
    const auto capacity = static_cast<float>(wholeCapacity);
    const auto length = [&](float hydrogen) { return HydroBarMaxLength() * engine::Clamp01(hydrogen / capacity); };
    const auto whole = static_cast<float>(blocks * kHydrogenPerBlock);
    const float readyLength = length(whole);
    // A cost beyond the ready part covers just that part: with 27 of 100 and a cost of 30, both
    // are 20% of the bar, and the remaining 7% is not ready.
    const float costLength = std::min(length(static_cast<float>(cost)), readyLength);
    HydroFillTransform_Ready->SetWidth(readyLength);
    HydroFillTransform_NotReady->SetX(readyLength);
    HydroFillTransform_NotReady->SetWidth(length(available - whole));
    CurrentSelectedModuleHydroCostTransform->SetX(readyLength - costLength);
    CurrentSelectedModuleHydroCostTransform->SetWidth(costLength);
    HydroText->SetText(std::to_string(static_cast<int32_t>(available)));

    const bool isFull = available >= capacity;
    // Switched only when fullness changes, not on each call.
    if (std::exchange(m_hydroFull, isFull) != isFull) {
        HydroOverflowAnimator->SetActive(isFull);
    }
}
