/*
 * Checks the music, the sound effects and the sound files by what can be heard. The first tests
 * drive one scene at a time through a Driver and compare the names of the clips that have a voice,
 * along with the volume and position of the music sources. The mixing test plays a whole battle
 * stage into a mixer in memory and measures the peak of the rendered samples. The last test
 * decodes the files under the sounds folder and measures them unmixed.
 */
#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "client/shell/Game.h"
#include "client/shell/audio/MusicPlayer.h"
#include "client/shell/audio/SFXManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Resources.h"
#include "support/client/BattleStage.h"
#include "support/engine/Driver.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Gives one name per voice, so a clip that sounds twice is listed twice; the SFX test counts on
// that. Tests that expect two pieces at once compare without regard to order.
std::vector<std::string> Playing() {
    std::vector<std::string> names;
    for (const engine::Voice* voice : engine::AudioSource::CollectVoices()) {
        names.push_back(voice->Clip->Name());
    }
    return names;
}

TEST(MusicPlayer, WaitsForTheStingAndCrossFades) {
    engine::Driver driver;
    MusicPlayer& music = *driver.Show("shell/MusicPlayer").Get<MusicPlayer>();
    music.PlayIntroStringMusic();
    music.PlayHomeUIMusic();
    driver.Step(10);
    EXPECT_THAT(Playing(), ElementsAre("music/intro"));

    // The sting has to end before the home music starts, so this time takes in both lengths and 3
    // s more. Without looping nothing would be left to hear by then.
    driver.Run(music.IntroMusicSting->Length() + music.HomeUIMusic->Length() + 3);
    EXPECT_THAT(Playing(), ElementsAre("music/home")) << "It should have looped";

    music.PlayCombatMusic();
    driver.Run(1);
    EXPECT_THAT(Playing(), UnorderedElementsAre("music/home", "music/combat"));
    // One second into the change both pieces sound and the incoming one, on source 0, is at half
    // volume, so the cross-fade takes about 2 s.
    EXPECT_NEAR(music.MusicSources[0]->Volume, 0.5, 0.05);
    driver.Run(1.5);
    // Asking again for the piece that is playing must not restart it: its position stays at 1 +
    // 1.5 = 2.5 s.
    music.PlayCombatMusic();
    EXPECT_THAT(Playing(), ElementsAre("music/combat"));
    EXPECT_NEAR(music.MusicSources[0]->Time(), 2.5, 0.1);

    music.SetActive(false);
    // A request made while the player is off is silent, but it is remembered and starts when the
    // player is switched on.
    music.PlayHomeUIMusic();
    EXPECT_THAT(Playing(), IsEmpty());
    music.SetActive(true);
    EXPECT_THAT(Playing(), ElementsAre("music/home"));
}

TEST(MusicPlayer, SwitchedOnPlaysOnlyWhatWasAskedForWhileItWasOff) {
    engine::Driver driver;
    MusicPlayer& music = *driver.Show("shell/MusicPlayer").Get<MusicPlayer>();
    music.SetActive(false);
    music.PlayHomeUIMusic();
    music.SetActive(true);
    EXPECT_THAT(Playing(), ElementsAre("music/home"));

    music.PlayCombatMusic();
    // Three seconds outlast the cross-fade, so no request is pending when the player is switched
    // off. Switching it on again must then bring back neither piece.
    driver.Run(3);
    music.SetActive(false);
    music.SetActive(true);
    EXPECT_THAT(Playing(), IsEmpty()) << "The home music was asked for long before";
    music.SetActive(false);
    music.PlayCombatMusic();
    music.SetActive(true);
    EXPECT_THAT(Playing(), ElementsAre("music/combat"));
}

TEST(MusicPlayer, TheLastRequestWinsOverARunningCrossFade) {
    using Request = void (MusicPlayer::*)();
    constexpr Request kHome = &MusicPlayer::PlayHomeUIMusic;
    constexpr Request kCombat = &MusicPlayer::PlayCombatMusic;
    struct Step {
        double after;
        Request request;
    };
    // One row is a first piece, further requests with the pause before each, and what should be
    // heard 3 s after the last.
    struct Case {
        const char* what;
        Request first;
        std::vector<Step> steps;
        const char* expected;
        /// Where the music stands 3 s after the last request: one that was fading out and is wanted again goes on,
        /// and one that fades in all the way keeps the place it had reached on the incoming source.
        double expectedTime;
    };
    // The expected time is mostly the sum of the pauses and the final 3 s, such as 1.9 + 3 = 4.9
    // for the row that turns back late. In "three changes" it counts from the last request alone
    // and gives 3, although combat was first asked for 0.5 + 0.5 + 3 = 4 s earlier.
    const std::vector<Case> cases{
        {"home, a battle, home", kHome, {{0, kCombat}, {0.5, kHome}}, "music/home", 3.5},
        {"a battle, home, a battle", kCombat, {{0, kHome}, {0.5, kCombat}}, "music/combat", 3.5},
        {"back just before the fade ends", kHome, {{0, kCombat}, {1.9, kHome}}, "music/home", 4.9},
        {"three changes", kHome, {{0, kCombat}, {0.5, kHome}, {0.5, kCombat}}, "music/combat", 3},
        {"the same twice", kHome, {{0, kCombat}, {0.5, kCombat}}, "music/combat", 3.5},
        {"the same twice, then back", kHome, {{0, kCombat}, {0.5, kCombat}, {0.5, kHome}}, "music/home", 4},
    };
    for (const Case& c : cases) {
        engine::Driver driver;
        MusicPlayer& music = *driver.Show("shell/MusicPlayer").Get<MusicPlayer>();
        // Asking while the player is off makes the first piece start alone at the moment of
        // switching on, so the times in the table count from there.
        music.SetActive(false);
        (music.*c.first)();
        music.SetActive(true);
        for (const Step& step : c.steps) {
            driver.Run(step.after);
            (music.*step.request)();
        }
        driver.Run(3);
        EXPECT_THAT(Playing(), ElementsAre(c.expected)) << c.what;
        // However often the sources changed roles, the wanted piece must end on source 0 at full
        // volume and source 1 must be silent.
        EXPECT_FLOAT_EQ(music.MusicSources[0]->Volume, 1) << c.what;
        EXPECT_FLOAT_EQ(music.MusicSources[1]->Volume, 0) << c.what;
        EXPECT_NEAR(music.MusicSources[0]->Time(), c.expectedTime, 0.1) << c.what;
    }
}

TEST(SFXManager, ReusesItsSourcesAndCanBeSilenced) {
    engine::Driver driver;
    SFXManager& sfx = *driver.Show("shell/SFXManager").Get<SFXManager>();
    const auto playTwo = [&sfx] {
        sfx.Play3DSFX(sfx.UI_ButtonClick, nullptr, engine::Vec3(1, 2, 3));
        sfx.Play3DSFX(sfx.UI_ButtonClick, nullptr, engine::Vec3(4, 5, 6));
    };
    for (int round = 0; round < 3; ++round) {
        playTwo();
        EXPECT_EQ(Playing().size(), 2u);
        // Waits until both clicks have ended, so that the next round finds two idle sources. The
        // child count of 2 after six plays shows that they were used again.
        driver.Run(sfx.UI_ButtonClick->Length() + 0.1);
    }
    EXPECT_EQ(sfx.GetNode().ChildCount(), 2);

    sfx.SFXEnabled = false;
    playTwo();
    sfx.OnError();
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST(Sounds, MixedAsPlayedAreNeitherSilentNorClipped) {
    BattleStage stage;
    engine::Mixer mixer(engine::Mixer::Destination::Memory);
    const auto expectGoodLevel = [&](std::string_view what, double seconds) {
        float peak = 0;
        for (double time = 0; time < seconds; time += BattleStage::kFrameSeconds) {
            stage.Step();
            mixer.Update();
            // The range form of minmax returns the two samples by value, so they outlive the
            // temporary buffer that Render may hand over.
            const auto [lowest, highest] = std::ranges::minmax(mixer.Render(BattleStage::kFrameSeconds));
            // The lowest sample is negated so that a swing to either side counts as level: −0.8
            // and 0.3 give a peak of 0.8.
            peak = std::max({peak, -lowest, highest});
        }
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.05f), testing::Le(1.001f))) << what;
    };
    MusicPlayer& music = *Game::Instance->m_musicPlayer;
    expectGoodLevel("the sting", music.IntroMusicSting->Length());
    Sfx().OnLevelUp();
    Sfx().OnDialogOpened();
    expectGoodLevel("the home music under the interface", 4);

    stage.ShowMatch("MP_Capture", 700);
    stage.WatchTheFight(0.46f);
    expectGoodLevel("a fight with its music", 10);
    // With the music off, the effects have to reach the lower bound by themselves.
    music.SetActive(false);
    expectGoodLevel("a fight alone", 4);
}

TEST(Sounds, AreNeitherSilentNorClipped) {
    const std::filesystem::path folder = engine::Resources::Root() / "sounds";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) {
            // Turns a path into the name that Find takes: the file home in the subfolder music
            // becomes "music/home", without its extension.
            const std::string name = file.path().lexically_relative(folder).replace_extension();
            const auto [lowest, highest] = std::ranges::minmax(engine::Sound::Find(name)->Decode());
            // The negation is done in int, where −32768 becomes 32768 without overflow. A sample
            // at either end of the 16-bit range therefore fails the upper bound.
            EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(1000), testing::Lt(INT16_MAX)))
                << name;
        }
    }
}

} // namespace
