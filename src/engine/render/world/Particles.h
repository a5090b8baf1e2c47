#pragma once

#include <optional>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/world/Curves.h"
#include "engine/render/world/Drawable.h"

namespace engine {

/// An emitter of short-lived pictures, in its node's units and scaled time. An effect is a tree of emitters: the
/// operations also reach all those below this one. It starts afresh whenever it is enabled or its node becomes active.
class Particles : public Drawable {
public:
    const engine::Picture* Picture = nullptr;

    // When particles come

    bool PlayOnEnable = true;
    /// Seconds from Play to the first cycle, and of each cycle.
    float Delay = 0;
    float Duration = 1;
    bool Loop = false;
    /// Starts as if it had been running for a lifetime already.
    bool Prewarm = false;
    /// At the start of each cycle, and in each second of it.
    int Burst = 0;
    float Rate = 0;
    int MaxParticles = 256;
    bool UnscaledTime = false;

    // Where they start and how they move

    /// Whether they stay behind when the node moves.
    bool WorldSpace = false;
    /// They start this far from the node, and anywhere within a box of this size around that point.
    Range Radius;
    Vec2 Box{0};
    /// They fly, and are set off by the radius, within a fan of Spread degrees about Direction; 90 is up.
    float Direction = 90;
    float Spread = 360;
    /// Inwards when negative.
    Range Speed;
    /// How quickly they slow down: each 1 / Drag seconds leave about a third of the speed.
    float Drag = 0;
    Vec2 Gravity{0};

    // How they look

    Range Lifetime{1, 1};
    /// The width; the height follows from the picture.
    Range StartSize{0.2f, 0.2f};
    /// Degrees, and degrees a second.
    Range StartRotation;
    Range Spin;
    /// Turns the picture's top towards where it flies.
    bool AlignToMotion = false;
    /// Also lengthens it by the way it covers in this many seconds, as for sparks.
    float Stretch = 0;
    /// Given to each particle as it starts.
    engine::Color StartColor;
    /// These multiply the size and the colour over a particle's life.
    Curve<float> SizeOverLife;
    Curve<float> AlphaOverLife;
    Curve<engine::Color> ColorOverLife;

    /// Starts emitting, unless it is at it already.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop();
    void Clear();
    /// Clears it and plays it from the start.
    void Restart();
    /// Shows it as it is that long after a restart, the same each time, and holds it so until it is played again.
    void Simulate(float seconds);

    /// Whether any particle lives or is yet to come.
    bool IsAlive() const;
    int Count() const { return static_cast<int>(m_particles.size()); }

    void Draw(const DrawContext& context) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Animate() override;

private:
    /// Only how it started is kept; where it is follows from its age.
    struct Particle {
        Vec2 Origin;
        Vec2 Velocity;
        float Size;
        float Rotation;
        float Spin;
        float Lifetime;
        float Age;
        engine::Color Color;
    };

    template <class Action>
    void ForEachEmitter(Action action);
    void Begin();
    void Advance(float seconds);
    void EmitBetween(double from, double to);
    void Emit(float age, float shareOfStep);
    Stamp StampOf(const Particle& particle) const;

    std::vector<Particle> m_particles;
    std::vector<Stamp> m_stamps;
    /// Seconds since Play.
    double m_clock = 0;
    bool m_isEmitting = false;
    bool m_isHeld = false;
    uint32_t m_seed = 0;
    Dice m_dice;
    /// Where the node was a step ago, so that a fast emitter leaves an even stream.
    std::optional<Vec2> m_lastPosition;
};

} // namespace engine
