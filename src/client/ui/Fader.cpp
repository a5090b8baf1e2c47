/*
 * Moves a canvas group's alpha towards 0 or 1 with a coroutine, one at a time. Both kinds of fade
 * start through Run, which stops the one in progress, and each picks up from the alpha reached so
 * far, so a reversal does not jump.
 */
#include "client/ui/Fader.h"

#include "engine/Prelude.h"
#include "engine/render/world/Particles.h"

ENGINE_COMPONENT(Fader, FadeGroup, AutomaticallyFadeOnStart, FadeGroupIsBlockingView, FadeSpeed, DisableObjectOnFade,
                 FadeChildEmitters);

void Fader::OnCreated() {
    if (!FadeGroup) {
        FadeGroup = GetNode().GetOrAdd<engine::CanvasGroup>();
    }
    if (AutomaticallyFadeOnStart) {
        // Hidden here already, so that the fade started in OnStarted begins from 0.
        SetSceneAlpha(0);
    }
}

void Fader::OnStarted() {
    if (FadeChildEmitters) {
        m_emitters = GetAllInChildren<engine::Particles>();
    }
    if (AutomaticallyFadeOnStart) {
        StartFadeIn();
    }
}

void Fader::SetSceneAlpha(float alpha) {
    // For a cover the group gets the reverse, 0.75 for a scene alpha of 0.25, while the callback
    // is told the scene's value.
    FadeGroup->Alpha = FadeGroupIsBlockingView ? 1 - alpha : alpha;
    if (AlphaChangedCallback) {
        AlphaChangedCallback(alpha);
    }
}

float Fader::GetSceneAlpha() const {
    return FadeGroupIsBlockingView ? 1 - FadeGroup->Alpha : FadeGroup->Alpha;
}

void Fader::StartFadeIn(float delayToFadeOutAgain) {
    if (DisableObjectOnFade) {
        // FadeOut leaves the node inactive under this setting, so it is woken before the next
        // fade-in.
        SetActive(true);
    }
    Run(FadeIn(delayToFadeOutAgain));
}

void Fader::StartFadeOut(std::function<void()> cb, float delayBeforeFadeoutStarts) {
    Run(FadeOut(std::move(cb), delayBeforeFadeoutStarts));
}

void Fader::Run(engine::Routine fade) {
    m_fadeCoroutine.Stop();
    // A fade with nothing to do ends inside StartRoutine, and may have started the next one, whose handle must stay.
    if (const engine::RoutineHandle started = StartRoutine(std::move(fade))) {
        m_fadeCoroutine = started;
    }
}

engine::Routine Fader::FadeIn(float delayToFadeOutAgain) {
    SetEmitting(true);
    for (float alpha = GetSceneAlpha(); alpha < 1;) {
        // Read before the wait, so a change in the condition takes effect a frame later.
        const bool isPaused = PauseFadeInCondition && PauseFadeInCondition();
        co_await engine::NextFrame();
        if (!isPaused) {
            // At a FadeSpeed of 4, a frame of 0.05 seconds adds 0.2.
            alpha = engine::Clamp01(alpha + engine::Time::UnscaledDelta() * FadeSpeed);
            SetSceneAlpha(alpha);
        }
    }
    SetSceneAlpha(1);
    // Cleared first, or Run, reached through StartFadeOut, would stop the routine that is still
    // executing.
    m_fadeCoroutine = {};
    if (delayToFadeOutAgain > 0) {
        StartFadeOut({}, delayToFadeOutAgain);
    }
}

engine::Routine Fader::FadeOut(std::function<void()> callback, float delay) {
    if (delay > 0) {
        co_await engine::Seconds(delay);
    }
    SetEmitting(false);
    for (float alpha = GetSceneAlpha(); alpha > 0;) {
        co_await engine::NextFrame();
        alpha = engine::Clamp01(alpha - engine::Time::UnscaledDelta() * FadeSpeed);
        SetSceneAlpha(alpha);
    }
    SetSceneAlpha(0);
    // Cleared before the callback, which may start another fade whose handle must not be lost.
    m_fadeCoroutine = {};
    if (DisableObjectOnFade) {
        SetActive(false);
    }
    if (callback) {
        callback();
    }
}

void Fader::SetEmitting(bool emitting) {
    for (const auto& emitter : m_emitters) {
        if (emitter && emitting) {
            emitter->Play();
        } else if (emitter) {
            emitter->Stop();
        }
    }
}
