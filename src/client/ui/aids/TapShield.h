#pragma once

#include <functional>

#include "engine/input/Pointer.h"

/// A clear touch area that uses up the taps that land on it, so that they reach nothing beneath.
///
/// Raised after a screen that closes on a tap anywhere has gone, it covers the whole screen for a moment: a tap meant
/// for that screen, whether it comes just after the screen has ended by itself or as a second tap while it fades, lands
/// here and not on the button that lay beneath it. Laid beneath a menu, it covers everything else until the menu goes,
/// and the press that lands beside the menu closes it without pressing what it landed on.
class TapShield : public engine::Component, public engine::PressHandler, public engine::ScrollHandler {
public:
    /// Long enough for a finger that was already on its way.
    static constexpr float Seconds = 0.4f;
    /// How long a screen that closes on a tap anywhere takes to fade away when it ends by itself.
    static constexpr float FadeSeconds = 0.6f;

    /// Covers the screen, above every layer, from now on.
    static void Raise();
    /// Covers everything beneath `screen` on its layer until it is destroyed. A press or a turn of the wheel on it
    /// calls `onPress`, and goes no further.
    static engine::Handle<TapShield> Beneath(engine::Node& screen, std::function<void()> onPress);
    /// One frame of the fading of a screen that ends by itself, for the screen's update to call. Returns true once it
    /// has faded wholly. Until then the screen is still seen, and still takes the taps aimed at it.
    static bool FadeAway(engine::Node& screen);

    void OnPointerDown(const engine::Pointer&) override;
    void OnScroll(const engine::Pointer&) override;

protected:
    void Update() override;

private:
    float m_secondsLeft = Seconds;
    std::function<void()> m_onPress;
};
