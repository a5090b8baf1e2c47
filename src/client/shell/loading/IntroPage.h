#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

/// One page of the intro: it comes in, waits for a tap or for long enough, and goes out.
class IntroPage : public engine::Component {
public:
    /// Holds the page's way in and its way out, in that order.
    engine::Handle<engine::Animator> PageAnimation;

    /// Hurries whichever clip plays, or starts the way out.
    void Advance();

protected:
    void OnStarted() override;
    void Update() override;

private:
    void PlayOutro();

    bool m_outroQueued = false;
    bool m_outroStarted = false;
    float m_autoAdvanceTimer = 0;
};
