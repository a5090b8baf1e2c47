/*
 * Steps the campaign scripts through a simulated level and checks at which tick each stage begins,
 * when the script holds the level paused and what it tells the player to do. Some stages pass with
 * time and are met by ticking, while a lesson stands still until the right module is placed or a
 * command is scheduled. StartScript has to run first, because it makes the level, the player and
 * the script that the other helpers read. ExpectStageAfter and ExpectLesson each expect the script
 * to move on by exactly one stage, so their calls must follow the order of the stages.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"
#include "Logic/level/commands/LogicCommandActivateModule.h"
#include "Logic/level/commands/LogicCommandMoveBattleship.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "support/logic/LevelFixture.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

constexpr int64_t kPlayer = 9;

class CampaignScriptTest : public LevelFixture {
protected:
    CampaignScriptTest() {
        Tables.Global("HydrogenCostPer10000Units", 1)
            .Global("DefaultTurret_MaxFireRange", 1)
            .Row("levels", "Arena InitialHydro=19")
            .Row("battleships", "Raider MaxHealth=1000 MaxForwardSpeed=500")
            .Row("effect_areas", "Blast Radius=500 LifetimeMs=300 DamagePerSecOrOneOff=10");
        for (int32_t row = 1; row <= 14; ++row) {
            Tables.Row("fighters", fmt::format("Fighter{} MaxHealth=100 MoveScript=3", row));
        }
        // Module ids in the tests are row indexes, so these rows must stay in order and without
        // gaps: Module24 has to be row 24.
        for (int32_t row = 0; row <= 24; ++row) {
            Tables.Row("modules", fmt::format("Module{} HydrogenCost=0", row));
        }
        // These names repeat rows from the loop and give them the cells that the scripts depend
        // on; they are not further modules.
        Tables.Rows("modules", {"Module0 FighterToSpawn=Buoy NumSpawnedFighters=2", "Module5 CooldownMs=500",
                                "Module13 EffectArea=Blast SectorRange=1",
                                "Module24 FighterToSpawn=Fighter14 NumSpawnedFighters=1"});
    }

    /// The level produces no hydrogen.
    void StartScript(int32_t number, std::vector<int32_t> installedModules = {}) {
        Start();
        // With no income, a test can put the ship's hydrogen on a threshold, or just below it, and
        // it stays there while ticks pass.
        Level->InitializeHydrogen(0, 100, 100);
        // The modules have to be known before the script puts the player's ship into the level,
        // which happens some ticks later.
        AddPlayer(kPlayer).InstalledModulesPerSlot = std::move(installedModules);
        // The level owns the behaviour and Script only borrows it, so a second StartScript leaves
        // no use for a pointer kept from the first.
        Level->CustomBehavior = LevelBehaviorCampaignScript::CreateFromScript(number);
        Script = Level->CustomBehavior.get();
    }

    // Dereferences the lookup directly, so call it only once the player's ship is in the level.
    LogicBattleship& Ship() const { return *Level->GetShipForPlayer(kPlayer); }
    bool IsPaused() const { return Script->ShouldBePaused(*Level); }
    // Yields either the id of the single module whose button shows, or one of the constants
    // kNoModuleButtons and kAllModuleButtons.
    int32_t VisibleButtons() const { return Script->Client_GetVisibleModuleButtonsForCurrentStage(&Ship()); }

    // Checks both sides of the change: after ticks - 1 the script must still be in the stage
    // before, and one tick later in the new one. A stage that begins early fails as surely as one
    // that begins late.
    void ExpectStageAfter(int32_t ticks, int32_t stage) {
        Tick(ticks - 1);
        EXPECT_EQ(Script->GetCurrentStage(), stage - 1);
        Tick();
        EXPECT_EQ(Script->GetCurrentStage(), stage);
    }

    // Issues a command as the player would while a lesson holds the level.
    void Run(std::unique_ptr<LogicCommand> command) {
        command->SetPlayerId(kPlayer);
        Level->CommandManager.ScheduleCommand(std::move(command), Level->CurrentTick + 1);
        // Scheduling alone must lift the pause. A level that stayed paused would never reach the
        // tick on which the command is due.
        EXPECT_FALSE(IsPaused());
        Tick();
    }

    /// Expects the current lesson to point at this module, and to end with the last of these placements.
    void ExpectLesson(int32_t moduleId, LogicVector2 position, int32_t placements) {
        const int32_t stage = Script->GetCurrentStage();
        LogicVector2 suggestedPosition;
        int32_t suggestedModule = -1;
        EXPECT_TRUE(Script->GetSuggestedModulePlacement(suggestedPosition, suggestedModule));
        EXPECT_EQ(suggestedModule, moduleId);
        EXPECT_EQ(suggestedPosition, position);
        EXPECT_EQ(VisibleButtons(), moduleId);

        // A module other than the one asked for must not count. If it did, the lesson would end
        // one placement early and the pause check in the loop would fail.
        Script->OnModulePlaced(moduleId + 1, *Level);
        for (int32_t i = 0; i < placements; ++i) {
            // The pause has to hold before every placement, including the last, so a lesson of
            // five does not let go after four.
            EXPECT_TRUE(IsPaused());
            Script->OnModulePlaced(moduleId, *Level);
        }
        EXPECT_EQ(Script->GetCurrentStage(), stage + 1);
        EXPECT_FALSE(IsPaused());
    }

    int32_t SuggestedNavPoint() const {
        // Starts at 0 rather than -1, so the check below also proves that the script itself writes
        // -1 when it has nothing to suggest.
        int32_t id = 0;
        const bool suggested = Script->GetSuggestedMoveNavpointID(id, *Level);
        EXPECT_EQ(suggested, id != -1);
        return id;
    }

    LevelBehaviorCampaignScript* Script = nullptr;
};

// Stages 1 to 4 begin at ticks 80, 110, 140 and 180. The -1 among the installed modules is an
// empty entry.
TEST_F(CampaignScriptTest, FirstTutorialSetsTheScene) {
    StartScript(1, {5, -1, 24, 0, 3});
    ExpectStageAfter(80, 1);
    EXPECT_EQ(Ship().GetPosition(), LogicVector2(-1895, -1262));
    EXPECT_EQ(Ship().GetMoveScript().HeadingAngleFP(), -54000);
    EXPECT_EQ(Ship().GetMoveScript().GetForwardSpeed(), 500);
    // InitialHydro=19 in the level's row, held in thousandths.
    EXPECT_EQ(Ship().GetStoredHydroFP(), 19000);
    EXPECT_EQ(Ship().Turrets.size(), 2u);
    // Four modules are installed but three are equipped, and the empty entry leaves no gap: module
    // 24 is third in the list yet sits in slot 1.
    ASSERT_EQ(Ship().EquippedModules.size(), 3u);
    EXPECT_EQ(Ship().EquippedModules[1]->GetData().DataIndex(), 24);
    EXPECT_EQ(Ship().EquippedModules[1]->GetSlotIndex(), 1);
    EXPECT_EQ(Level->GetParticipant(kPlayer).ShipInLevelObjectID, Ship().ObjectID);
    EXPECT_EQ(VisibleButtons(), LevelBehaviorCampaignScript::kNoModuleButtons);

    ExpectStageAfter(30, 2);
    EXPECT_EQ(Level->GetShipForPlayer(0)->Data()->Name, "Raider");
    ExpectStageAfter(30, 3);
    // Two battleships, and five launches of two fighters each.
    EXPECT_EQ(Listener.Spawned.size(), 2u + 5 * 2);
    // Ids count up from 0 and the ships hold 0 and 1, so 2 is the first fighter launched.
    EXPECT_EQ(Level->GetFighterByObjectId(2)->GetPosition(), LogicVector2(2714, 7599));
    ExpectStageAfter(40, 4);
}

// A lesson may stop the level only if the player can act on it. Otherwise neither hydrogen nor
// cooldown could move on, and the level would stay stopped.
TEST_F(CampaignScriptTest, FirstTutorialPausesOnlyWhileThePlayerCanComply) {
    StartScript(1, {5, 24, 0});
    TickTo(180);
    EXPECT_FALSE(IsPaused());
    // At 19000 the level ran on; at 20000 the module is affordable and the pause sets in. The
    // three ticks that follow therefore leave the tick counter at 180.
    Ship().SetStoredHydroFP(20000);
    Tick(3);
    EXPECT_EQ(Level->CurrentTick, 180);

    // Uses the lesson's module outside the lesson, which starts its cooldown. CooldownMs=500 is
    // five ticks, so the level runs from 181 to 185 and then pauses again, however many ticks are
    // asked for.
    Run(std::make_unique<LogicCommandActivateModule>(0, LogicVector2(0, 0)));
    ExpectSameAfterReload(50);
    EXPECT_EQ(Level->CurrentTick, 185) << "the module's cooldown";
    ExpectLesson(5, {547, 933}, 1);

    // One thousandth short of the threshold, 200 ticks bring no progress; at exactly 50000 the
    // next tick starts stage 6.
    Ship().SetStoredHydroFP(49999);
    Tick(200);
    Ship().SetStoredHydroFP(50000);
    ExpectStageAfter(1, 6);
    ExpectLesson(24, {547, 933}, 1);
    ExpectStageAfter(100, 8);
    ExpectLesson(0, {1424, 1500}, 5);

    EXPECT_EQ(VisibleButtons(), LevelBehaviorCampaignScript::kAllModuleButtons);
    EXPECT_THAT(Listener.Events, ElementsAre("ShowTutorialPrompt TID_T1_WASP_PROMPT", "PostProcessCommand 4 true",
                                             "ShowTutorialPrompt ", "ShowTutorialPrompt TID_T1_BULWARK_PROMPT",
                                             "ShowTutorialPrompt ", "ShowTutorialPrompt TID_T1_DEPLOY_FIGHTERS"));
}

// Tick 180 is where the first lesson would begin. The ship has hydrogen to spare but not module 5,
// so a pause here could never be ended by the player.
TEST_F(CampaignScriptTest, ALessonForAModuleThatTheShipLacksLocksNothing) {
    StartScript(1, {24});
    TickTo(180);
    Ship().SetStoredHydroFP(99000);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(VisibleButtons(), LevelBehaviorCampaignScript::kAllModuleButtons);
}

TEST_F(CampaignScriptTest, SecondTutorialPlaysThrough) {
    StartScript(2, {0, 24, 3});
    const int32_t south = AddNavPoint(CenterOf(0, -1)).ObjectID;
    // A second nav point in the same sector, 900 off its centre, gives the script a choice; it
    // must suggest the one at the centre.
    AddNavPoint(CenterOf(0, -1) + LogicVector2(900, 0));
    const int32_t center = AddNavPoint({0, 0}).ObjectID;
    ExpectStageAfter(30, 1);
    Ship().SetStoredHydroFP(99000);
    ExpectStageAfter(50, 2);
    // Far more ticks than the stage needs, because the level stops by itself once the move is
    // asked for.
    Tick(300);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(SuggestedNavPoint(), south);

    Run(std::make_unique<LogicCommandMoveBattleship>(south));
    EXPECT_EQ(SuggestedNavPoint(), -1);
    EXPECT_THAT(Listener.Events, IsSupersetOf({"QueueCameraInterpolation 50 0 3500 50",
                                               "QueueCameraInterpolation 20 2147483647 2147483647 50",
                                               "QueueCameraInterpolation 10 0 -1500 50"}));
    ExpectStageAfter(49, 4);
    // The seed moves on when the enemy bombards, so 0 shows that nothing has been fired yet.
    EXPECT_EQ(Level->RandomSeed(), 0) << "no enemy so far";
    ExpectStageAfter(10, 5);
    // The most recent spawn at the start of stage 5 is the fighter whose death stage 7 waits for.
    LogicFighter& bulwark = *Level->GetFighterByObjectId(Listener.Spawned.back());
    ExpectStageAfter(30, 6);
    ExpectLesson(0, {900, -3500}, 5);

    // A dying Fighter14 of the player's own must not be mistaken for the enemy's: the script stays
    // in stage 7 for these 100 ticks, across a reload too.
    AddFighter("Fighter14", kPlayer, {0, 0}).SetHP(0);
    ExpectSameAfterReload(100);
    bulwark.SetHP(0);
    ExpectStageAfter(20, 8);
    EXPECT_EQ(SuggestedNavPoint(), center);
    Run(std::make_unique<LogicCommandMoveBattleship>(center));
    ExpectStageAfter(79, 10);
    ExpectLesson(24, {1000, 300}, 1);
    ExpectStageAfter(60, 12);
    ExpectLesson(3, {914, -1552}, 2);
    EXPECT_EQ(VisibleButtons(), LevelBehaviorCampaignScript::kAllModuleButtons);
}

// A ship already at the suggested nav point could not obey the prompt, and the pause would have no
// way out. The script has to pick another target.
TEST_F(CampaignScriptTest, SecondTutorialSuggestsNoMoveThatTheRulesRefuse) {
    // Where the centre has another nav point, that one; where it has none, the nearest beyond it.
    for (const bool centreHasTwo : {true, false}) {
        SCOPED_TRACE(centreHasTwo ? "two nav points at the centre" : "one nav point at the centre");
        StartScript(2, {0, 24, 3});
        const int32_t south = AddNavPoint(CenterOf(0, -1)).ObjectID;
        const int32_t center = AddNavPoint({0, 0}).ObjectID;
        // With a single nav point at the centre, the southern one is the only other place to go.
        const int32_t other = centreHasTwo ? AddNavPoint({800, 0}).ObjectID : south;
        TickTo(80);
        Ship().SetStoredHydroFP(99000);
        Tick(300);
        Run(std::make_unique<LogicCommandMoveBattleship>(south));
        ExpectStageAfter(59, 5);
        LogicFighter& bulwark = *Level->GetFighterByObjectId(Listener.Spawned.back());
        ExpectStageAfter(30, 6);
        ExpectLesson(0, {900, -3500}, 5);

        // A player who goes on ahead of the prompt is at the centre before the lesson asks for it.
        Tick(100);
        Run(std::make_unique<LogicCommandMoveBattleship>(center));
        Tick(200);
        // Makes sure that the ship really has arrived, since the rest of the test means nothing
        // otherwise.
        ASSERT_LT((Ship().GetPosition() - LogicVector2(0, 0)).GetLength(), 500);
        bulwark.SetHP(0);
        // The exact tick does not matter here, so the loop looks for stage 8 and gives up after
        // 100 ticks.
        for (int32_t tick = 0; tick < 100 && Script->GetCurrentStage() < 8; ++tick) {
            Tick();
        }
        ASSERT_EQ(Script->GetCurrentStage(), 8);
        EXPECT_TRUE(IsPaused());
        EXPECT_EQ(SuggestedNavPoint(), other);
        Run(std::make_unique<LogicCommandMoveBattleship>(other));
        EXPECT_EQ(Script->GetCurrentStage(), 9);
    }
}

// A second is ten ticks, so 29 ticks hold two bombardments, each moving the seed by one. A third
// would fall on tick 30, but that tick ends a stage and the bombardment is left out.
TEST_F(CampaignScriptTest, SecondTutorialsEnemyBombardsOnceASecond) {
    StartScript(2);
    AddShip(0, {0, 0});
    AddFighter("Buoy", kPlayer, {1500, 0});
    Tick(29);
    EXPECT_EQ(Level->RandomSeed(), 2);
    EXPECT_EQ(Listener.Spawned.size(), 2u + 2);
    TickTo(30);
    EXPECT_EQ(Level->RandomSeed(), 2) << "not on the tick that ends a stage";
}

TEST_F(CampaignScriptTest, AimsAtAFighterFarOffTheMapWithoutFailing) {
    Tables.Row("fighters", "Fighter1 MoveScript=6")
        .Row("modules", "Module0 FighterToSpawn=Fighter1 LaunchOffsets=0!100");
    for (const int32_t number : {1, 2}) {
        StartScript(number);
        AddShip(0, {0, 0});
        AddFighter("Buoy", kPlayer, {0, 0}).SetPosition({0, 60000});
        // 150 ticks reach beyond tick 140, by which the first script has launched its fighters,
        // and cover several of the second script's bombardments.
        EXPECT_NO_THROW(Tick(150)) << number;
    }
}

TEST_F(CampaignScriptTest, ThirdTutorialShowsTwoHints) {
    StartScript(3);
    ExpectStageAfter(50, 1);
    ExpectStageAfter(100, 2);
    // Reloads halfway through the 50 ticks of stage 2. The events below also show that the reload
    // repeats no prompt.
    ExpectSameAfterReload(25);
    ExpectStageAfter(25, 3);
    ExpectStageAfter(100, 4);
    EXPECT_THAT(Listener.Events, ElementsAre("ShowTutorialPrompt TID_T3_INTRO_1", "ShowTutorialPrompt ",
                                             "ShowTutorialPrompt TID_T3_INTRO_2", "ShowTutorialPrompt "));
}

TEST_F(CampaignScriptTest, KeepsItsStateBytesAndRefusesAnUnknownStageOrScript) {
    StartScript(1);
    const auto load = [this](const std::vector<uint8_t>& state) {
        BinaryReader reader(state);
        Script->LoadFromBinary(reader);
    };
    // Written out by hand so that a change to the saved layout shows, which a mere round trip
    // would miss.
    std::vector<uint8_t> state = {6, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 1};
    load(state);
    BinaryWriter writer;
    Script->SaveToBinary(writer);
    int32_t checksum = 0;
    Script->CalculateChecksum(checksum);
    EXPECT_EQ(writer.Bytes(), state);
    EXPECT_EQ(checksum, 18);
    // No tick has run since StartScript, so the pause comes from the loaded state.
    EXPECT_TRUE(IsPaused());

    // Only the first byte, which holds the stage, changes: 6 was accepted and 10 must be refused.
    state[0] = 10;
    EXPECT_ANY_THROW(load(state));
    EXPECT_EQ(LevelBehaviorCampaignScript::CreateFromScript(0), nullptr);
    EXPECT_EQ(LevelBehaviorCampaignScript::CreateFromScript(4), nullptr);
}

} // namespace
