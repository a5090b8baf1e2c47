/*
 * Pins down the order of work in a tick: which objects are visited and when, when additions and
 * removals take effect, and what a hold, a time limit or the end of the match leaves out. Probes
 * carry most of these tests. They write their ids to one list owned by the fixture, and TickOrder
 * empties that list, runs a tick and returns what was written. A probe's callback can change the
 * level in the middle of the tick.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "Logic/level/LevelContents.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommandDebugCommand.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "support/logic/LevelFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A nav point that notes each of its ticks and then does what the test wants.
struct Probe : LogicNavPoint {
    // Must be set before the first tick, as Tick uses it unchecked. AddProbe points it at the
    // fixture's list.
    std::vector<int32_t>* Ticked = nullptr;
    std::function<void()> OnTick = [] {};

    // The id is noted before the callback runs, so a probe that moves or destroys itself is still
    // listed. The nav point's own Tick is not called.
    void Tick() override {
        Ticked->push_back(ObjectID);
        OnTick();
    }
};

/// A campaign script that holds the level for as long as the test wants, and counts its own ticks.
struct HoldingScript : LevelBehaviorCampaignScript {
    bool Holding = true;
    int32_t Ticks = 0;

    void OnTick(LogicLevel&) override { ++Ticks; }
    bool ShouldBePaused(const LogicLevel&) const override { return Holding; }
    uint8_t GetScriptType() const override { return 0; }
    int32_t GetCurrentStage() const override { return 0; }
    void OnModulePlaced(int32_t, LogicLevel&) override {}
    void CalculateChecksumDebugInfo(ChecksumDebugger&) const override {}
    void CalculateChecksum(int32_t&) const override {}
    void LoadFromBinary(BinaryReader&) override {}
    void SaveToBinary(BinaryWriter&) const override {}
};

class LogicLevelTest : public LevelFixture {
protected:
    std::shared_ptr<Probe> AddProbe(LogicVector2 position) {
        auto probe = std::make_shared<Probe>();
        probe->Ticked = &m_ticked;
        probe->SetPosition(position);
        Level->AddObjectToScene(probe);
        return probe;
    }

    /// Runs one tick and returns the ids of the probes that it ticked, in order.
    std::vector<int32_t> TickOrder() {
        m_ticked.clear();
        Tick();
        return m_ticked;
    }

private:
    std::vector<int32_t> m_ticked;
};

TEST_F(LogicLevelTest, VisitsBySectorThenKindThenId) {
    Tables.Row("effect_areas", "Cloud Radius=100 LifetimeMs=1000");
    Start();
    // The kinds are added in the reverse of the order in which a sector visits them, so that ids
    // rising by age can't give the expected result by accident.
    AddFighter("Buoy", 0, CenterOf(0, 0));
    AddShip(1, CenterOf(0, 0));
    AddEffectArea("Cloud", 0, CenterOf(0, 0));
    AddNavPoint(CenterOf(0, 0));
    AddNavPoint(CenterOf(0, 0));
    AddShip(1, CenterOf(1, -1));
    AddNavPoint(CenterOf(-1, 1));

    std::vector<int32_t> visited;
    Level->IterateThroughAllGameObjects([&](LogicGameObject& object) { visited.push_back(object.ObjectID); });

    // Sector (1, -1) comes first with ship 5, then the origin with its nav points 3 and 4, effect
    // area 2, ship 1 and fighter 0, and last nav point 6 in (-1, 1).
    EXPECT_THAT(visited, ElementsAre(5, 3, 4, 2, 1, 0, 6));
    EXPECT_THAT(Listener.Spawned, ElementsAre(0, 1, 2, 3, 4, 5, 6));
    // Player 1 owns ships 1 and 5. The one visited first is returned, although it was added later.
    EXPECT_EQ(Level->GetShipForPlayer(1)->ObjectID, 5);
    EXPECT_EQ(Level->GetBattleshipByObjectId(0), nullptr);
}

TEST_F(LogicLevelTest, ACrossingSkipsTheFollowerAndMayTickTwice) {
    Start();
    const auto mover = AddProbe(CenterOf(0, 0));
    AddProbe(CenterOf(0, 0));
    AddProbe(CenterOf(0, 0));

    // When probe 0 leaves, the others move up one place in the sector's list. The walk goes on at
    // the second place, which now holds 2, so 1 misses its tick. Sector (1, 0) is visited later
    // and ticks 0 once more.
    mover->OnTick = [&] { mover->SetPositionAndRefreshSector(CenterOf(1, 0)); };
    EXPECT_THAT(TickOrder(), ElementsAre(0, 2, 0));

    mover->SetPositionAndRefreshSector(CenterOf(0, 0));
    // Sector (-1, 0) has already been visited by now, so this time the mover gets no second tick.
    mover->OnTick = [&] { mover->SetPositionAndRefreshSector(CenterOf(-1, 0)); };
    EXPECT_THAT(TickOrder(), ElementsAre(0, 2));
}

TEST_F(LogicLevelTest, InsertionsAndRemovalsWaitForTheEndOfTheTick) {
    Start();
    const auto actor = AddProbe({0, 0});
    // A weak pointer doesn't keep the victim alive, so its expiry shows that the level has let go
    // of it.
    const std::weak_ptr<Probe> victim = AddProbe({0, 0});
    actor->OnTick = [&] {
        // The id is given out at once, but the lookup finds the new object only after the tick.
        EXPECT_EQ(AddProbe({0, 0})->ObjectID, 2);
        EXPECT_EQ(Level->GetGameObjectById(2), nullptr);
        // Object 3 is destroyed before it is really inserted. The listener still hears of it, but
        // it never ticks.
        AddProbe({0, 0})->DestroyObject();
        victim.lock()->DestroyObject();
        victim.lock()->DestroyObject();
        EXPECT_NE(Level->GetGameObjectById(1), nullptr);
    };

    EXPECT_THAT(TickOrder(), ElementsAre(0, 1));
    EXPECT_TRUE(victim.expired());
    EXPECT_THAT(Listener.Spawned, ElementsAre(0, 1, 2, 3));

    // The old callback must go, because victim.lock() would now return null.
    actor->OnTick = [] {};
    EXPECT_THAT(TickOrder(), ElementsAre(0, 2));
    EXPECT_THAT(Log.Errors, IsEmpty());
}

TEST_F(LogicLevelTest, AnObjectOffTheMapKeepsOrFindsASector) {
    Start();
    LogicNavPoint& outsider = AddNavPoint({0, 25000});
    EXPECT_EQ(outsider.GetSector(), Level->HexGrid.GetSector(0, 3));

    // This point is off the map on the opposite side. An object that already has a sector keeps
    // it, and the reload below gives the same one back.
    outsider.SetPositionAndRefreshSector({0, -25000});
    EXPECT_EQ(outsider.GetSector(), Level->HexGrid.GetSector(0, 3));
    EXPECT_EQ(Reloaded()->GetGameObjectById(0)->GetSector()->r, 3);
}

TEST_F(LogicLevelTest, ARepeatedIdIsReportedAndLeavesNothingDangling) {
    Start();
    AddProbe(CenterOf(0, 0));
    const auto addTwin = [&](LogicVector2 position) {
        const auto twin = std::make_shared<LogicNavPoint>();
        twin->ObjectID = 0;
        twin->SetPosition(position);
        Level->AddObjectToScene(twin);
    };

    addTwin(CenterOf(1, 0));
    // The lookup now finds the twin, but the first probe is still in its sector and still ticks.
    // The twin is a plain nav point and writes nothing to the list, so the single 0 below is the
    // probe's.
    EXPECT_EQ(Level->GetGameObjectById(0)->GetPosition(), CenterOf(1, 0));
    EXPECT_THAT(TickOrder(), ElementsAre(0));

    // The second twin lands in the sector of the first. There the same key clashes within one
    // list, which throws instead of only being logged.
    EXPECT_ANY_THROW(addTwin(CenterOf(1, 0)));
    EXPECT_THAT(Log.Errors, ElementsAre("CachedObjectsById already contains id 0, lid 77",
                                        "CachedObjectsById already contains id 0, lid 77",
                                        "SortedNavPoints already contained key, key= 0, ssid=77"));
}

TEST_F(LogicLevelTest, TheTickOfTheTimeLimitRunsNothingElse) {
    Tables.Row("levels", "Arena TimeLimit=60");
    Start();
    AddProbe({0, 0});
    // Tick 1 runs as usual, tick 2 reaches the limit and skips the objects, and tick 3 runs them
    // again. CurrentTick counts all three.
    Level->SetTimeLeftTicks(2);

    EXPECT_THAT(TickOrder(), ElementsAre(0));
    EXPECT_THAT(TickOrder(), IsEmpty());
    EXPECT_THAT(TickOrder(), ElementsAre(0));
    EXPECT_EQ(Level->CurrentTick, 3);
}

TEST_F(LogicLevelTest, AHeldCampaignKeepsItsTickAndCommandsButStillSeesItsEnd) {
    Tables.Row("campaign", "Arena GoalType=Survive");
    Start();
    Level->SetSinglePlayerCampaignMapIndex(0);
    auto script = std::make_unique<HoldingScript>();
    // The reference is taken before the move. The script stays where it is on the heap, so it
    // remains valid.
    HoldingScript& holder = *script;
    Level->CustomBehavior = std::move(script);
    AddProbe({0, 0});
    LogicBattleship& ship = AddShip(1, {0, 0});
    // The command is due on tick 1. While the level is held at tick 0 it waits, and it runs on the
    // first free tick.
    Level->CommandManager.ScheduleCommand(std::make_shared<LogicCommandDebugCommand>(), 1);

    EXPECT_THAT(TickOrder(), IsEmpty());
    EXPECT_THAT(TickOrder(), IsEmpty());
    EXPECT_EQ(Level->CurrentTick, 0);
    EXPECT_EQ(holder.Ticks, 0);
    EXPECT_THAT(Listener.Events, IsEmpty());

    holder.Holding = false;
    EXPECT_THAT(TickOrder(), ElementsAre(0));
    EXPECT_EQ(Level->CurrentTick, 1);
    EXPECT_EQ(holder.Ticks, 1);
    EXPECT_THAT(Listener.Events, ElementsAre("PostProcessCommand 9999 false"));

    // Twenty seconds in, a campaign without the player's ship is lost even while it is held.
    holder.Holding = true;
    Level->CurrentTick = 200;
    ship.DestroyObject();
    EXPECT_THAT(TickOrder(), IsEmpty());
    EXPECT_EQ(Level->CurrentTick, 200);
    EXPECT_TRUE(Level->MatchEnded());
    EXPECT_EQ(Listener.Events.back(), "OnMatchEnded false");
}

TEST_F(LogicLevelTest, EndingTheMatchFinishesTheTickAndStopsTheLevel) {
    Start();
    AddProbe({0, 0})->OnTick = [&] { Level->EndMatch(true); };
    AddProbe({0, 0});

    EXPECT_THAT(TickOrder(), ElementsAre(0, 1));
    EXPECT_THAT(TickOrder(), IsEmpty());
    EXPECT_EQ(Level->CurrentTick, 1);
    EXPECT_TRUE(Level->client_SPSuccess);
    EXPECT_THAT(Listener.Events, ElementsAre("OnMatchEnded true"));
}

TEST_F(LogicLevelTest, ASpawnedFighterBringsItsEffectAndTellsItsView) {
    struct View : LogicLevelListener, ILogicGameObjectListener {
        std::vector<std::string> Calls;
        void OnObjectSpawnedDynamically(LogicGameObject& object) override { object.Listener = this; }
        void OnObjectSpawning() override { Calls.emplace_back("spawning"); }
        void OnLaunchCompleted() override { Calls.emplace_back("launched"); }
    } view;
    Tables.Row("effect_areas", "Aura Radius=500 LifetimeMs=1000|1000|1000").Row("fighters", "Buoy AttachedEffect=Aura");
    Start();
    Level->Listener = &view;
    const LogicFighterData& row = LogicDataTables::Instance->m_lstFighterData[0];

    const LogicFighter& fighter = Level->SpawnFighter(row, {100, 200}, 90, 5, 1, 2, -1, 0);
    // The last argument is 3 here and 0 above. This fighter has not completed its launch, so
    // "launched" appears only once in the calls.
    Level->SpawnFighter(row, {100, 200}, 0, 5, 1, 2, -1, 3);

    EXPECT_EQ(fighter.GetMovementComponent().HeadingAngleFP(), 90000);
    EXPECT_EQ(fighter.CurrentHP(), 140);
    EXPECT_EQ(Level->GetEffectAreaByObjectId(1)->AttachedToObjectId, 0);
    EXPECT_EQ(Level->GetEffectAreaByObjectId(1)->OwnerPlayerId, 5);
    EXPECT_THAT(view.Calls, ElementsAre("spawning", "launched", "spawning"));
}

} // namespace
