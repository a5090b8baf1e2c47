/*
 * Checks what bots decide: when they think, where they move, and what they fire at. The tables are
 * filled in the constructors, before Start is called. Decisions are read from their traces: the
 * claimed nav point, the hydrogen spent and the last object spawned. Some tests let the level tick
 * and so depend on the decision timer, while others call the movement or module part directly.
 * Where chance plays a part, a second generator with the same seed repeats the draws, so their
 * number and order must match the bot's.
 */
#include <set>

#include <gmock/gmock.h>

#include "Logic/level/ai/LogicAIHandler.h"
#include "Logic/level/modes/LevelBehaviorCollapse.h"
#include "Logic/level/modes/LevelBehaviorSectorCapture.h"
#include "Logic/level/modes/LevelBehaviorSiege.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "support/logic/LevelFixture.h"

namespace {

constexpr int64_t kBot = -5;
constexpr int64_t kEnemy = 2;

class BotTest : public LevelFixture {
protected:
    BotTest() {
        // A trip of 4000 units thus costs 4 hydrogen, which is 4000 in the stored fixed-point
        // amount.
        Tables.Global("HydrogenCostPer10000Units", 10)
            .Rows("effect_areas", {"Blast Radius=600 LifetimeMs=1000 DamagePerSecOrOneOff=10",
                                   "Mend Radius=600 LifetimeMs=1000 DamagePerSecOrOneOff=-10"})
            .Rows("modules", {"Bomb EffectArea=Blast HydrogenCost=2 SectorRange=2 CooldownMs=9000",
                              "Repair EffectArea=Mend HydrogenCost=2 CooldownMs=9000",
                              "Drop FighterToSpawn=Buoy NumSpawnedFighters=1 HydrogenCost=3 CooldownMs=9000"});
    }

    /// A bot with 10 hydrogen in a level that produces none.
    LogicBattleship& StartWithBot(int32_t q = 0, int32_t r = 0) {
        Start();
        Level->InitializeHydrogen(0, 10, 100);
        LogicBattleship& bot = AddShip(kBot, CenterOf(q, r), 0);
        bot.AIHandler = std::make_unique<LogicAIHandler>(bot);
        bot.SetStoredHydroFP(10000);
        return bot;
    }

    // The tables must be loaded, so call it only after Start, and with a name that is in them.
    static const LogicModuleData& Module(std::string_view name) {
        return *LogicDataTables::Instance->GetModuleByName(name);
    }

    int32_t HydrogenUsed() { return Level->GetParticipant(kBot).TotalHydroUsed; }
    // Something must have spawned, and it must still be in the level.
    const LogicGameObject& LastSpawned() const { return *Level->GetGameObjectById(Listener.Spawned.back()); }
};

/// The circle starts at 20000, shrinks by 1000 a second for 10 seconds, and then by 50 every 2 seconds.
class CollapseBotTest : public BotTest {
protected:
    CollapseBotTest() {
        // The second stage lasts 40 seconds, so its 20 steps of 50 take the circle from 10000 to
        // 9000.
        Tables.Row("levels", R"(Arena StartingAreaSize=20000 CycleSeconds=1!2 StageEndSecs=10!50
                                AreaSizeAtEndOfStages=10000!9000)");
    }

    LogicBattleship& StartInCollapse(int32_t q, int32_t r) {
        LogicBattleship& bot = StartWithBot(q, r);
        // The same stages as in the level row, but in ticks, ten to the second: cycles of 10 and
        // 20 ticks, and stages that end on ticks 100 and 500. The two must agree, as bots foresee
        // the circle from the row.
        Level->CollapseBehavior = std::make_unique<LevelBehaviorCollapse>(20000, std::vector{1000, 50},
                                                                          std::vector{10, 20}, std::vector{100, 500});
        return bot;
    }
};

TEST_F(BotTest, DecidesOnTheFirstTickAfterTheIntroAndThenEveryHalfSecondAndATick) {
    Tables.Row("levels", "Arena IntroCamAnimTimeMs=2000");
    StartWithBot();
    // The intro of 2000 ms lasts 20 ticks, and decisions follow six ticks apart, on 20, 26 and 32.
    // The seed goes up by one with each decision, so it serves as their counter.
    for (const auto& [tick, decisions] : {std::pair{19, 0}, {20, 1}, {25, 1}, {26, 2}, {32, 3}}) {
        TickTo(tick);
        EXPECT_EQ(Level->RandomSeed(), decisions) << "on tick " << tick;
    }
}

TEST_F(CollapseBotTest, ForeseesTheCircleStageByStage) {
    Start();
    // Tick 9 is still before the first step. By tick 55 five steps of 1000 are gone, and by tick
    // 119 ten. The slow stage takes its first 50 on tick 120, and after the last stage the radius
    // stays at 9000.
    for (const auto& [tick, radius] : {std::pair{9, 20000}, {55, 15000}, {119, 10000}, {120, 9950}, {9999, 9000}}) {
        EXPECT_EQ(LogicAIMovement::GetKillRadiusAtTick(tick, Level->GetLevelData()), radius) << "on tick " << tick;
    }
}

TEST_F(CollapseBotTest, WeighsANavPointByTheRoomLeftOnArrival) {
    LogicBattleship& bot = StartInCollapse(0, 0);
    const auto weightAt = [&](int32_t x) {
        return LogicAIMovement(bot).CalculateWeightForDestination(AddNavPoint({x, 0}), *Level->CollapseBehavior);
    };
    EXPECT_EQ(weightAt(4000), 100);
    // Seven seconds away, the circle is at 13000: 5500 of room, halfway from 1000 to 10000.
    EXPECT_EQ(weightAt(7500), 50);
    EXPECT_EQ(weightAt(10000), 0);

    // The next call to weightAt adds a nav point with exactly this id. The bot then claims it
    // already, so a spot that weighed 100 weighs nothing.
    bot.ClaimedNavPointID = LastSpawned().ObjectID + 1;
    EXPECT_EQ(weightAt(4000), 0);
}

TEST_F(CollapseBotTest, StaysWhileSafeAndOtherwiseFleesInwardsForFree) {
    const LogicBattleship& safe = StartInCollapse(0, 1);
    AddNavPoint({0, 0});
    Tick();
    EXPECT_EQ(safe.ClaimedNavPointID, -1);

    const LogicBattleship& bot = StartInCollapse(0, 2);
    // None of these is a step inwards to a neighbouring cell: the first lies in the bot's own
    // cell, the second in the cell further out and the third two cells in.
    AddNavPoint(CenterOf(0, 2) - LogicVector2(0, 2000));
    AddNavPoint(CenterOf(0, 3) - LogicVector2(0, 2000));
    AddNavPoint({0, 0});
    Tick();
    EXPECT_EQ(bot.ClaimedNavPointID, -1);

    const LogicNavPoint& inwards = AddNavPoint(CenterOf(0, 1));
    // Without an intro the first decision falls on tick 1 and the next on tick 7.
    TickTo(7);
    EXPECT_EQ(bot.ClaimedNavPointID, inwards.ObjectID);
    // The flight is entered in the participant's total but not taken from the ship's store, so a
    // bot without hydrogen can still flee.
    EXPECT_EQ(bot.GetStoredHydroFP(), 10000);
    EXPECT_EQ(HydrogenUsed(), 5);
}

TEST_F(CollapseBotTest, DrawsItsEscapeByWeightAndShunsACrowdedSector) {
    // Both nav points lie seven seconds away, just inside the cells that touch the centre, with more than 10000 of
    // room left when the ship gets there: each weighs the most, 100, but the ship standing in the second cell halves
    // the weight of the nav point there.
    // The seeds put the draw on either side of the first weight, and on it.
    std::set<int32_t> chosen;
    for (const int32_t seed : {0, 2, 3, 98}) {
        LogicBattleship& bot = StartInCollapse(1, 1);
        bot.SetPositionAndRefreshSector({5000, 8660});
        Level->InitializeRandom(seed);
        const LogicNavPoint& open = AddNavPoint({2500, 1200});
        const LogicNavPoint& crowded = AddNavPoint({300, 2800});
        AddShip(kEnemy, CenterOf(0, 1));
        ASSERT_EQ(open.GetSector(), Level->HexGrid.GetSector(1, 0));
        ASSERT_EQ(crowded.GetSector(), Level->HexGrid.GetSector(0, 1));

        Tick();
        // The first decision draws with the seed plus one. Of the 150 equally likely values, 0 to
        // 99 fall to the open point and 100 to 149 to the crowded one, so a draw of exactly 100
        // must pick the second.
        const int32_t drawn = LogicRandom(seed + 1).Next(100 + 50);
        EXPECT_EQ(bot.ClaimedNavPointID, drawn < 100 ? open.ObjectID : crowded.ObjectID) << "seed " << seed;
        chosen.insert(bot.ClaimedNavPointID);
    }
    EXPECT_EQ(chosen.size(), 2u);
}

TEST_F(BotTest, CapturesItsOwnSectorAndThenTheNearestThatNoFriendHas) {
    LogicBattleship& bot = StartWithBot();
    Level->TeamBased = true;
    Level->CaptureBehavior = std::make_unique<LevelBehaviorSectorCapture>();
    for (const LogicVector2 cell : {LogicVector2(0, 0), LogicVector2(0, 1), LogicVector2(0, -1), LogicVector2(1, 0)}) {
        Level->HexGrid.GetSector(cell.x, cell.y)->Capture.emplace();
    }
    AddNavPoint({0, 3000});
    AddNavPoint(CenterOf(1, 0));
    const LogicNavPoint& contested = AddNavPoint({0, -4000});
    // A friend on its way counts as much as one on the spot. This rules out the nav point at (0,
    // 3000), the nearest one in another capture cell. The enemy standing in (0, -1) rules out
    // nothing.
    AddShip(3, CenterOf(0, 3), 0).GetMoveScript().RotateTowardsThenStartMoving(CenterOf(0, 1));
    AddShip(kEnemy, CenterOf(0, -1), 1);
    LogicRandom rng(0);

    // The bot's own cell is not captured yet, so it stays until the next lines fill that cell for
    // team 0.
    LogicAIMovement(bot).UpdateMovement(rng);
    EXPECT_EQ(bot.ClaimedNavPointID, -1);

    bot.GetSector()->Capture->percentCaptureTeam0 = LogicSectorCapture::kFullyCaptured;
    LogicAIMovement(bot).UpdateMovement(rng);
    EXPECT_EQ(bot.ClaimedNavPointID, contested.ObjectID);
    EXPECT_EQ(bot.GetStoredHydroFP(), 6000);
    EXPECT_EQ(HydrogenUsed(), 4);
}

TEST_F(BotTest, FetchesTheNearestUnclaimedRelicOnceItCanPay) {
    LogicBattleship& bot = StartWithBot();
    Level->SiegeBehavior = std::make_unique<LevelBehaviorSiege>();
    const auto addRelic = [this](int32_t x) {
        LogicNavPoint& navPoint = AddNavPoint({x, 0});
        navPoint.HasRelic = true;
        return navPoint.ObjectID;
    };
    // This is the nearest nav point of them all, but it has no relic. The relic at 2000 is claimed
    // by another ship, which leaves 4000 ahead of -6000.
    AddNavPoint({1000, 0});
    addRelic(-6000);
    AddShip(kEnemy, CenterOf(0, 2)).ClaimedNavPointID = addRelic(2000);
    const int32_t nearest = addRelic(4000);

    // The trip costs 4000, so the bot is one unit short. It waits and does not settle for
    // something else.
    bot.SetStoredHydroFP(3999);
    Tick();
    EXPECT_EQ(bot.ClaimedNavPointID, -1);
    bot.SetStoredHydroFP(10000);
    TickTo(7);
    EXPECT_EQ(bot.ClaimedNavPointID, nearest);
}

TEST_F(BotTest, BombsTheHeaviestClusterWithinItsRings) {
    LogicBattleship& bot = StartWithBot();
    bot.EquipModule(Module("Bomb"), 0);
    AddFighter("Buoy", kBot, {1000, 0});
    AddFighter("Buoy", kEnemy, CenterOf(0, 2), kNoTeam, 2);
    Tick();
    EXPECT_EQ(HydrogenUsed(), 0);

    // The battleship weighs 100, the first fighter 120, and the one that is found after it no more than that.
    AddShip(kEnemy, {-2000, 0});
    AddFighter("Buoy", kEnemy, CenterOf(0, 1), kNoTeam, 1);
    AddFighter("Buoy", kEnemy, CenterOf(0, -1), kNoTeam, 1);
    TickTo(7);
    EXPECT_EQ(LastSpawned().Kind(), ObjectKind::EffectArea);
    EXPECT_EQ(LastSpawned().GetPosition(), CenterOf(0, 1));
    EXPECT_EQ(bot.GetStoredHydroFP(), 8000);

    // One unit inside the blast radius of 600 around the battleship, so a single bomb now hits
    // both. Together they outweigh the lone fighter that was bombed before.
    AddFighter("Buoy", kEnemy, {-2000, 599});
    LogicVector2 target;
    // The choice is asked for directly, as the bomb just used is still on its cooldown of nine
    // seconds.
    EXPECT_TRUE(LogicBotModuleAI::IsAGoodIdeaToUseModuleNow_AndFillActivationParams(Module("Bomb"), target, bot));
    EXPECT_EQ(target, LogicVector2(-2000, 0));
}

TEST_F(BotTest, HealsBelowThreeQuartersAheadOfItsCourse) {
    LogicBattleship& bot = StartWithBot();
    bot.EquipModule(Module("Repair"), 0);
    // Exactly three quarters is not yet below the limit; 749 is. The new value is set after tick
    // 6, just before the second decision.
    bot.SetHP(750);
    TickTo(6);
    EXPECT_EQ(HydrogenUsed(), 0);

    bot.SetHP(749);
    bot.GetMoveScript().RotateTowardsThenStartMoving({0, 9000});
    Tick();
    // The second decision draws with seed 2. One draw comes before the aiming, and then x before
    // y. The 2000 added to y is the lead along the course, which points up the y axis.
    LogicRandom rng(2);
    rng.Next(1);
    EXPECT_EQ(LastSpawned().GetPosition().x, rng.Next(-500, 500));
    EXPECT_EQ(LastSpawned().GetPosition().y, rng.Next(-1000, 1000) + 2000);
}

TEST_F(BotTest, WaitsForItsChosenModuleButUsesItsAbilityOnCredit) {
    Tables.Global("MinModuleUseTick", 5);
    LogicBattleship& bot = StartWithBot();
    bot.EquipModule(Module("Drop"), 0);
    bot.EquipModule(Module("Repair"), 0);
    LogicBotModuleAI ai(bot);
    LogicRandom rng(0);
    ai.SetNextModuleToUse(0);
    ai.OnUpdate(rng);
    EXPECT_EQ(HydrogenUsed(), 0) << "too early";

    Level->CurrentTick = 5;
    // With full hull points there is nothing to repair. The bot keeps to its choice through ten
    // updates and doesn't turn to the drop module, which it could use.
    ai.SetNextModuleToUse(1);
    for (int32_t i = 0; i < 10; ++i) {
        ai.OnUpdate(rng);
    }
    EXPECT_EQ(HydrogenUsed(), 0) << "nothing to repair";

    ai.SetNextModuleToUse(0);
    // The drop costs 3 hydrogen and only 1 is left. The equipped module therefore stays unused,
    // while the ability fires anyway and takes the store from 1000 to -2000.
    bot.SetStoredHydroFP(1000);
    bot.AbilityModule = LogicModule::CreateModule(Module("Drop"), bot, LogicModule::SHIP_ABILITY_MODULE_IDX, 0);
    ai.OnUpdate(rng);
    EXPECT_FALSE(bot.EquippedModules[0]->IsOnCooldown());
    EXPECT_EQ(bot.GetStoredHydroFP(), -2000);
    EXPECT_EQ(LastSpawned().GetSector(), bot.GetSector());

    // Nothing drew before the ability aimed: a rhombus of the sector, then a point up to 200 short of its edges.
    const LogicVector2 axes[] = {{-1000, 0}, {500, 866}, {500, -866}};
    LogicRandom aim(0);
    const int32_t rhombus = aim.Next(3);
    const int32_t alongU = aim.Next(kEdgeSize - 200);
    const int32_t alongW = aim.Next(kEdgeSize - 200);
    const LogicVector2 u = axes[rhombus];
    const LogicVector2 w = axes[(rhombus + 1) % 3];
    EXPECT_EQ(LastSpawned().GetPosition(),
              LogicVector2((alongU * u.x + alongW * w.x) / 1000, (alongU * u.y + alongW * w.y) / 1000));
}

} // namespace
