/*
 * Ends short-lived nodes: each component checks in its update whether its time has run out, or its
 * particles have died, and then destroys the node it sits on.
 */
#include "client/battle/effects/EffectLifetimes.h"

#include "engine/render/world/Label.h"
#include "engine/render/world/Particles.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

ENGINE_COMPONENT(DelayDestroyObject, Lifetime);
ENGINE_COMPONENT(DestroyWhenParticlesDone);
ENGINE_COMPONENT(OneOffEffect, TimeToStayOpaque, FadeoutDuration);
ENGINE_COMPONENT(HydroProducedIndicator, Lifetime, Amount);

void DelayDestroyObject::AddDelayDestroy(engine::Node& object, float seconds) {
    object.Add<DelayDestroyObject>().Lifetime = seconds;
}

void DelayDestroyObject::Update() {
    Lifetime -= engine::Time::Delta();
    if (Lifetime <= 0) {
        DestroyNode();
    }
}

void DestroyWhenParticlesDone::OnCreated() {
    m_system = Get<engine::Particles>();
}

void DestroyWhenParticlesDone::Update() {
    // A node without a particle system counts as finished and goes at the first update.
    if (!m_system || !m_system->IsAlive()) {
        DestroyNode();
    }
}

void OneOffEffect::OnStarted() {
    m_sprites = GetAllInChildren<engine::Sprite>();
    // Gathered once, so a sprite added below later does not fade with the rest.
    m_timer = TimeToStayOpaque + FadeoutDuration;
}

void OneOffEffect::Update() {
    m_timer -= engine::Time::Delta();
    if (m_timer < 0) {
        DestroyNode();
    } else if (m_timer < FadeoutDuration) {
        for (const auto& sprite : m_sprites) {
            // With both durations at 1, the timer starts at 2, fading begins below 1, and 0.25
            // left means an alpha of 0.25. A `FadeoutDuration` of 0 never reaches this division,
            // because the node is destroyed first.
            sprite->Color.a = m_timer / FadeoutDuration;
        }
    }
}

void HydroProducedIndicator::Update() {
    m_lifeLeft -= engine::Time::Delta();
    if (m_lifeLeft <= 0) {
        DestroyNode();
    }
}
