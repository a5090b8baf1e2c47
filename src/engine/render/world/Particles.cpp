/*
 * Emits particles in steps of time and works out how each looks from its age. Animate hands the
 * frame's time to Advance, which ages the particles, drops the expired ones and lets EmitBetween
 * call Emit for those that fell due; Draw then turns the survivors into stamps with StampOf. Begin
 * is what starts emission, with a fresh clock, seed and last position. The public controls reach
 * the whole tree of emitters, while the enabling hooks and Animate act on their own emitter.
 */
#include "engine/render/world/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Keeps the burst interval above zero when Duration is 0, since EmitBetween divides by it.
constexpr float kShortestCycle = 0.01f;
constexpr Range kAboutZero{-0.5f, 0.5f};

} // namespace

ENGINE_COMPONENT(Particles, Picture, PlayOnEnable, Delay, Duration, Loop, Prewarm, Burst, Rate, MaxParticles,
                 UnscaledTime, WorldSpace, Radius, Box, Direction, Spread, Speed, Drag, Gravity, Lifetime, StartSize,
                 StartRotation, Spin, AlignToMotion, Stretch, StartColor, SizeOverLife, AlphaOverLife, ColorOverLife,
                 Play, Stop, Clear, Restart);

template <class Action>
void Particles::ForEachEmitter(Action action) {
    for (const Handle<Particles>& emitter : GetAllInChildren<Particles>()) {
        action(*emitter);
    }
}

void Particles::Play() {
    ForEachEmitter([](Particles& emitter) {
        // An emitter held in the middle of its emission goes on from the simulated moment; only
        // one that has finished or was stopped begins anew.
        emitter.m_isHeld = false;
        if (!emitter.m_isEmitting) {
            emitter.Begin();
        }
    });
}

void Particles::Stop() {
    ForEachEmitter([](Particles& emitter) {
        emitter.m_isEmitting = false;
        emitter.m_isHeld = false;
    });
}

void Particles::Clear() {
    ForEachEmitter([](Particles& emitter) { emitter.m_particles.clear(); });
}

void Particles::Restart() {
    Stop();
    Clear();
    Play();
}

void Particles::Simulate(float seconds) {
    ForEachEmitter([seconds](Particles& emitter) {
        // Begin picks a new seed, so the old one is saved and put back to make repeated calls draw
        // the same numbers.
        const uint32_t seed = emitter.m_seed;
        emitter.Begin();
        emitter.m_dice.seed(emitter.m_seed = seed);
        emitter.m_particles.clear();
        emitter.Advance(seconds);
        // Begin releases the hold, so it can only be set after it.
        emitter.m_isHeld = true;
    });
}

bool Particles::IsAlive() const {
    return std::ranges::any_of(GetAllInChildren<Particles>(), [](const Handle<Particles>& emitter) {
        // An emitter still waiting out its delay is already emitting and counts as alive; a
        // disabled one does not count.
        return emitter->IsEnabled() && (emitter->m_isEmitting || !emitter->m_particles.empty());
    });
}

void Particles::OnEnabled() {
    if (PlayOnEnable) {
        Begin();
    }
}

void Particles::OnDisabled() {
    m_particles.clear();
    m_isEmitting = false;
}

void Particles::Animate() {
    if (!m_isHeld) {
        Advance(UnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    }
}

/// Nothing is emitted before the next step, by when the creator has put the node in its place.
void Particles::Begin() {
    m_clock = 0;
    m_isEmitting = true;
    m_isHeld = false;
    m_lastPosition.reset();
    m_seed = static_cast<uint32_t>(Random::Index(INT32_MAX));
    m_dice.seed(m_seed);
}

void Particles::Advance(float seconds) {
    // A clock of 0 marks the first step after Begin. Lengthening that step by the delay and the
    // longest lifetime fills the effect at once, and those already expired are dropped in Emit.
    if (Prewarm && m_isEmitting && m_clock == 0) {
        seconds += Delay + Lifetime.Max;
    }
    // Ageing comes before emission because new particles already receive their age at the end of
    // this step.
    for (Particle& particle : m_particles) {
        particle.Age += seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    if (m_isEmitting) {
        const double from = m_clock - Delay;
        m_clock += seconds;
        EmitBetween(from, m_clock - Delay);
        // The end of the duration is tested after emitting, so the last step still emits what was
        // due before it.
        m_isEmitting = Loop || m_clock - Delay <= Duration;
        m_lastPosition = GetNode().WorldPosition();
    }
}

/// Emits what falls due from one time up to another, both counted from the start of the first cycle. Each particle gets
/// the age it has by the end, so the result does not depend on the frame rate.
void Particles::EmitBetween(double from, double to) {
    const auto emitEvery = [&](double interval, int count, double end) {
        // A time due exactly at the start belongs to this step and one due exactly at the end to
        // the next, so none is lost or doubled. With an interval of 0.25 and a step from 0.4 to
        // 0.8, n runs over 2 and 3, giving ages 0.3 and 0.05. During the delay the end is not
        // above zero and nothing is emitted.
        for (double n = std::ceil(std::max(from, 0.0) / interval); n < std::ceil(end / interval); ++n) {
            const double age = to - n * interval;
            for (int i = 0; i < count; ++i) {
                Emit(static_cast<float>(age), static_cast<float>(age / (to - from)));
            }
        }
    };
    const double cycle = std::max(Duration, kShortestCycle);
    // Without Loop the end stops at one cycle, so the burst comes once, at n = 0.
    const double end = Loop ? to : std::min(to, cycle);
    emitEvery(cycle, Burst, end);
    if (Rate > 0) {
        emitEvery(1.0 / Rate, 1, end);
    }
}

void Particles::Emit(float age, float shareOfStep) {
    const Vec2 heading = Rotate({1, 0}, Direction + Spread * kAboutZero.Draw(m_dice));
    const Vec2 inBox{kAboutZero.Draw(m_dice), kAboutZero.Draw(m_dice)};
    Particle particle{heading * Radius.Draw(m_dice) + inBox * Box,
                      heading * Speed.Draw(m_dice),
                      StartSize.Draw(m_dice),
                      StartRotation.Draw(m_dice),
                      Spin.Draw(m_dice),
                      Lifetime.Draw(m_dice),
                      age,
                      StartColor};
    // All random values are drawn before this test, so a rejected particle uses up as many numbers
    // as a kept one.
    if (age >= particle.Lifetime || Count() >= MaxParticles) {
        return;
    }
    if (WorldSpace) {
        const Affine& toWorld = GetNode().WorldMatrix();
        // The share is 1 at the start of the step and 0 at its end. If the node moved from 0 to
        // 10, a share of 0.75 puts the particle 7.5 back, at 2.5. In the first step there is no
        // last position and so no shift.
        const Vec2 wayBack = m_lastPosition.value_or(toWorld.origin) - toWorld.origin;
        particle.Origin = toWorld.Apply(particle.Origin) + wayBack * shareOfStep;
        particle.Velocity = toWorld.ApplyToDirection(particle.Velocity);
        particle.Size *= WorldUnit();
        particle.Rotation += GetNode().WorldRotation();
    }
    m_particles.push_back(particle);
}

void Particles::Draw(const DrawContext& context) {
    if (m_particles.empty()) {
        return;
    }
    m_stamps.clear();
    for (const Particle& particle : m_particles) {
        m_stamps.push_back(StampOf(particle));
    }
    MakePainter(context, WorldSpace ? Affine() : GetNode().WorldMatrix()).DrawStamps(Picture, m_stamps, MakePaint());
}

Stamp Particles::StampOf(const Particle& particle) const {
    const float age = particle.Age;
    // Drag has an exact solution, so position follows from age without stored steps: a drag of 2
    // at age 0.5 leaves 0.37 of the speed after 0.32 seconds' worth of way. Gravity is not slowed.
    // Zero drag is split off because it would divide by zero.
    const float speedLeft = Drag > 0 ? std::exp(-Drag * age) : 1;
    const float coasted = Drag > 0 ? (1 - speedLeft) / Drag : age;
    const Vec2 position = particle.Origin + particle.Velocity * coasted + Gravity * (age * age / 2);
    const Vec2 velocity = particle.Velocity * speedLeft + Gravity * age;

    const float life = age / particle.Lifetime;
    const float width = particle.Size * SizeOverLife.At(life);
    const float height =
        width * (Picture ? Picture->Size().y / Picture->Size().x : 1) + glm::length(velocity) * Stretch;
    // A particle at rest has no heading, so it falls back on its own rotation and spin.
    const bool followsMotion = (AlignToMotion || Stretch > 0) && Normalized(velocity) != Vec2(0);
    const Vec2 up = followsMotion ? Normalized(velocity) : Rotate({0, 1}, particle.Rotation + particle.Spin * age);

    engine::Color color = particle.Color * ColorOverLife.At(life);
    color.a *= AlphaOverLife.At(life);
    // The first two vectors are half the width and half the height, with the sideways one a
    // quarter turn clockwise from up.
    return {{Vec2(up.y, -up.x) * (width / 2), up * (height / 2), position}, color};
}

} // namespace engine
