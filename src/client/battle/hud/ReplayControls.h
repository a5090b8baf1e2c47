#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class GameButtonToggle;

/// Pauses a replay and steps through its speeds, both by way of the engine's time scale.
class ReplayControls : public engine::Component {
public:
    static constexpr std::array<float, 5> SupportedReplaySpeeds{0.5f, 1, 2, 4, 8};

    static inline engine::Handle<ReplayControls> Instance;

    engine::Handle<engine::Text> SpeedButtonText;
    engine::Handle<engine::Text> TimeRemaining;
    engine::Handle<GameButtonToggle> PauseToggle;

    void OnSpeedButtonPressed();
    void OnPausedPressed();

protected:
    void OnStarted() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void UpdateTimeScale() const;

    bool m_paused = false;
    size_t m_currentSpeedIdx = 0;
};
