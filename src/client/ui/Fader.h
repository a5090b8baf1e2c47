#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Particles;
} // namespace engine

/// Fades a piece of the interface in and out at a steady pace, on real time.
class Fader : public engine::Component {
public:
    /// Unless it is set, the group on this node, which is added if need be.
    engine::Handle<engine::CanvasGroup> FadeGroup;
    bool AutomaticallyFadeOnStart = true;
    /// The group is a cover over the view: opaque when the scene is faded out.
    bool FadeGroupIsBlockingView = false;
    /// Whole fades a second.
    float FadeSpeed = 4;
    bool DisableObjectOnFade = false;
    bool FadeChildEmitters = false;
    std::function<void(float)> AlphaChangedCallback;
    /// A fade-in holds still while this is true.
    std::function<bool()> PauseFadeInCondition;

    /// With a delay above 0, fades out again that long after it is done.
    void StartFadeIn(float delayToFadeOutAgain = 0);
    /// The delay is in scaled time. The callback does not run if the fade is interrupted.
    void StartFadeOut(std::function<void()> cb = {}, float delayBeforeFadeoutStarts = 0);
    void SetSceneAlpha(float alpha);
    float GetSceneAlpha() const;
    bool IsDoneFading() const { return !m_fadeCoroutine.IsRunning(); }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void Run(engine::Routine fade);
    engine::Routine FadeIn(float delayToFadeOutAgain);
    engine::Routine FadeOut(std::function<void()> callback, float delay);
    void SetEmitting(bool emitting);

    engine::RoutineHandle m_fadeCoroutine;
    std::vector<engine::Handle<engine::Particles>> m_emitters;
};
