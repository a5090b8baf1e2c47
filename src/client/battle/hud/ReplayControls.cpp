/*
 * Controls the playback of a replay by setting the engine's global time scale. Both buttons change
 * a member and then call UpdateTimeScale, which derives the scale from the pause flag and the
 * speed index together. Each frame the remaining time is worked out from the replay's end tick.
 */
#include "client/battle/hud/ReplayControls.h"

#include <algorithm>

#include <fmt/format.h>

#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "client/ui/widgets/GameButtonToggle.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/ClientUtils.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ReplayControls, SpeedButtonText, TimeRemaining, PauseToggle, OnSpeedButtonPressed, OnPausedPressed);

void ReplayControls::OnStarted() {
    Instance = this;
    // From the slowest speed to the normal one.
    OnSpeedButtonPressed();
}

void ReplayControls::OnSpeedButtonPressed() {
    // Wraps around: from index 4, x8, (4 + 1) % 5 gives 0, which is x0.5.
    m_currentSpeedIdx = (m_currentSpeedIdx + 1) % SupportedReplaySpeeds.size();
    SpeedButtonText->SetText(fmt::format("x{}", SupportedReplaySpeeds[m_currentSpeedIdx]));
    UpdateTimeScale();
}

void ReplayControls::OnPausedPressed() {
    m_paused = !m_paused;
    UpdateTimeScale();
    PauseToggle->SetChecked(m_paused);
}

void ReplayControls::UpdateTimeScale() const {
    // Pausing leaves the index alone, so resuming returns to the chosen speed, and a speed picked
    // during a pause takes effect afterwards.
    engine::Time::SetScale(m_paused ? 0 : SupportedReplaySpeeds[m_currentSpeedIdx]);
}

void ReplayControls::Update() {
    const ClientApplication& application = *ClientApplication::Instance;
    if (application.CurrentReplay && application.CurrentLevel) {
        // Held at 0 in case the level runs past the end tick.
        const int32_t ticks = std::max(application.CurrentReplay->EndTick - application.CurrentLevel->CurrentTick, 0);
        const int32_t seconds = LogicMath::Div(ticks, LogicTime::TicksPerSecond);
        TimeRemaining->SetText(ClientUtils::getFormattedTime(seconds, true, false, false));
    }
}

void ReplayControls::OnDestroyed() {
    // The scale outlives this component; without the reset, a paused or fast replay would leave
    // its speed to whatever follows.
    engine::Time::SetScale(1);
}
