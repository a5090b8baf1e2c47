/*
 * Checks the three stages of a player command: whether the level accepts it, when and in what
 * order it runs, and how a replay stores it. Validity is asked directly through Check, while
 * Schedule hands a command to the level's manager, which runs it as the ticks go by. Hydrogen is
 * stored in thousandths, so a cost of 3 takes 3000 from the ship. The replay test at the end needs
 * no level and compares raw bytes.
 */
#include <memory>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "Logic/LogicConfig.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/LevelContents.h"
#include "Logic/level/commands/LogicCommand.h"
#include "Logic/level/commands/LogicCommandActivateModule.h"
#include "Logic/level/commands/LogicCommandDebugCommand.h"
#include "Logic/level/commands/LogicCommandGenerator.h"
#include "Logic/level/commands/LogicCommandMoveBattleship.h"
#include "Logic/level/commands/LogicCommandQuitSinglePlayerCampaign.h"
#include "Logic/level/commands/LogicReplay.h"
#include "support/logic/LevelFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Move = LogicCommandMoveBattleship;
using Activate = LogicCommandActivateModule;

constexpr int64_t kPlayer = 1;

class LogicCommandTest : public LevelFixture {
protected:
    LogicBattleship* Ship = nullptr;

    LogicCommandTest() {
        // At 10 hydrogen per 10000 units, a move over 5000 units costs 5, or 5000 in thousandths.
        Tables.Global("HydrogenCostPer10000Units", 10)
            .Row("modules",
                 "Drop HydrogenCost=3 CooldownMs=1000 SectorRange=1 FighterToSpawn=Buoy NumSpawnedFighters=1")
            .Row("campaign", "Arena GoalType=Survive");
    }
    // The flag is static and would outlive the test that sets it, turning the later ones into
    // server runs.
    ~LogicCommandTest() override { LogicConfig::IsServer = false; }

    void StartWithShip(int32_t hydrogenFP) {
        Start();
        Ship = &AddShip(kPlayer, {0, 0});
        Ship->EquipModule(LogicDataTables::Instance->m_lstModuleData[0], 0);
        Ship->SetStoredHydroFP(hydrogenFP);
    }

    /// "valid", or else the text key of the refusal.
    std::string Check(LogicCommand&& command, int32_t futureTick = -1, int64_t playerId = kPlayer) {
        // A refusal without a text key yields an empty string, which stays distinct from "valid".
        // A future tick of -1 stands for a command meant to run at once.
        command.FutureTickToScheduleOn = futureTick;
        return command.IsValidCommandForLevel(*Level, playerId) ? "valid" : command.ErrorTID;
    }

    template <class Command>
    void Schedule(Command command, int32_t tick) {
        command.SetPlayerId(kPlayer);
        Level->CommandManager.ScheduleCommand(std::make_shared<Command>(std::move(command)), tick);
    }
};

TEST_F(LogicCommandTest, MoveChecks) {
    Tables.Row("levels", "Arena IntroCamAnimTimeMs=500");
    StartWithShip(4999);
    const int32_t tooNear = AddNavPoint({499, 0}).ObjectID;
    const int32_t near = AddNavPoint({500, 0}).ObjectID;
    const int32_t tooDear = AddNavPoint({5000, 0}).ObjectID;
    const int32_t tooFarToMeasure = AddNavPoint({47000, 0}).ObjectID;

    // The intro of 500 ms blocks moves for five ticks, so tick 0 is too early and tick 5 is not.
    EXPECT_EQ(Check(Move(near)), "TID_COMMAND_TOO_EARLY");
    Level->CurrentTick = 5;
    EXPECT_EQ(Check(Move(near)), "valid");
    EXPECT_EQ(Check(Move(near), -1, 2), "");
    EXPECT_EQ(Check(Move(Ship->ObjectID)), "");
    EXPECT_EQ(Check(Move(tooNear)), "");
    EXPECT_EQ(Check(Move(tooFarToMeasure), 9), "");
    EXPECT_EQ(Check(Move(tooDear)), "TID_INSUFFICIENT_HYDRO");
    // A move planned for a later tick passes on the client without the hydrogen at hand, but the
    // server still refuses it.
    EXPECT_EQ(Check(Move(tooDear), 9), "valid");
    LogicConfig::IsServer = true;
    EXPECT_EQ(Check(Move(tooDear), 9), "TID_INSUFFICIENT_HYDRO");

    // This comes last because it sets the ship in motion, after which even an affordable move is
    // refused.
    Ship->GetMoveScript().RotateTowardsThenStartMoving({500, 0});
    EXPECT_EQ(Check(Move(near)), "TID_SHIP_ALREADY_MOVING");
}

TEST_F(LogicCommandTest, ModuleChecks) {
    Tables.Global("MinModuleUseTick", 2).Row("levels", "Arena IntroCamAnimTimeMs=500");
    StartWithShip(2999);

    // Two limits apply in turn: before tick 2 the refusal has no text, and from there until the
    // intro ends on tick 5 it has one.
    EXPECT_EQ(Check(Activate(0, {})), "");
    Level->CurrentTick = 2;
    EXPECT_EQ(Check(Activate(0, {})), "TID_COMMAND_TOO_EARLY");
    Level->CurrentTick = 5;
    EXPECT_EQ(Check(Activate(0, {})), "TID_INSUFFICIENT_HYDRO");
    EXPECT_EQ(Check(Activate(0, {}), 9), "valid");
    // The module reaches one sector, and (2, 0) is two away from the ship at the origin.
    EXPECT_EQ(Check(Activate(0, CenterOf(2, 0)), 9), "TID_INVALID_MODULE_ACTIVATION_POS");
    for (const int32_t emptySlot : {-1, 1, 255}) {
        EXPECT_EQ(Check(Activate(emptySlot, {}), 9), "");
    }

    // Slot 255 was refused as empty just above; it now leads to the AbilityModule, not to an entry
    // of EquippedModules.
    Ship->AbilityModule = LogicModule::CreateModule(Ship->EquippedModules[0]->GetData(), *Ship, 255, 0);
    EXPECT_EQ(Check(Activate(255, {}), 9), "valid");
}

TEST_F(LogicCommandTest, OnlyAParticipantOfACampaignMayQuitAndDebugCommandsNeverPass) {
    StartWithShip(0);
    EXPECT_EQ(Check(LogicCommandDebugCommand()), "");
    EXPECT_EQ(Check(LogicCommandQuitSinglePlayerCampaign()), "");
    Level->SetSinglePlayerCampaignMapIndex(0);
    EXPECT_EQ(Check(LogicCommandQuitSinglePlayerCampaign(), -1, 2), "");

    Schedule(LogicCommandQuitSinglePlayerCampaign(), 1);
    Tick();
    EXPECT_THAT(Listener.Events, ElementsAre("OnMatchEnded false", "PostProcessCommand 5 true"));
}

TEST_F(LogicCommandTest, CommandsRunOnTheirTickInTheOrderScheduledAndOnlySuccessesAreRecorded) {
    StartWithShip(10000);
    const int32_t target = AddNavPoint({5000, 0}).ObjectID;
    Level->StartRecordingReplay({});
    Schedule(Move(target), 3);
    // Both activations share tick 2, and the one scheduled first wins: the buoy stands at x 100,
    // and the second fails because the module is cooling down.
    Schedule(Activate(0, {100, 0}), 2);
    Schedule(Activate(0, {200, 0}), 2);

    Tick(2);
    EXPECT_EQ(Level->GetFighterByObjectId(2)->GetPosition(), LogicVector2(100, 0));
    EXPECT_TRUE(Level->CommandManager.HasPendingCommands());
    // Tick 2 has already run, so this command is logged as missed, never executed and not reported
    // to the listener.
    Schedule(Move(target), 2);
    Tick();

    EXPECT_THAT(Listener.Events,
                ElementsAre("PostProcessCommand 4 true", "PostProcessCommand 4 false", "PostProcessCommand 3 true"));
    EXPECT_THAT(Log.Errors, ElementsAre("Missed command Logic.LogicCommandMoveBattleship, subtick/tick=0"));
    EXPECT_FALSE(Level->CommandManager.HasPendingCommands());
    EXPECT_EQ(Ship->ClaimedNavPointID, target);
    // The module takes 3000 and the move 5000, while two of the three ticks give back 100 each,
    // which leaves 2200. TotalHydroUsed counts whole units, 3 + 5.
    EXPECT_EQ(Ship->GetStoredHydroFP(), 10000 - 3000 - 5000 + 2 * 100);
    EXPECT_EQ(Level->GetParticipant(kPlayer).TotalHydroUsed, 8);
    ASSERT_EQ(Level->RecordedReplay->Commands.size(), 2u);
    EXPECT_EQ(Level->RecordedReplay->Commands[1]->Replay_TickExecutedOn, 3);
}

TEST_F(LogicCommandTest, AFailureCallbackReplacesTheListener) {
    StartWithShip(0);
    std::string refusal;
    Level->CommandManager.CommandFailedCallback = [&](LogicCommand& command) { refusal = command.ErrorTID; };
    Schedule(Activate(0, {}), 1);
    Tick();
    EXPECT_EQ(refusal, "TID_INSUFFICIENT_HYDRO");
    EXPECT_THAT(Listener.Events, IsEmpty());
}

TEST_F(LogicCommandTest, AsksForTheTickAfterTheCheckpointThatFollowsHavingTheHydrogen) {
    StartWithShip(0);
    Level->CurrentTick = 10;
    const auto futureTick = [&](int32_t storedFP) {
        Ship->SetStoredHydroFP(storedFP);
        return Activate::Client_CalculateFutureTickForCommandToSucceed(*Ship, 5);
    };
    // -1 has two meanings: the 3000 are already there, or, as with 2099, no tick can be offered.
    // One thousandth less than 2500 moves the answer from 37 to 39.
    EXPECT_EQ(futureTick(5000), -1);
    EXPECT_EQ(futureTick(2500), 37);
    EXPECT_EQ(futureTick(2499), 39);
    EXPECT_EQ(futureTick(2100), 41);
    EXPECT_EQ(futureTick(2099), -1);

    // With other hydrogen settings even an empty store gets an answer, so the result depends on
    // more than the amount that is lacking.
    Level->InitializeHydrogen(0, 10, 100);
    EXPECT_EQ(futureTick(0), 13);
}

TEST(LogicReplayTest, HasAFixedLayoutAndRefusesDamage) {
    const auto debug = std::make_shared<LogicCommandDebugCommand>(LogicCommandDebugCommand::DebugCommandType::SET_ZONE);
    debug->SetSelectedObjectId(21);
    debug->DataIndex = 22;
    debug->LongParam = 23;
    debug->SpawnX = 24;
    debug->SpawnY = 25;
    debug->IntParam = 26;
    debug->SetPlayerId(6);
    debug->Replay_TickExecutedOn = 5;
    LogicReplay replay({0xAB, 0xCD});
    replay.LevelID = 1;
    replay.ReplayVersion = 2;
    replay.EndTick = 3;
    replay.Commands = {debug, std::make_shared<Move>(8), std::make_shared<Activate>(9, LogicVector2(10, 11))};

    BinaryWriter expected;
    // The header holds level, version and end tick, then the byte count 2 with its bytes, and last
    // the number of commands.
    expected(int64_t{1}, 2, 3, 2, uint8_t{0xAB}, uint8_t{0xCD}, 3);
    const size_t firstCommand = expected.Bytes().size();
    // Each of the three commands opens with its type number, execution tick, player and a -1 left
    // unset here; its own fields follow. Distinct values make two swapped fields show up.
    expected(9999, 5, int64_t{6}, -1, 52, 21, 22, int64_t{23}, 24, 25, 26);
    expected(3, 0, int64_t{0}, -1, 8);
    expected(4, 0, int64_t{0}, -1, 9, 10, 11);
    const auto saved = [](const LogicReplay& source) {
        BinaryWriter writer;
        source.Save(writer);
        return writer.TakeBytes();
    };
    const auto loaded = [](const std::vector<uint8_t>& bytes) {
        BinaryReader reader(bytes);
        LogicReplay result;
        result.Load(reader);
        return result;
    };
    EXPECT_EQ(saved(replay), expected.Bytes());
    EXPECT_EQ(saved(loaded(expected.Bytes())), expected.Bytes());

    // The first offset hits the type number of the first command. The second lies within the four
    // bytes of the command count, which then promises far more than the three commands present.
    for (const size_t damagedByte : {firstCommand, firstCommand - 2}) {
        std::vector<uint8_t> bytes = expected.Bytes();
        bytes[damagedByte] = 0x7F;
        EXPECT_ANY_THROW(loaded(bytes));
    }
}

} // namespace
