/*
 * Plays whole matches on the shipped tables, both bot matches and campaign levels, and checks how
 * they end. StartCampaign builds a level for one newcomer; RunUntil then advances it without that
 * player acting, while ScriptedPlayer plays it. The seeds are fixed, and every test here also
 * fails if an error was logged by the time it ends.
 */
#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Logic/LogicLevelListener.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/math/LogicTime.h"
#include "match_builder/MatchBuilder.h"
#include "support/logic/BotMatch.h"
#include "support/logic/RecordedLog.h"
#include "support/logic/ScriptedPlayer.h"
#include "support/logic/ShippedTables.h"

namespace {

using testing::IsEmpty;

constexpr int64_t kPlayer = 7;
constexpr int32_t kMaxSeconds = 310;

// The second counts from the start of the match, not from the call, so a later call goes on where
// the first stopped. The bound also stops a match that would not end by itself.
void RunUntil(LogicLevel& level, int32_t second) {
    while (!level.MatchEnded() && level.CurrentTick < second * LogicTime::TicksPerSecond) {
        level.NextTick();
    }
}

class PlayThroughTest : public testing::Test {
protected:
    // Declared ahead of the tables, so that it exists when LoadShippedTables runs and errors from
    // loading can be seen.
    RecordedLog log;
    const LogicDataTables& tables = LoadShippedTables();

    void TearDown() override { EXPECT_THAT(log.Errors, IsEmpty()); }

    /// By default the player has installed every module that the levels before gave them.
    std::shared_ptr<LogicLevel> StartCampaign(const LogicCampaignData& row, int32_t seed,
                                              std::shared_ptr<LogicLevelListener> listener = nullptr,
                                              std::optional<int32_t> awardsInstalled = std::nullopt) const {
        // The row's place is the number of levels before it: row 0 gives no awards, row 3 gives
        // three.
        const LogicLevelParticipant player =
            ScriptedPlayer::Newcomer(kPlayer, awardsInstalled.value_or(row.DataIndex()));
        return MatchBuilder::CreateLevel({.Level = row.Level, .Campaign = &row, .Seed = seed, .Participants = {player}},
                                         std::move(listener));
    }
};

/// The parameter is a zone. Together they bring in every ship, module and turret.
class BotMatchTest : public PlayThroughTest, public testing::WithParamInterface<int32_t> {};

TEST_P(BotMatchTest, EveryModeEndsTheSameAfterASaveAndLoad) {
    constexpr int32_t kSaveSecond = 70;
    for (const std::string& name : MultiplayerLevelNames()) {
        SCOPED_TRACE(name);
        const auto level = CreateBotMatch(name, GetParam(), GetParam());
        RunUntil(*level, kSaveSecond);
        // A match already over would leave nothing to compare after the load.
        ASSERT_FALSE(level->MatchEnded());

        LogicLevelListener listener;
        LogicLevel loaded(level->LevelID, listener);
        loaded.LoadFromFB(level->SaveSnapshot());
        // RunUntil stops by this tick, so both copies need the same one to play equally long.
        loaded.CurrentTick = level->CurrentTick;

        RunUntil(*level, kMaxSeconds);
        RunUntil(loaded, kMaxSeconds);
        EXPECT_TRUE(level->MatchEnded());
        EXPECT_EQ(loaded.CalculateChecksum(), level->CalculateChecksum());
        EXPECT_TRUE(loaded.SaveSnapshot() == level->SaveSnapshot());
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, BotMatchTest, testing::Values(1, 3, 4));

TEST_F(PlayThroughTest, ANewcomerWinsEveryCampaignLevel) {
    ASSERT_GE(tables.m_lstCampaigns.Count(), tables.Globals.CombatUnlockLevel);
    for (const LogicCampaignData& row : tables.m_lstCampaigns) {
        // Also as the account started, for a player who leaves their rewards in storage.
        for (const std::optional<int32_t> awards : {std::optional<int32_t>(), std::optional<int32_t>(0)}) {
            for (const int32_t seed : {1, 100'000, 200'000}) {
                const auto level = StartCampaign(row, seed, nullptr, awards);
                // The optional is tested for having a value, not for its number, so the 0 counts
                // as true and prints "no".
                SCOPED_TRACE(fmt::format("{}, seed {}, {} awards", row.Name, seed, awards ? "no" : "all"));
                EXPECT_TRUE(ScriptedPlayer(kPlayer).PlayToEnd(*level, kMaxSeconds));
                EXPECT_TRUE(level->client_SPSuccess);
            }
        }
    }
}

TEST_F(PlayThroughTest, NoLessonIsOverBeforeItsLastPrompt) {
    struct Prompts : LogicLevelListener {
        void ShowTutorialPrompt(const std::string& tid) override {
            if (!tid.empty()) {
                // Storing the text and not the key makes a key without a text show up as an empty
                // entry below.
                Texts.push_back(LogicDataTables::Instance->GetLocString(tid));
            }
        }
        std::vector<std::string> Texts;
    };
    for (const auto& [index, count] : {std::pair{0, 3U}, {1, 5U}, {2, 2U}}) {
        const auto prompts = std::make_shared<Prompts>();
        const auto level = StartCampaign(tables.m_lstCampaigns[index], 1, prompts);
        ScriptedPlayer(kPlayer).PlayToEnd(*level, kMaxSeconds);
        EXPECT_THAT(prompts->Texts, testing::AllOf(testing::SizeIs(count), testing::Each(testing::Ne(""))));
    }
}

TEST_F(PlayThroughTest, APlayerWhoDoesNothingLosesTheLevelsThatDoNotWait) {
    // The levels before this one wait for the player, so doing nothing there would not end them.
    constexpr int32_t kFirstWithoutPauses = 2;
    for (int32_t index = kFirstWithoutPauses; index < tables.m_lstCampaigns.Count(); ++index) {
        const auto level = StartCampaign(tables.m_lstCampaigns[index], 1);
        RunUntil(*level, kMaxSeconds);
        EXPECT_TRUE(level->MatchEnded()) << index;
        EXPECT_FALSE(level->client_SPSuccess) << index;
    }
}

} // namespace
