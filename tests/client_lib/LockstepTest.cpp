/*
 * Checks how the client keeps its level in step with the server. The server sends a snapshot, then
 * checkpoints that allow further ticks and commands with the tick they run on; the client sends
 * back a checksum per turn. ServerLevel provides the snapshots and serves as the reference for
 * checksums, while Listener notes the ticks on which the client runs commands. Further cases cover
 * catching up, silence, replays and the level being dropped in mid-tick. SetUp logs in first,
 * because the tests need a connection and a local player.
 */
#include "Logic/LogicLevelListener.h"
#include "Logic/data/Compression.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommandMoveBattleship.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/LockstepMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "client_lib/ClientFixture.h"
#include "support/logic/BotMatch.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int64_t kLevelId = 5;

std::vector<uint8_t> Compressed(const LogicReplay& replay) {
    BinaryWriter writer;
    replay.Save(writer);
    return Compression::Compress(writer.Bytes());
}

class Lockstep : public ClientFixture {
protected:
    // The tick is read before the level is dropped, since the level may not outlive that call.
    // Dropping it is the last step for the same reason.
    struct Listener : LogicLevelListener {
        explicit Listener(Lockstep& test) : Test(test) {}
        void PostProcessCommand(const LogicCommand&, bool) override {
            Test.CommandTicks.push_back(Level->CurrentTick);
            if (Test.DropsLevelOnCommand) {
                Test.App->SetLoadedLevel(nullptr);
            }
        }
        Lockstep& Test;
    };

    void SetUp() override {
        LogIn();
        // The expected ticks below rest on these two values. A level that starts at 43 may run to
        // the checkpoint at 50 and passes the turns 44 and 48.
        LogicTime::TicksPerCheckpoint = 10;
        LogicTime::TicksPerTurn = 4;
        ServerLevel = LogicLevel::Create(kLevelId, std::make_shared<LogicLevelListener>());
        ServerLevel->GenerateHexGrid(3, 3, 1, 3500);
        ServerLevel->SetTimeLeftTicks(10'000);
    }

    std::unique_ptr<LogicLevelListener> CreateLevelListener() override { return std::make_unique<Listener>(*this); }
    void OnReplayDataReceived(const std::shared_ptr<LogicReplay>& replay, bool error) override {
        Replay = replay;
        // Replaces the list instead of adding to it, so Events holds the outcome of the latest
        // replay alone.
        Events = {error ? "bad replay" : replay ? "replay" : "no replay"};
    }

    // Sets the tick directly without simulating up to it. The client loads the same snapshot, so
    // ServerLevel can be advanced beside it and must give equal checksums. Other fields of data,
    // such as waiting commands, pass through unchanged.
    void StartLevelAt(int32_t tick, LogicMessageLevelData data = {}) {
        ServerLevel->CurrentTick = tick;
        data.m_levelId = kLevelId;
        data.m_levelBinaryCompressed = Compression::Compress(ServerLevel->SaveSnapshot());
        data.m_startingtick = tick;
        Server.Send(data);
        Deliver();
    }

    void Confirm(int32_t tick) {
        LogicMessageCheckpoint checkpoint;
        checkpoint.m_tick = tick;
        Server.Send(checkpoint);
        Deliver();
    }

    void Schedule(int64_t levelId, int32_t tick) {
        LogicMessageScheduleCommands message;
        message.LevelID = levelId;
        message.Commands.push_back({std::make_shared<LogicCommandMoveBattleship>(), tick});
        Server.Send(message);
        Deliver();
    }

    void SendReplay(std::span<const uint8_t> bytes, size_t chunkSize) {
        LogicMessagePartialReplayResponse chunk;
        chunk.IsFinalChunk = false;
        // Runs at least once, so empty input still sends one empty final chunk. 40 bytes in chunks
        // of 16 go out as 16, 16 and 8, with the last marked final.
        while (!chunk.IsFinalChunk) {
            const auto part = bytes.first(std::min(chunkSize, bytes.size()));
            bytes = bytes.subspan(part.size());
            chunk.CompressedReplayData = std::vector(part.begin(), part.end());
            chunk.IsFinalChunk = bytes.empty();
            Server.Send(chunk);
        }
        Deliver();
    }

    int32_t Tick() const { return App->CurrentLevel->CurrentTick; }

    std::shared_ptr<LogicLevel> ServerLevel;
    std::shared_ptr<LogicReplay> Replay;
    std::vector<int32_t> CommandTicks;
    bool DropsLevelOnCommand = false;
};

TEST_F(Lockstep, RunsToTheCheckpointSendsItsTurnsAndGivesUpAfterTenSilentSeconds) {
    StartLevelAt(43);
    Schedule(kLevelId, 46);
    // This command names another level and must be ignored, although its tick is passed too.
    Schedule(kLevelId + 1, 47);
    // One second pays for more than the seven ticks from 43 to 50, so it is the checkpoint that
    // stops the level.
    App->Update(1);
    EXPECT_EQ(Tick(), 50);
    EXPECT_THAT(CommandTicks, ElementsAre(46));

    for (const int32_t turn : {44, 48}) {
        while (ServerLevel->CurrentTick < turn) {
            ServerLevel->NextTick();
        }
        const auto report = Server.Expect<LogicMessageValidateClientTurn>();
        EXPECT_EQ(report.m_lasttick, turn);
        EXPECT_EQ(report.m_checksum, ServerLevel->CalculateChecksum());
    }

    // A long frame counts as one second.
    for (int frame = 0; frame < 10; ++frame) {
        App->Update(3);
    }
    // Exactly ten silent seconds count as lagging but not yet as a loss. The tenth of a second
    // that follows goes over the limit.
    EXPECT_TRUE(App->IsServerConnectionLagging());
    EXPECT_THAT(Losses, IsEmpty());
    App->Update(0.1f);
    EXPECT_THAT(Losses, ElementsAre(-1));
}

TEST_F(Lockstep, ACheckpointThatIsUsedUpInTheFrameItArrivesStillBreaksTheSilence) {
    // Catching up leaves time in hand, which pays for the next checkpoint's ticks.
    StartLevelAt(0);
    Confirm(50);
    App->Update(1);
    for (const int32_t checkpoint : {60, 70}) {
        // Two spells of six seconds make twelve, more than the ten that end the connection. The
        // test holds only if the checkpoint between them restarts the count, even though its ticks
        // are used up at once.
        for (int frame = 0; frame < 6; ++frame) {
            App->Update(1);
        }
        Confirm(checkpoint);
        ASSERT_EQ(Tick(), checkpoint);
    }
    EXPECT_THAT(Losses, IsEmpty());
}

TEST_F(Lockstep, CommandsThatWaitedAtTheSnapshotRunOnTheirTicks) {
    LogicMessageLevelData data;
    data.m_lstInitialCommandsToSchedule.emplace().push_back({std::make_shared<LogicCommandMoveBattleship>(), 23});
    StartLevelAt(20, data);
    App->Update(1);
    EXPECT_EQ(Tick(), 30);
    EXPECT_THAT(CommandTicks, ElementsAre(23));
}

TEST_F(Lockstep, LevelDataWithoutItsSnapshotFailsAndLeavesTheRunningLevel) {
    StartLevelAt(7);
    // Level data that ends after the level's id.
    Server.SendPlainBody(std::vector<uint8_t>{0x23, 0x4E, 9, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_THAT([this] { Deliver(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cut short")));
    EXPECT_EQ(App->CurrentLevel->LevelID, kLevelId);
    EXPECT_THAT(Log(), testing::HasSubstr("Unable to read beyond the end"));
}

TEST_F(Lockstep, ATurnCarriesADumpOnlyWhenADeveloperAsks) {
    // The round without a dump comes last, which leaves the static setting at 0 for other tests.
    for (const bool wantsDump : {true, false}) {
        LogicClientGlobals::DebugChecksumMode = wantsDump ? LogicClientGlobals::kAttachChecksumDump : 0;
        StartLevelAt(3);
        // Pays for a single tick, from 3 to 4, which completes one turn.
        App->Update(0.051f);
        EXPECT_EQ(Server.Expect<LogicMessageValidateClientTurn>().m_debugInfo.has_value(), wantsDump);
    }
}

TEST_F(Lockstep, ATurnWhoseDumpOutgrowsAFrameGoesWithoutIt) {
    LogicClientGlobals::DebugChecksumMode = LogicClientGlobals::kAttachChecksumDump;
    // The busiest turn of a thousand bot matches.
    const int32_t zones = LogicDataTables::Instance->m_lstZones.Count();
    ServerLevel = CreateBotMatch("MP_Survival", 31, zones - 30 % zones);
    // A multiple of four, so a turn ends here. The client starts one tick earlier and has a single
    // tick to run, while the long way there is simulated on ServerLevel.
    constexpr int32_t kTurn = 3060;
    while (ServerLevel->CurrentTick < kTurn - 1) {
        ServerLevel->NextTick();
    }
    StartLevelAt(kTurn - 1);
    Confirm(kTurn);
    App->Update(1);
    ASSERT_EQ(Tick(), kTurn);
    ChecksumDebugger dump;
    App->CurrentLevel->CalculateChecksumDebugInfo(dump);
    // Checks the premise of the test. Should the dump ever fit into 65,535 bytes, this fails first
    // and shows that another match is needed.
    ASSERT_GT(CompressedChecksumDump(dump).CompressedSize(), size_t{UINT16_MAX});

    const auto turn = Server.Expect<LogicMessageValidateClientTurn>();
    EXPECT_EQ(turn.m_lasttick, kTurn);
    EXPECT_EQ(turn.m_checksum, App->CurrentLevel->CalculateChecksum());
    EXPECT_FALSE(turn.m_debugInfo.has_value());
    EXPECT_THAT(Log(), testing::HasSubstr("The checksum dump of tick 3060 compresses to"));
    EXPECT_THAT(Losses, IsEmpty());
    LogicClientGlobals::DebugChecksumMode = 0;
}

TEST_F(Lockstep, CatchesUpFasterTheFurtherItLags) {
    // In the time of one tick the client runs one tick when it is up to 20 behind, two from 21 to
    // 40 behind, and eight at 41.
    const std::pair<int32_t, int32_t> ticksByCheckpoint[] = {{120, 1}, {121, 2}, {140, 2}, {141, 8}};
    for (const auto& [checkpoint, ticks] : ticksByCheckpoint) {
        StartLevelAt(100);
        Confirm(checkpoint);
        App->Update(0.051f);
        EXPECT_EQ(Tick(), 100 + ticks) << checkpoint;
    }
}

TEST_F(Lockstep, SendsOnlyCommandsThatPassTheirCheckAndSchedulesNoneItself) {
    const auto move = std::make_shared<LogicCommandMoveBattleship>();
    EXPECT_FALSE(App->SendClientCommand(move));
    StartLevelAt(0);
    // With a level loaded, the command now fails its own check instead. The flag below skips that
    // check, and the same command is sent.
    EXPECT_FALSE(App->SendClientCommand(move));

    move->SkipLevelValidationOnClient = true;
    EXPECT_TRUE(App->SendClientCommand(move));
    EXPECT_EQ(Server.Expect<LogicMessageAddCommand>().RequestedCommand->PlayerId(), kPlayerId);
    // The sender does not run its own command yet. It waits for the server to schedule it, so that
    // both sides run it on the same tick.
    EXPECT_FALSE(App->CurrentLevel->CommandManager.HasPendingCommands());

    App->CurrentReplay = std::make_shared<LogicReplay>();
    EXPECT_FALSE(App->SendClientCommand(move));
}

TEST_F(Lockstep, AReplayIgnoresCheckpointsUntilLevelDataEndsIt) {
    StartLevelAt(0);
    App->CurrentReplay = std::make_shared<LogicReplay>();
    // Pays for fifteen ticks. The replay runs them all, past the checkpoint at 10 that stops the
    // ordinary level below.
    App->Update(0.76f);
    EXPECT_EQ(Tick(), 15);

    StartLevelAt(0);
    App->Update(0.76f);
    EXPECT_EQ(Tick(), 10);
}

TEST_F(Lockstep, ALevelMayBeDroppedFromInsideItsTick) {
    DropsLevelOnCommand = true;
    for (const bool isReplay : {false, true}) {
        StartLevelAt(0);
        Schedule(kLevelId, 2);
        // Set after StartLevelAt, because level data ends a running replay.
        App->CurrentReplay = isReplay ? std::make_shared<LogicReplay>() : nullptr;
        App->Update(1);
        EXPECT_EQ(App->CurrentLevel, nullptr);
    }
}

TEST_F(Lockstep, JoinsReplayChunksAndStartsAfreshAfterEachReplay) {
    LogicReplay recorded(ServerLevel->SaveSnapshot());
    recorded.EndTick = 321;
    const auto compressed = Compressed(recorded);

    // Half of the data cannot be unpacked and is reported as bad. Its bytes must then be
    // forgotten, or the complete replay sent later would be joined to them. An empty answer is no
    // error but means that there is no replay.
    SendReplay(std::span(compressed).first(compressed.size() / 2), 16);
    EXPECT_THAT(Events, ElementsAre("bad replay"));
    SendReplay({}, 16);
    EXPECT_THAT(Events, ElementsAre("no replay"));
    SendReplay(compressed, 16);
    ASSERT_THAT(Events, ElementsAre("replay"));
    EXPECT_EQ(Replay->EndTick, 321);
    EXPECT_EQ(Replay->LevelInitialStatus, recorded.LevelInitialStatus);
}

TEST_F(Lockstep, EndlessReplayChunksAreRefused) {
    const auto compressed = Compressed(LogicReplay(ServerLevel->SaveSnapshot()));
    LogicMessagePartialReplayResponse chunk;
    chunk.IsFinalChunk = false;
    chunk.CompressedReplayData = compressed;
    App->ReceiveMessage(chunk);
    // Decompression would stop before this padding, so only the limit on the chunks can refuse it.
    chunk.CompressedReplayData = std::vector<uint8_t>(Compression::kMaxOutputSize);
    App->ReceiveMessage(chunk);
    App->ReceiveMessage(LogicMessagePartialReplayResponse());
    EXPECT_THAT(Events, ElementsAre("bad replay"));

    // The refusal must also clear what was collected, so that an ordinary replay is accepted
    // afterwards.
    SendReplay(compressed, 1000);
    EXPECT_THAT(Events, ElementsAre("replay"));
}

} // namespace
