/*
 * Runs particle effects and trails for a given time in a given number of frames, then checks
 * particle counts or the colours of single pixels. Times and positions are chosen to fall clearly
 * between two events or beside an edge, so rounding does not decide a result.
 */
#include <gtest/gtest.h>

#include "engine/render/world/Particles.h"
#include "engine/render/world/Trail.h"
#include "engine/scene/Template.h"
#include "support/engine/PixelStage.h"

using namespace engine;

namespace {

class EffectsTest : public testing::Test, public PixelStage {
protected:
    Particles& AddParticles(const std::string& xml) { return *Add(xml).Get<Particles>(); }
};

TEST_F(EffectsTest, EffectLivesUntilItsLastEmitterIsDoneAndCanBeRestarted) {
    // The parent's five particles die after 0.5 s, and the child emits its one between 1.0 s and
    // 1.5 s. So at 1.3 s the parent counts 0 but the effect still lives, and at 1.6 s it is over.
    Particles& effect = AddParticles(R"(<Particles Duration="0.1" Burst="5" Lifetime="0.5">
                                          <Particles Delay="1" Duration="0.1" Burst="1" Lifetime="0.5"/>
                                        </Particles>)");
    EXPECT_TRUE(effect.IsAlive());
    Play(0.3f, 3);
    EXPECT_EQ(effect.Count(), 5);
    Play(1, 10);
    EXPECT_EQ(effect.Count(), 0);
    EXPECT_TRUE(effect.IsAlive());
    Play(0.3f, 3);
    EXPECT_FALSE(effect.IsAlive());

    effect.Restart();
    Play(0.1f);
    EXPECT_EQ(effect.Count(), 5);
}

TEST_F(EffectsTest, StreamIsTheSameAtAnyFrameRateAndFadesOutWhenStopped) {
    Particles& smoke = AddParticles(R"(<Particles Loop="true" Duration="0.3" Rate="20" Lifetime="1"/>)");
    for (const int frames : {8, 50, 333}) {
        smoke.Restart();
        // One particle comes every 0.05 s and lives for 1 s, so 20 are alive. The time 2.025 s
        // lies halfway between two births, so small rounding errors cannot change the count.
        Play(2.025f, frames);
        EXPECT_EQ(smoke.Count(), 20) << frames;
    }
    smoke.Stop();
    Play(0.5f, 5);
    // Half a second after the stop, only the ten born from 1.55 s to 2.0 s are left.
    EXPECT_EQ(smoke.Count(), 10);
    Play(0.5f, 5);
    EXPECT_FALSE(smoke.IsAlive());
}

TEST_F(EffectsTest, SimulatedEffectHoldsStillAndRepeats) {
    Particles& sparks = AddParticles(R"(<Particles position="50 50" Burst="20" Speed="20 80" StartSize="4"/>)");
    sparks.Simulate(0.5f);
    const Bitmap first = Capture();
    Play(0.2f);
    EXPECT_TRUE(Capture().Pixels == first.Pixels);
    sparks.Simulate(0.1f);
    EXPECT_FALSE(Capture().Pixels == first.Pixels);
    // Going back to 0.5 s after 0.1 s must give the first picture again, so the result may depend
    // on the time alone and not on what was simulated before.
    sparks.Simulate(0.5f);
    EXPECT_TRUE(Capture().Pixels == first.Pixels);
}

TEST_F(EffectsTest, ParticleFollowsItsCurvesAndStaysBehindInWorldSpace) {
    Node& node = Add(R"(<Particles position="10 50" scale="2" WorldSpace="true" Burst="1" Direction="0" Spread="0"
                                   Speed="40" StartSize="2" SizeOverLife="1 0.5:5 1" ColorOverLife="#ff0000 #0000ff"/>)");
    // The particle has to be born before the node moves away, or it would start at the new place.
    Play(0.25f);
    node.SetLocalPosition(Vec2(500));
    Play(0.25f);
    const Bitmap frame = Capture();
    // The scale doubles the speed to 80, so after 0.5 s the particle is at 10 + 40 = 50. Its size
    // is 2 * 5 * 2 = 20, which covers 40 to 60, and its colour is halfway from red to blue.
    EXPECT_EQ(Roughly(frame.At(38, 50)) + Roughly(frame.At(41, 50)) + Roughly(frame.At(58, 58)), "000808808");

    // The times of a curve must not go backwards, as from 0.5 to 0.2 here.
    EXPECT_THROW(Add(R"(<Particles SizeOverLife="0.5:1 0.2:0"/>)"), TemplateError);
}

TEST_F(EffectsTest, TrailCoversTheRecentWayOnly) {
    Node& node = Add(R"(<Trail Time="0.5" Width="10" EndWidth="10" Fade="false"/>)");
    for (int x = 0; x <= 90; x += 10) {
        node.SetLocalPosition(Vec2(x, 50));
        Play(0.1f);
    }
    const Bitmap frame = Capture();
    // At 10 units per 0.1 s, half a second of trail reaches from 90 back to 40. So 37 is empty, 43
    // is covered, and 53 lies within half the width of 5.
    EXPECT_EQ(Roughly(frame.At(37, 50)) + Roughly(frame.At(43, 50)) + Roughly(frame.At(88, 53)), "000ffffff");

    node.Get<Trail>()->Clear();
    // No time passes after Clear, so the trail has to vanish at once.
    EXPECT_EQ(Roughly(Capture().At(80, 50)), "000");
}

} // namespace
