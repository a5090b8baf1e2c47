#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Particles;
class Sprite;
} // namespace engine

/// Destroys its node after some seconds.
class DelayDestroyObject : public engine::Component {
public:
    float Lifetime = 1;

    static void AddDelayDestroy(engine::Node& object, float seconds);

protected:
    void Update() override;
};

/// Destroys its node once the particles on it have all died.
class DestroyWhenParticlesDone : public engine::Component {
protected:
    void OnCreated() override;
    void Update() override;

private:
    engine::Handle<engine::Particles> m_system;
};

/// Shows the sprites below it for a while, fades them out, and destroys its node.
class OneOffEffect : public engine::Component {
public:
    float TimeToStayOpaque = 1;
    float FadeoutDuration = 1;

protected:
    void OnStarted() override;
    void Update() override;

private:
    float m_timer = 0;
    std::vector<engine::Handle<engine::Sprite>> m_sprites;
};

/// The amount of hydrogen that floats up from a structure which has produced some.
class HydroProducedIndicator : public engine::Component {
public:
    float Lifetime = 3;
    engine::Handle<engine::Label> Amount;

protected:
    void OnStarted() override { m_lifeLeft = Lifetime; }
    void Update() override;

private:
    float m_lifeLeft = 0;
};
