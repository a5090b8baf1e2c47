/*
 * Lets a RandomPlayer loose on a client, once from a first launch and once from the home screen,
 * and turns whatever it throws into a test failure with the seed and the latest actions. The seed
 * and length come from Stretch, so a failed run can be tried again through the environment.
 */
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <gmock/gmock.h>

#include "Logic/messages/AllianceMessages.h"
#include "journey/RandomPlayer.h"

namespace {

/// A short stretch, unless the environment says otherwise: TESSARYN_RANDOM_PLAY="<seed> <actions>".
struct Stretch {
    uint32_t Seed = 1;
    int Actions = 300;
    bool IsCustom = false;

    Stretch() {
        // "7 2000" gives seed 7 and 2000 actions. Text that does not parse fails the test but does
        // not stop it.
        if (const char* setting = std::getenv("TESSARYN_RANDOM_PLAY")) {
            IsCustom = true;
            EXPECT_TRUE(std::istringstream(setting) >> Seed >> Actions) << "Expected a seed and a number of actions";
        }
    }
};

class RandomPlay : public testing::Test {
protected:
    /// Gives the lists of players and corporations somebody to show.
    void SetUp() override {
        LogicMessageCreateAlliance founding;
        founding.AllianceToCreate.m_allianceName = "Night Watch";
        client.AddOtherPlayer("Rival")->Request(founding);
    }

    void Play() {
        constexpr int kActionsBetweenReturns = 500;
        const Stretch stretch;
        // The engine has a generator of its own, apart from the player's, and both need the seed.
        engine::Random::Seed(stretch.Seed);
        RandomPlayer player(client, stretch.Seed);
        int done = 0;
        try {
            while (done < stretch.Actions) {
                player.Act();
                // 300 actions make one return, at the end; 1200 make three, after 500, 1000 and
                // 1200.
                if (++done % kActionsBetweenReturns == 0 || done == stretch.Actions) {
                    player.ReturnHome();
                    client.CheckScreen("random_home");
                    fmt::print("Seed {}: {} actions, {} different things tapped\n", stretch.Seed, done,
                               player.Taps().size());
                    std::fflush(stdout);
                }
            }
        } catch (const std::exception& fault) {
            // An action that throws is not yet counted in done, though it may already be in the
            // trail.
            ADD_FAILURE() << fmt::format(
                "Seed {}, after {} actions, of which the last were:\n{}\nSee {}\n{}", stretch.Seed, done,
                player.Trail(), client.Screenshot(fmt::format("random_{}", stretch.Seed)).string(), fault.what());
        }
        if (stretch.IsCustom) {
            for (const auto& [path, taps] : player.Taps()) {
                fmt::print("{:6} {}\n", taps, path);
            }
        }
    }

    BattleClient client;
};

TEST_F(RandomPlay, OfANewcomer) {
    client.Launch();
    Play();
}

TEST_F(RandomPlay, OfAVeteran) {
    client.StartAtHome();
    Play();
}

} // namespace
