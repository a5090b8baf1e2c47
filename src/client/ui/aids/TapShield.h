#pragma once

#include "engine/scene/Component.h"

/// A clear touch area over the whole screen for a moment after a screen that closes on a tap anywhere has gone. A tap
/// meant for that screen, whether it comes just after the screen has ended by itself or as a second tap while it fades,
/// lands here and not on the button that lay beneath it.
class TapShield : public engine::Component {
public:
    /// Long enough for a finger that was already on its way.
    static constexpr float Seconds = 0.4f;

    /// Covers the screen, above every layer, from now on.
    static void Raise();

protected:
    void Update() override;

private:
    float m_secondsLeft = Seconds;
};
