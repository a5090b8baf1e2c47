/*
 * Plays short matches in each game mode and checks who is ranked where, which events the listener
 * hears and on which tick the match ends. A mode is switched on by placing its behavior object in
 * the level after the start, so table rows come first, then StartWithShips or Start, then Collapse
 * or Enable. Several modes look at their goal just once a second, that is every tenth tick.
 * Reloads in the middle of a match make sure that the modes carry on from saved state.
 */
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Logic/level/LevelContents.h"
#include "support/logic/LevelFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A second start within a test begins a fresh match with its own players and ids, so the mode has
// to be enabled again.
class GameModesTest : public LevelFixture {
protected:
    void Sink(std::initializer_list<int64_t> players) {
        for (const int64_t player : players) {
            // The ships lose their hit points before a single tick runs, so the players given
            // together fall at the same moment. Each of them must still have a ship.
            Level->GetShipForPlayer(player)->SetHP(0);
        }
        Tick();
    }

    std::vector<int32_t> Positions() const {
        std::vector<int32_t> positions;
        for (const auto& [playerId, participant] : Level->ParticipatingPlayerInfos) {
            // A player without a rank shows as -1; the best rank is 0.
            positions.push_back(participant.FinalPositionInlevel);
        }
        return positions;
    }

    /// One ship for each entry, of that team, owned by the players 1, 2, and so on.
    void StartWithShips(std::initializer_list<int32_t> teams) {
        Start();
        int64_t player = 0;
        for (const int32_t team : teams) {
            // The last entry decides, so a list should hold either teams or kNoTeam throughout.
            Level->TeamBased = team != kNoTeam;
            AddShip(++player, {0, 0}, team);
        }
    }

    LevelBehaviorCollapse& Collapse(int32_t radius = 20000, std::vector<int32_t> reductions = {0},
                                    std::vector<int32_t> cycles = {1000}, std::vector<int32_t> stageEnds = {}) {
        // With the default values the circle is wide and shrinks by 0, so it does not interfere
        // with tests about ranking. The level owns the object, and the reference lasts until the
        // behavior is replaced.
        Level->CollapseBehavior = std::make_unique<LevelBehaviorCollapse>(radius, reductions, cycles, stageEnds);
        return *Level->CollapseBehavior;
    }

    template <class Behavior>
    static Behavior& Enable(std::unique_ptr<Behavior>& behavior) {
        behavior = std::make_unique<Behavior>();
        return *behavior;
    }

    /// What a mode adds to the checksum.
    template <class Behavior>
    static int32_t ChecksumOf(const Behavior& behavior) {
        int32_t checksum = 0;
        behavior.CalculateChecksum(checksum);
        return checksum;
    }
};

TEST_F(GameModesTest, CollapseRanksPlayersByTheOrderInWhichTheyFall) {
    StartWithShips({kNoTeam, kNoTeam, kNoTeam, kNoTeam});
    Collapse();
    AddShip(0, {0, 0});

    // Owner 0 is no participant: the loss is neither ranked nor reported.
    Sink({0});
    EXPECT_THAT(Listener.Events, IsEmpty());
    Sink({2});
    EXPECT_THAT(Positions(), ElementsAre(-1, 3, -1, -1));
    Sink({4, 1});

    // A fallen player gets the number of those still afloat: 3 for the first, and 1 for both who
    // fall together. The events follow the player ids, not the order given to Sink.
    EXPECT_THAT(Positions(), ElementsAre(1, 3, 0, 1));
    EXPECT_THAT(Listener.Events, ElementsAre("OnPlayerDefeated 2", "OnBattleshipLost", "OnPlayerDefeated 1",
                                             "OnPlayerDefeated 4", "OnMatchEnded false", "OnBattleshipLost"));
}

TEST_F(GameModesTest, CollapseOfTheLastPlayers) {
    StartWithShips({kNoTeam, kNoTeam});
    Collapse();
    Sink({1, 2});
    // When the last two fall at once nobody takes rank 0, whereas a player who was alone from the
    // start gets it.
    EXPECT_THAT(Positions(), ElementsAre(1, 1));
    EXPECT_TRUE(Level->MatchEnded());

    StartWithShips({kNoTeam});
    Collapse();
    Sink({1});
    EXPECT_THAT(Positions(), ElementsAre(0));
}

TEST_F(GameModesTest, CollapseOfTeams) {
    Tables.Row("campaign", "Arena GoalType=Survive");
    StartWithShips({0, 0, 1});
    Collapse();
    Level->SetSinglePlayerCampaignMapIndex(0);
    Sink({1});
    EXPECT_THAT(Positions(), ElementsAre(2, -1, -1));
    Sink({3});
    // The winning team shares rank 0, so player 1, ranked 2 after falling, moves up again. The
    // match also counts as a success although that ship is gone.
    EXPECT_THAT(Positions(), ElementsAre(0, 0, 1));
    EXPECT_THAT(Listener.Events, ElementsAre("OnBattleshipLost", "OnMatchEnded true", "OnBattleshipLost"));

    StartWithShips({0, 1});
    Collapse();
    Sink({1, 2});
    EXPECT_THAT(Positions(), ElementsAre(1, 1));
    EXPECT_TRUE(Level->MatchEnded());
}

TEST_F(GameModesTest, TheCircleShrinksByStagesAndKillsWhatIsOutside) {
    StartWithShips({kNoTeam});
    // The radius drops by 100 every 2 ticks, and by 500 every 3 ticks once the first stage has
    // ended on tick 5.
    const LevelBehaviorCollapse& collapse = Collapse(1000, {100, 500}, {2, 3}, {5});
    const int32_t navPoint = AddNavPoint({850, 0}).ObjectID;
    const int32_t onTheEdge = AddFighter("Buoy", 0, {0, 900}).ObjectID;
    const LogicFighter& atTheOrigin = AddFighter("Buoy", 0, {0, 0});

    TickTo(3);
    EXPECT_EQ(collapse.CurrentKillRadius, 900);
    // A distance equal to the radius still counts as inside; the buoy at 900 dies with the next
    // reduction, to 800.
    EXPECT_EQ(Level->GetFighterByObjectId(onTheEdge)->CurrentHP(), 100);
    TickTo(4);
    EXPECT_EQ(Level->GetGameObjectById(navPoint), nullptr);
    EXPECT_EQ(Level->GetFighterByObjectId(onTheEdge)->CurrentHP(), 0);

    ExpectSameAfterReload(4);
    EXPECT_EQ(collapse.CurrentKillRadius, 300);
    // The radius and the current reduction carry weights of their own, while the reductions and
    // cycles are added plainly as 100 + 2 + 500 + 3.
    EXPECT_EQ(ChecksumOf(collapse), 300 * 277 + 500 * 347 + 3 * 773 + 3 * 863 + 167 + 100 + 2 + 500 + 3);

    TickTo(12);
    // 300 less 500 stops at 0. What stands exactly on the origin survives even then.
    EXPECT_EQ(collapse.CurrentKillRadius, 0);
    EXPECT_TRUE(Level->MatchEnded());
    EXPECT_EQ(atTheOrigin.CurrentHP(), 100);
}

TEST_F(GameModesTest, ARespawnedShipKeepsItsIdAndWipesOutTheEnemiesInItsSector) {
    Tables.Row("levels", "Arena RespawnMs=500 RespawnInvincMs=300");
    StartWithShips({0, 1});
    const LogicVector2 home = CenterOf(1, 0);
    // The key is an object id: player 1's ship is object 0. Player 2's ship has no entry and
    // therefore stays away for good.
    Enable(Level->RespawnBehavior).InitialPositions[0] = {home, 90000};
    const LogicBattleship& ally = AddShip(3, home, 0);
    const LogicBattleship& enemy = AddShip(4, home, 1);
    const LogicFighter& enemyFighter = AddFighter("Buoy", 4, home, 1);

    Sink({1, 2});
    // One ship is waiting, due on tick 6: it fell on tick 1, and 500 ms are five ticks.
    EXPECT_EQ(ChecksumOf(*Level->RespawnBehavior), 1 + 6 * 2);
    TickTo(5);
    EXPECT_EQ(Level->GetShipForPlayer(1), nullptr);
    ExpectSameAfterReload(1);

    const LogicBattleship* ship = Level->GetBattleshipByObjectId(0);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->GetSector(), Level->HexGrid.GetSector(1, 0));
    EXPECT_EQ(ship->GetMovementComponent().HeadingAngleFP(), 90000);
    EXPECT_EQ(ship->CurrentHP(), 1000);
    EXPECT_TRUE(ship->PreventTargeting());
    EXPECT_EQ(ally.CurrentHP(), 1000);
    // The returning ship deals 999999 damage to enemies in its sector, and the ally beside it
    // keeps its 1000.
    EXPECT_EQ(enemy.CurrentHP(), 1000 - 999999);
    EXPECT_LE(enemyFighter.CurrentHP(), 0);
    EXPECT_EQ(Level->GetShipForPlayer(2), nullptr);
}

TEST_F(GameModesTest, ARespawnTakesAtLeastOneTick) {
    StartWithShips({0});
    Enable(Level->RespawnBehavior).InitialPositions[0] = {};

    Sink({1});
    // No delay is configured here, yet the ship is missing for the tick in which it sank.
    EXPECT_EQ(Level->CountBattleships(), 0);
    Tick();
    EXPECT_EQ(Level->CountBattleships(), 1);
    EXPECT_THAT(Log.Errors, IsEmpty());
}

TEST_F(GameModesTest, HoldingEverySectorBringsTheTimeLimitForward) {
    Tables.Row("levels", "Arena TimeLimit=60");
    StartWithShips({0});
    AddPlayer(2, 1);
    const LevelBehaviorSectorCapture& capture = Enable(Level->CaptureBehavior);
    Level->SetTimeLeftTicks(500);
    Level->HexGrid.GetSector(0, 0)->Capture = LogicSectorCapture{0, 0, 8000};
    // Full control by team 0 counts even though team 1 holds a part of the same sector.
    Level->HexGrid.GetSector(1, 0)->Capture = LogicSectorCapture{100000, 30001, 8000};

    TickTo(19);
    // On tick 10 the score takes the average of both sectors: (80000 + 100000) / 2 = 90000 for
    // team 0 and 30001 / 2 = 15000 for team 1.
    EXPECT_EQ(capture.Team0ScoreFP, 90000);
    EXPECT_EQ(ChecksumOf(capture), 90000 + 15000 * 5);
    ExpectSameAfterReload(1);
    // The first sector is full from tick 13. The check on tick 20 finds both held and cuts the
    // remaining 480 ticks to 1.
    EXPECT_EQ(Level->TimeLeftTicks(), 1);
    Tick();

    EXPECT_THAT(Positions(), ElementsAre(0, 1));
    EXPECT_THAT(Listener.Events, ElementsAre("OnMatchEnded false"));
}

TEST_F(GameModesTest, AnAssaultEndsOnTheSecondAfterABaseFallsOrAtTheTimeLimit) {
    Tables.Row("levels", "Arena TimeLimit=60");
    const auto startAssault = [&] {
        StartWithShips({0, 1});
        LevelBehaviorBaseAssault& assault = Enable(Level->AssaultBehavior);
        assault.team0BaseId = AddFighter("Buoy", 0, CenterOf(0, -2), 0).ObjectID;
        assault.team1BaseId = AddFighter("Buoy", 0, CenterOf(0, 2), 1).ObjectID;
        Level->SetTimeLeftTicks(15);
    };

    startAssault();
    EXPECT_EQ(ChecksumOf(*Level->AssaultBehavior), 2 + 3 * 5);
    Level->GetFighterByObjectId(2)->SetHP(-5);
    ExpectSameAfterReload(20);
    // The base falls at once, but the match runs on to the check on tick 10; the remaining ticks
    // of the call change nothing.
    EXPECT_EQ(Level->CurrentTick, 10);
    EXPECT_THAT(Positions(), ElementsAre(1, 0));

    startAssault();
    Tick(20);
    EXPECT_EQ(Level->CurrentTick, 15);
    // With both bases standing at the time limit neither team wins, so both get rank 1.
    EXPECT_THAT(Positions(), ElementsAre(1, 1));
}

TEST_F(GameModesTest, TheSiegeLeaderSpendsItsRelicsOnAWave) {
    for (int32_t row = 1; row <= 7; ++row) {
        Tables.Row("fighters", fmt::format("Row{} MaxHealth=1|2|3|4|5|6|7|8|9|10 MoveScript=3", row));
    }
    Tables.Row("levels", "Arena SiegeModelSpawnMs=100!200!200!300");
    Start();
    LevelBehaviorSiege& siege = Enable(Level->SiegeBehavior);
    // The first entry, 100 ms, comes due here with no relics on either side. It is announced as 0
    // 0 but sends no wave, so the ids of the next one start at 0.
    Tick();
    for (const int32_t team : {0, 1, 1, 1}) {
        siege.OnRelicCollected(team);
    }
    EXPECT_EQ(ChecksumOf(siege), 1 + 3 * 7);
    ExpectSameAfterReload(1);

    // 200 ms is listed twice, yet tick 2 sends one wave of 35 and one message.
    EXPECT_EQ(Listener.Spawned.size(), 5u * 7u);
    EXPECT_EQ(Level->GetFighterByObjectId(0)->GetPosition(), CenterOf(-2, 0) + LogicVector2(0, 1000));
    EXPECT_EQ(Level->GetFighterByObjectId(3)->GetPosition(), CenterOf(-2, 0) + LogicVector2(0, -1000));
    const LogicFighter& siegeShip = *Level->GetFighterByObjectId(34);
    EXPECT_EQ(siegeShip.GetPosition(), CenterOf(2, -2));
    EXPECT_EQ(siegeShip.GetFighterData().Name, "Row7");
    // Three relics give level 2, counted from 0. With 15 relics the level stops at 9, the last of
    // the ten in the table.
    EXPECT_EQ(siegeShip.ShipUpgradeLevel, 2);
    EXPECT_EQ(siegeShip.TeamID, 1);
    EXPECT_EQ(siegeShip.GetMovementComponent().HeadingAngleFP(), 180000);

    siege.team0Score += 14;
    Tick();
    EXPECT_EQ(Level->GetFighterByObjectId(35 + 30)->ShipUpgradeLevel, 9);
    EXPECT_EQ(Level->GetFighterByObjectId(35 + 30)->GetPosition(), CenterOf(2, 0));
    // The wave costs the leader everything, so team 1 is back at 0, while team 0 keeps its 1 and
    // reaches 15 with the 14 added.
    EXPECT_THAT(Listener.Events, ElementsAre("ShowSiegeMessage_ShipSpawning 0 0", "ShowSiegeMessage_ShipSpawning 1 3",
                                             "ShowSiegeMessage_ShipSpawning 15 0"));
}

TEST_F(GameModesTest, EachScheduledRelicTakesAGeneratorOfItsOwn) {
    Tables.Row("levels",
               "Arena RelicSpawnSectors1=0!0 RelicSpawnMs1=200!200!900 RelicSpawnSectors2=9!9 RelicSpawnMs2=200");
    Start();
    Enable(Level->SiegeBehavior);
    const LogicNavPoint& first = AddNavPoint({0, 0});
    const LogicNavPoint& second = AddNavPoint({500, 0});

    Tick();
    EXPECT_FALSE(first.HasRelic || second.HasRelic);
    Tick();
    EXPECT_TRUE(first.HasRelic && second.HasRelic);
    // Three entries are due on tick 2, one of them for the cell (9, 9), where no nav point stands;
    // the one at 900 ms is still to come.
    EXPECT_EQ(Level->RandomSeed(), 3);
}

TEST_F(GameModesTest, SurvivalEndsOnTheSecondAfterTheLastShipIsGone) {
    StartWithShips({0});
    Enable(Level->SurvivalBehavior);
    TickTo(12);
    Sink({1});
    ExpectSameAfterReload(20);
    // The ship sinks on tick 13, and the end waits for the check on tick 20. Survival hands out no
    // ranks.
    EXPECT_EQ(Level->CurrentTick, 20);
    EXPECT_THAT(Positions(), ElementsAre(-1));
}

TEST_F(GameModesTest, TheBossComesOnceAndCountsAsABattleship) {
    Tables.Row("levels", "Arena BSBoss=Cruiser");
    StartWithShips({0});
    Enable(Level->BossBehavior);
    TickTo(40);
    EXPECT_EQ(Level->CountBattleships(), 1);
    ExpectSameAfterReload(1);

    const LogicBattleship& boss = *Level->GetBattleshipByObjectId(Level->BossBehavior->BossObjectID());
    EXPECT_EQ(boss.GetPosition(), LogicVector2(0, 10000));
    EXPECT_EQ(boss.GetMovementComponent().HeadingAngleFP(), 180000);
    EXPECT_EQ(boss.TeamID, 1);
    EXPECT_EQ(boss.Turrets.size(), 2u);
    EXPECT_NE(boss.AIHandler, nullptr);
    EXPECT_EQ(Level->RandomSeed(), 1);

    Sink({1});
    // The player's ship is gone by tick 42, but the match goes on because the boss still counts.
    // It ends on tick 60, the first full second after the boss has sunk.
    TickTo(55);
    Sink({LevelBehaviorBossFight::kBossOwnerId});
    ExpectSameAfterReload(20);
    EXPECT_EQ(Level->CurrentTick, 60);
    EXPECT_EQ(Level->CountBattleships(), 0);
}

TEST_F(GameModesTest, ACampaignMapIsDecidedByItsGoalAfterTwentySeconds) {
    Tables.Rows("campaign", {"Ships GoalType=DestroyEnemyBattleships", "Fighters GoalType=DestroyEnemyFighters",
                             "Stay GoalType=Survive"});
    const auto outcome = [&](int32_t campaign, std::vector<int64_t> shipOwners, std::vector<int64_t> fighterOwners) {
        Start();
        Level->SetSinglePlayerCampaignMapIndex(campaign);
        for (const int64_t owner : shipOwners) {
            AddShip(owner, {0, 0});
        }
        for (const int64_t owner : fighterOwners) {
            AddFighter("Buoy", owner, {0, 0});
        }
        // The goal is judged from tick 200 on, so tick 199 must still leave the match open.
        Level->CurrentTick = 198;
        Tick();
        EXPECT_FALSE(Level->MatchEnded());
        ExpectSameAfterReload(1);
        return std::string(!Level->MatchEnded() ? "open" : Level->client_SPSuccess ? "won" : "lost");
    };

    EXPECT_EQ(outcome(0, {1}, {0}), "won");
    EXPECT_EQ(outcome(0, {1, -2}, {}), "open");
    EXPECT_EQ(outcome(0, {-2}, {}), "lost");
    // Fighters are the goal here, so the enemy battleship and the player's own fighter do not
    // stand in the way. One of owner 0 does, as the next case shows.
    EXPECT_EQ(outcome(1, {1, -2}, {1}), "won");
    EXPECT_EQ(outcome(1, {1}, {1, 0}), "open");
    EXPECT_EQ(outcome(2, {1}, {}), "open");
    EXPECT_EQ(outcome(2, {}, {}), "lost");
}

} // namespace
