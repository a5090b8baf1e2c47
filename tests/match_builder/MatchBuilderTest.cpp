/*
 * Builds levels, ships and bots from the shipped tables and checks what comes out. Most tests go
 * through Build, which looks up a level by name and hands it to MatchBuilder with a seed and the
 * players that Player makes. The others call Loadout, BotFactory or the stress test directly. Some
 * look at a level just as it was built, while others run it tick by tick with NextTick first.
 * Seeds are fixed numbers, so the random choices drawn from them are the same on each run.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Logic/level/LogicLevel.h"
#include "Logic/level/combat/LogicTurret.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicRandom.h"
#include "match_builder/BotFactory.h"
#include "match_builder/Loadout.h"
#include "match_builder/MatchBuilder.h"
#include "match_builder/StressTest.h"
#include "match_builder/TurretFactory.h"
#include "support/logic/RecordedLog.h"
#include "support/logic/ScriptedPlayer.h"
#include "support/logic/ShippedTables.h"

namespace {

using testing::ElementsAre;

// A team of -1 states no wish and leaves the choice to the builder.
LogicLevelParticipant Player(int64_t id, int8_t team = -1) {
    LogicLevelParticipant player = ScriptedPlayer::Newcomer(id, 0);
    player.TeamID = team;
    return player;
}

// Pairs the row of each module in its table with its upgrade level, in the order in which the ship
// holds them. The ability module is not among them, as the ship keeps it apart.
std::vector<std::pair<int32_t, int32_t>> ModulesAndLevels(const LogicBattleship& ship) {
    std::vector<std::pair<int32_t, int32_t>> modules;
    for (const auto& module : ship.EquippedModules) {
        modules.emplace_back(module->GetData().DataIndex(), module->FixedUpgradeLevel);
    }
    return modules;
}

// The names come in the order of the calls below, each with a blank after it, and expected strings
// must be spelled the same way. A level with assault, siege and respawn gives "assault siege
// respawn ".
std::string ModesOf(const LogicLevel& level) {
    std::string modes;
    // Generic, because it takes pointers to different types of behavior as well as a plain bool.
    const auto add = [&modes](const auto& behavior, const char* name) { modes += behavior ? name : ""; };
    add(level.CollapseBehavior, "collapse ");
    add(level.CaptureBehavior, "capture ");
    add(level.AssaultBehavior, "assault ");
    add(level.SiegeBehavior, "siege ");
    add(level.SurvivalBehavior, "survival ");
    add(level.BossBehavior, "boss ");
    add(level.RespawnBehavior, "respawn ");
    add(!level.Spawners.empty(), "spawners ");
    return modes;
}

class MatchBuilderTest : public testing::Test {
protected:
    // Declared before the tables, so it already exists while they are loaded.
    RecordedLog log;
    const LogicDataTables& tables = LoadShippedTables();

    std::shared_ptr<LogicLevel> Build(std::string_view name, std::vector<LogicLevelParticipant> players,
                                      int32_t seed = 1) const {
        return MatchBuilder::CreateLevel({.Level = tables.GetLevelByName(name),
                                          .Campaign = tables.GetCampaignByName(name),
                                          .Seed = seed,
                                          .Participants = std::move(players)});
    }
};

TEST_F(MatchBuilderTest, ARowRunsTheModesWhoseColumnsItFills) {
    const std::pair<std::string, std::string> cases[] = {
        {"Sandbox", ""},
        {"MP_Collapse", "collapse "},
        {"MP_Capture", "capture respawn "},
        {"MP_Assault", "assault respawn "},
        {"MP_Siege", "assault siege respawn "},
        {"MP_Survival", "capture survival spawners "},
        {"MP_Boss", "assault boss respawn spawners "},
    };
    // No players are passed, so the modes found here come from the row alone.
    for (const auto& [name, modes] : cases) {
        EXPECT_EQ(ModesOf(*Build(name, {})), modes) << name;
    }
}

TEST_F(MatchBuilderTest, BotsFillTheSeatsAndEveryShipSettlesOnItsNavPoint) {
    for (const std::string& name : MultiplayerLevelNames()) {
        SCOPED_TRACE(name);
        const auto level = Build(name, {Player(5)});
        // One player is given, so the remaining seats up to TotalBattleships must have been filled
        // with bots.
        ASSERT_EQ(std::ssize(level->ParticipatingPlayerInfos), level->GetLevelData().TotalBattleships);
        EXPECT_FALSE(level->FindParticipant(-1)) << "the boss's owner";
        for (const auto& [id, participant] : level->ParticipatingPlayerInfos) {
            const LogicBattleship& ship = *level->GetShipForPlayer(id);
            EXPECT_EQ(ship.ObjectID, participant.ShipInLevelObjectID);
            EXPECT_EQ(ship.TeamID, participant.TeamID);
            // Player 5 is the one human, and his ship alone must have no AI.
            EXPECT_EQ(ship.AIHandler != nullptr, id != 5);
        }

        // Ships are still flying in during the intro, so their places can be judged only after its
        // last tick.
        while (level->CurrentTick < level->GetLevelData().IntroCamAnimTimeTicks) {
            level->NextTick();
        }
        const LogicBattleship& own = *level->GetShipForPlayer(5);
        EXPECT_TRUE(own.GetMoveScript().CanStartMoving()) << "still flying in when the intro is over";
        const LogicVector2 navPoint = level->GetGameObjectById(own.ClaimedNavPointID)->GetPosition();
        EXPECT_LT(LogicVector2::Distance(own.GetPosition(), navPoint), 200);
    }
}

TEST_F(MatchBuilderTest, TeammatesStayTogetherAndStrangersAreSpread) {
    const auto teams = [](const LogicLevel& level, int64_t players) {
        std::vector<int32_t> result;
        for (int64_t id = 1; id <= players; ++id) {
            result.push_back(level.FindParticipant(id)->TeamID);
        }
        return result;
    };
    // The two who asked for team 0 fill it, so the player without a wish goes to team 1.
    EXPECT_THAT(teams(*Build("MP_Capture", {Player(1), Player(2, 0), Player(3, 0)}), 3), ElementsAre(1, 0, 0));
    // Two players without a wish end up against each other where there are two sides.
    EXPECT_THAT(teams(*Build("MP_Capture", {Player(1), Player(2)}), 2), ElementsAre(0, 1));
    // In survival the players share one side, so both get team 0.
    EXPECT_THAT(teams(*Build("MP_Survival", {Player(1), Player(2)}), 2), ElementsAre(0, 0));
    // This mode has no teams, and the wish for team 0 gives way to -1.
    EXPECT_THAT(teams(*Build("MP_Collapse", {Player(1, 0), Player(2, 0)}), 2), ElementsAre(-1, -1));
}

// The same seed must give the same snapshot twice. The comparison with another seed shows that the
// seed has an effect at all, which a constant layout would fail.
TEST_F(MatchBuilderTest, TheSeedAloneDecidesTheLayout) {
    const auto snapshot = [this](int32_t seed) { return Build("MP_Collapse", {Player(1)}, seed)->SaveSnapshot(); };
    EXPECT_TRUE(snapshot(3) == snapshot(3));
    EXPECT_FALSE(snapshot(3) == snapshot(4));
}

TEST_F(MatchBuilderTest, ASetupThatDoesNotFitIsRefused) {
    LogicLevelParticipant overUpgraded = Player(1);
    overUpgraded.ModuleUpgradeLevels[0] = 99;
    LogicLevelParticipant unknownShip = Player(1);
    unknownShip.ShipDataIndex = 99;

    EXPECT_THROW(Build("NoSuchLevel", {}), std::invalid_argument);
    EXPECT_THROW(Build("ClosingRing", {Player(1), Player(2)}), std::invalid_argument);
    EXPECT_THROW(Build("MP_Collapse", {Player(1), Player(1)}), std::invalid_argument);
    // Three players who all ask for team 0 are one too many for a side, though two of them are
    // accepted in the test above.
    EXPECT_THROW(Build("MP_Capture", {Player(1, 0), Player(2, 0), Player(3, 0)}), std::invalid_argument);
    EXPECT_THROW(Build("MP_Collapse", {overUpgraded}), std::invalid_argument);
    // An unknown ship gives a different exception from the other cases. Both types derive from
    // std::logic_error, so a caller that wants to catch them together can use that.
    EXPECT_THROW(Build("MP_Collapse", {unknownShip}), std::out_of_range);
}

// What the veteran brings along is replaced: his modules 9 to 12 give way to 5, 24 and 0, and his
// ship 2 to ship 0. No ship is placed when the level is built.
TEST_F(MatchBuilderTest, ALessonLendsItsModulesAndLeavesTheShipsToItsScript) {
    LogicLevelParticipant veteran = Player(1);
    veteran.ShipDataIndex = 2;
    veteran.InstalledModulesPerSlot = {9, 10, 11, 12};
    const auto level = Build("FirstContact", {veteran});
    EXPECT_THAT(level->GetParticipant(1).InstalledModulesPerSlot, ElementsAre(5, 24, 0));
    EXPECT_EQ(level->GetParticipant(1).ShipDataIndex, 0);
    EXPECT_EQ(level->CountBattleships(), 0);
    EXPECT_FALSE(level->HasWaypoints());
}

TEST_F(MatchBuilderTest, ALoadoutBecomesAShip) {
    LogicLevelParticipant player = Player(1);
    player.ShipDataIndex = tables.GetShipByName("Arbalest")->DataIndex();
    player.ShipUpgradeLevel = 4;
    // Slot 1 is empty, marked by -1, and is left out of the ship. Module 24 becomes the ability
    // module instead of joining the others, and takes the ship's upgrade level of 4.
    player.InstalledModulesPerSlot = {3, -1, 13, 0, 24};
    // Levels belong to slots, not to the modules that remain after empty slots are dropped: module
    // 13 in slot 2 gets level 2. The list may be shorter than the slots, so module 0 in slot 3
    // gets level 0.
    player.ModuleUpgradeLevels = {1, 0, 2};
    const LogicTurretValues turret = TurretFactory::Create(tables.m_lstTurretAppearances[1], 2);
    // The first place is left empty on purpose and the third is not named at all. Both must
    // receive the weak default turret.
    player.Turrets = {std::nullopt, turret};

    const auto ship = Loadout::CreateShip(player);
    EXPECT_THAT(ModulesAndLevels(*ship), ElementsAre(std::pair{3, 1}, std::pair{13, 2}, std::pair{0, 0}));
    ASSERT_TRUE(ship->AbilityModule);
    EXPECT_EQ(ship->AbilityModule->FixedUpgradeLevel, 4);
    ASSERT_EQ(ship->Turrets.size(), 3U);
    EXPECT_TRUE(ship->Turrets[0]->Stats().IsDefaultWeakTurret());
    EXPECT_TRUE(ship->Turrets[1]->Stats() == turret);
    EXPECT_TRUE(ship->Turrets[2]->Stats().IsDefaultWeakTurret());
}

TEST_F(MatchBuilderTest, BotsOwnOnlyWhatTheirZoneOffers) {
    LogicRandom rng(1);
    for (int32_t i = 0; i < 100; ++i) {
        // Zones count from 1 and take turns: with five of them, the rounds 0 to 4 give zones 1 to
        // 5, and round 5 starts again at 1.
        const int32_t zone = 1 + i % tables.m_lstZones.Count();
        const LogicLevelParticipant bot = BotFactory::CreateBot(-2, zone, rng);
        EXPECT_TRUE(tables.m_lstBattleshipData[bot.ShipDataIndex].IsPlayerShip);
        // A set drops duplicates, so its size of 4 proves that the bot has four different modules.
        const std::set<int32_t> modules(bot.InstalledModulesPerSlot.begin(), bot.InstalledModulesPerSlot.end());
        EXPECT_EQ(modules.size(), 4U);
        for (const int32_t index : modules) {
            EXPECT_LE(tables.m_lstModuleData[index].Zone, zone);
            EXPECT_FALSE(tables.m_lstModuleData[index].Hide);
        }
        for (const auto& turret : bot.Turrets) {
            // The name shown for a turret is looked up under its base key with the variation's
            // number at the end, so each variation a bot can get needs a text of its own.
            const std::string key = turret->Appearance->DefaultNameTID + std::to_string(turret->AppearanceVariation);
            EXPECT_NE(tables.GetLocString(key), "") << key;
        }
    }
}

TEST_F(MatchBuilderTest, TheStressTestStartsAFightOnAnyLayout) {
    for (const char* name : {"Sandbox", "MP_Capture"}) {
        const auto level = MatchBuilder::CreateLevelLayout(*tables.GetLevelByName(name), 1, nullptr, 1);
        StressTest::Populate(*level, 1);
        // Forty ticks have to be enough for player 1 to do some damage on either layout.
        while (level->CurrentTick < 40) {
            level->NextTick();
        }
        EXPECT_TRUE(level->GetShipForPlayer(1));
        EXPECT_GT(level->GetParticipant(1).TotalDamageInflicted, 0) << name;
    }
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

} // namespace
