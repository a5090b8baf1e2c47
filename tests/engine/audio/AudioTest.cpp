/*
 * Checks how sounds decode, keep time, fade with distance and share channels. AddSource puts a
 * source with a half-second clip into the stage's scene; the stage's Play then lets time pass, and
 * the tests read the source's state. Voices and the mixer are asked directly, without listening to
 * any output.
 */
#include <algorithm>
#include <span>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Time.h"
#include "support/engine/PixelStage.h"

using namespace engine;

namespace {

class AudioTest : public testing::Test, public PixelStage {
protected:
    AudioSource& AddSource(std::string_view fields = "") {
        const auto xml = fmt::format(R"(<Node><AudioSource Clip="test/half_second" {}/></Node>)", fields);
        return *Add(xml).Get<AudioSource>();
    }
};

TEST_F(AudioTest, SoundsDecodeAndBadOnesAreNull) {
    // Half a second at 22,050 samples per second makes 11,025.
    EXPECT_EQ(Sound::Find("test/half_second")->Decode().size(), 22050u / 2);
    EXPECT_EQ(Sound::Find("test/broken"), nullptr);
    EXPECT_EQ(Sound::Find("test/nothing"), nullptr);
}

TEST_F(AudioTest, ClipsEndOnRealTimeWithoutADevice) {
    Time::SetScale(0);
    AudioSource& once = AddSource(R"(PlayOnEnable="true")");
    AudioSource& looping = AddSource(R"(PlayOnEnable="true" Loop="true")");
    AudioSource& shot = AddSource();
    shot.PlayOneShot(shot.Clip);
    Play(0.45f, 9);
    EXPECT_TRUE(once.IsPlaying() && shot.IsPlaying());
    Play(0.15f, 3);
    EXPECT_FALSE(once.IsPlaying() || shot.IsPlaying());
    // After 0.6 seconds the half-second clip has begun again and is 0.1 in, although the time
    // scale is 0.
    EXPECT_NEAR(looping.Time(), 0.1, 0.001);

    looping.SetActive(false);
    looping.Play();
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(AudioTest, GoesOnFromWhereItWasPausedOrPut) {
    AudioSource& source = AddSource(R"(PlayOnEnable="true")");
    Play(0.2f);
    source.Pause();
    Play(0.2f);
    source.Play();
    EXPECT_FLOAT_EQ(source.Time(), 0.2f);

    source.SetTime(0.4f);
    source.Play();
    EXPECT_FLOAT_EQ(source.Time(), 0.4f);
    // Play on a source that is already playing starts it over, whereas after Pause or SetTime it
    // goes on from there.
    source.Play();
    EXPECT_EQ(source.Time(), 0);
}

TEST_F(AudioTest, DistanceFadesAndPriorityRanks) {
    Add(R"(<Node position="10 0"><AudioListener/></Node>)");
    AddSource(R"(PlayOnEnable="true" SpatialBlend="1" MinDistance="2" Volume="0.5")");
    AddSource(R"(PlayOnEnable="true" SpatialBlend="1" MinDistance="5" MaxDistance="25" Rolloff="Linear")");
    AddSource(R"(PlayOnEnable="true" Volume="0.05" Priority="0")");

    const std::vector<Voice*> voices = AudioSource::CollectVoices();
    ASSERT_EQ(voices.size(), 3u);
    // Priority 0 comes first, though this voice is the quietest.
    EXPECT_FLOAT_EQ(voices[0]->Gain, 0.05f);
    // Linear at distance 10: (25 - 10) / (25 - 5) = 0.75.
    EXPECT_FLOAT_EQ(voices[1]->Gain, 0.75f);
    // The default rolloff gives 2 / 10 = 0.2, and the volume of 0.5 makes it 0.1.
    EXPECT_FLOAT_EQ(voices[2]->Gain, 0.1f);
    EXPECT_EQ(voices[2]->Pan, -1);
}

TEST_F(AudioTest, MixerHandsFreedChannelsToWaitingVoices) {
    Mixer mixer;
    std::vector<AudioSource*> sources;
    for (size_t i = 0; i < Mixer::kChannels + 3; ++i) {
        sources.push_back(&AddSource(R"(PlayOnEnable="true" Loop="true")"));
    }
    mixer.Update();
    EXPECT_EQ(mixer.BusyChannels(), int{Mixer::kChannels});

    std::ranges::for_each(std::span(sources).first(5), &AudioSource::Stop);
    mixer.Update();
    // Five channels fall free and the three waiting sources take theirs, which leaves two.
    EXPECT_EQ(mixer.BusyChannels(), int{Mixer::kChannels} - 2);
}

} // namespace
