/*
 * Tests a local server by letting simulated players talk to it while the test moves the server's
 * clock by hand. Players are joined, send requests, and the clock is then advanced so that matches
 * start, levels run and results arrive, after which the messages in each player's inbox and the
 * player's state are compared with what is expected. Level data from the server can be rebuilt
 * into a local level, which gives identifiers, teams and checksums to compare against. Several
 * tests also open the server's SQLite files directly, to count levels that were set aside, to
 * damage them, or to add triggers that make writes fail.
 */
#include <list>

#include "Logic/LogicLevelListener.h"
#include "Logic/data/Compression.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/io/Files.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommandActivateModule.h"
#include "Logic/level/commands/LogicCommandDebugCommand.h"
#include "Logic/level/commands/LogicCommandQuitSinglePlayerCampaign.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/LockstepMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "local_server/ServerFixture.h"
#include "local_server/store/Database.h"

using namespace std::chrono_literals;

namespace {

using Status = LogicMessageMatchmakingStatusUpdate;

// Shared helpers for the match tests. They consume messages from a player's inbox, so a message
// read by one helper is no longer there for a later Expect or Take.
class ServerMatches : public ServerFixture {
protected:
    // Waits for the level data, then rebuilds the level from its decompressed bytes. The result is
    // a separate copy that stands at the tick it was sent at: it moves only when the test calls
    // NextTick, whatever the server's own level does meanwhile.
    static std::shared_ptr<LogicLevel> ExpectLevel(ProtocolPlayer& player) {
        const auto data = player.Expect<LogicMessageLevelData>();
        auto level = LogicLevel::Create(data.m_levelId, std::make_shared<LogicLevelListener>());
        level->LoadFromFB(Compression::Decompress(data.m_levelBinaryCompressed));
        return level;
    }

    static LogicMessageAddCommand Order(std::shared_ptr<LogicCommand> command) {
        LogicMessageAddCommand request;
        request.RequestedCommand = std::move(command);
        return request;
    }

    /// The level that the player comes into, after which they stay that long and go.
    LogicMessageLevelData Visit(const AccountInfo& account, std::chrono::milliseconds stay) {
        // The connection lives only as long as this scope, so returning is what makes the player
        // leave. The server has to be advanced once more, if only by 0s, before it acts on that.
        ProtocolPlayer player(Server, account);
        const auto data = player.Expect<LogicMessageLevelData>();
        Server.Advance(stay);
        return data;
    }

    // Drains every checkpoint that has arrived and gives the tick of the last one, or -1 when
    // there was none. A second call without new messages therefore gives -1.
    static int32_t LastCheckpoint(ProtocolPlayer& player) {
        int32_t tick = -1;
        while (const auto checkpoint = player.Take<LogicMessageCheckpoint>()) {
            tick = checkpoint->m_tick;
        }
        return tick;
    }
};

// The gathering time runs on after a player cancels: the two who remain still start at three
// seconds, without the third.
TEST_F(ServerMatches, GathersPlayersForThreeSecondsAndLetsThemCancel) {
    ProtocolPlayer ada = Join("Ada");
    ProtocolPlayer bo = Join("Bo");
    ProtocolPlayer quitter = Join("Cy");
    for (ProtocolPlayer* player : {&ada, &bo, &quitter}) {
        player->Request(LogicMessageStartMPCombat());
    }
    // Cy asks last, so the first status to reach that inbox already counts all three. The next
    // status read is the answer to the cancellation.
    EXPECT_EQ(quitter.Expect<Status>().CurrentPlayersFound, 3);
    Ask(quitter, LogicMessageCancelMatchmaking());
    EXPECT_FALSE(quitter.Expect<Status>().IsInMatchmaking);

    // Stops 100 ms short of the three seconds to show that no match starts early; the next step of
    // 100 ms completes them, as 2900 + 100 = 3000.
    Server.Advance(2900ms);
    EXPECT_FALSE(ada.Take<LogicMessageLevelData>());
    Server.Advance(100ms);
    const auto level = ExpectLevel(ada);
    EXPECT_TRUE(level->FindParticipant(bo.Id()));
    EXPECT_FALSE(level->FindParticipant(quitter.Id()));
    // Only two players are left, yet the level must have as many participants as it has
    // battleships, so the other places have to be filled too.
    EXPECT_EQ(std::ssize(level->ParticipatingPlayerInfos), level->GetLevelData().TotalBattleships);

    // Too late, and a second press: neither may bring a status that would be shown after the match.
    for (const auto& late : std::vector<std::shared_ptr<LogicMessage>>{
             std::make_shared<LogicMessageCancelMatchmaking>(), std::make_shared<LogicMessageStartMPCombat>()}) {
        Ask(ada, *late);
        EXPECT_THAT(ada.Inbox, testing::IsEmpty());
    }
    // Ada is in a match by now, so a campaign level cannot be started beside it.
    EXPECT_EQ(Ask<LogicMessageStartCampaignMap>(ada, 0), kRefused);
}

TEST_F(ServerMatches, SchedulesACommandForItsSenderBeyondTheCheckpoint) {
    ProtocolPlayer ada = Join("Ada");
    ProtocolPlayer bo = Join("Bo");
    ada.Request(LogicMessageStartMPCombat());
    bo.Request(LogicMessageStartMPCombat());
    Server.Advance(3s);
    // The first three seconds bring the match about; these two let it run, so that there is a
    // checkpoint to measure the wishes against.
    Server.Advance(2s);
    const int32_t checkpoint = LastCheckpoint(bo);

    // The wishes cover a negative tick, tick 0, the checkpoint itself, a tick shortly after it and
    // the largest possible one. Only checkpoint + 10 can be met as asked; the others must still be
    // scheduled, but at a tick the server picks.
    for (const int32_t wish : {-1, 0, checkpoint, checkpoint + 10, INT32_MAX}) {
        const auto command = std::make_shared<LogicCommandActivateModule>();
        // The command claims to be Bo's although Ada sends it. Both players must receive it under
        // Ada's id, so the sender's connection decides and not the field.
        command->SetPlayerId(bo.Id());
        command->FutureTickToScheduleOn = wish;
        ada.Send(Order(command));
        for (ProtocolPlayer* player : {&ada, &bo}) {
            const auto scheduled = player->Expect<LogicMessageScheduleCommands>().Commands.at(0);
            EXPECT_EQ(scheduled.cmd->PlayerId(), ada.Id());
            EXPECT_EQ(scheduled.cmd->FutureTickToScheduleOn, -1);
            // A tick at or before the checkpoint may already have been run by the clients, so the
            // command has to land beyond it. The upper bound on the next line holds even for a
            // wish of INT32_MAX.
            EXPECT_GT(scheduled.tick, checkpoint);
            EXPECT_LT(scheduled.tick, checkpoint + 2 * LogicCommandActivateModule::MaxTicksInFuture());
            // Compares two truths: the wish is met exactly when it was checkpoint + 10. A wish
            // equal to the checkpoint, for example, must be moved, since the scheduled tick has to
            // be greater.
            EXPECT_EQ(scheduled.tick == wish, wish == checkpoint + 10);
        }
    }
    // A debug command is refused with this text, and the other player must not see it scheduled.
    EXPECT_EQ(Ask(ada, Order(std::make_shared<LogicCommandDebugCommand>())), "TID_SERVER_NO_DEBUG_COMMANDS");
    EXPECT_FALSE(bo.Take<LogicMessageScheduleCommands>());
}

/// Two players in a match that has run for a while: one sends turn checks as it likes, the other looks on.
class ServerTurnChecks : public ServerMatches {
protected:
    // Takes both players into one match and lets it run for five seconds. Level is built from the
    // data sent at the start and is not ticked here, so it still stands at its first tick while
    // Checkpoint shows how far the server has come.
    ServerTurnChecks() : AdaAccount(Server.AddAccount("Ada")), Ada(Server, AdaAccount), Bo(Join("Bo")) {
        Ada.Request(LogicMessageStartMPCombat());
        Bo.Request(LogicMessageStartMPCombat());
        Server.Advance(3s);
        Level = ExpectLevel(Ada);
        Bo.Expect<LogicMessageLevelData>();
        Server.Advance(5s);
        Checkpoint = LastCheckpoint(Ada);
    }

    /// A dump that holds what a real one would not: bytes that are no compressed block, or too much once inflated.
    static CompressedChecksumDump DumpOfBytes(const std::vector<uint8_t>& compressed) {
        // Fills the dump by unpacking a written block, as if it had come in a message. Nothing
        // here compresses the bytes, so the caller decides whether they form a valid block.
        BinaryWriter writer;
        writer.WriteBlock(compressed);
        BinaryReader reader(writer.Bytes());
        CompressedChecksumDump dump;
        dump.Unpackage(reader);
        return dump;
    }

    LogicMessageValidateClientTurn Turn(int32_t tick, int32_t checksum,
                                        std::optional<CompressedChecksumDump> dump = {}) const {
        // The check names the fixture's level. Without a dump the optional stays empty, and the
        // check carries the tick and checksum alone.
        LogicMessageValidateClientTurn turn(checksum, Level->LevelID);
        turn.m_lasttick = tick;
        turn.m_debugInfo = std::move(dump);
        return turn;
    }

    /// The sender is told why, and closed; the other player goes on as before.
    void ExpectOnlyDisconnected(ProtocolPlayer& sender) {
        EXPECT_EQ(sender.Expect<LogicMessageDisconnectForReason>().reason, 4);
        sender.AwaitClose();
        Bo.Sync();
        // Bo's match must still advance after the sender has gone, so the newest checkpoint has to
        // lie beyond the last known one. Without any new checkpoint LastCheckpoint gives -1, and
        // the comparison fails. The new value is kept, so that the helper can be called again in
        // the same test.
        Server.Advance(1s);
        const int32_t checkpoint = LastCheckpoint(Bo);
        EXPECT_GT(checkpoint, Checkpoint);
        Checkpoint = checkpoint;
    }

    /// As many checks as the turns run pass; one more is out of step. Tick 0 ends no turn, so only the count tells.
    void ExpectDisconnectedOnlyBeyond(ProtocolPlayer& sender, int32_t turnsRun) {
        for (int32_t i = 0; i < turnsRun; ++i) {
            sender.Send(Turn(0, 0));
        }
        // Lets the server deal with all the checks before the inbox is searched; otherwise a
        // disconnect still on its way would be missed.
        sender.Sync();
        EXPECT_FALSE(sender.Take<LogicMessageDisconnectForReason>());
        sender.Send(Turn(0, 0));
        ExpectOnlyDisconnected(sender);
    }

    // Must be declared before Ada, because members are initialised in the order of their
    // declaration and Ada logs in with this account.
    AccountInfo AdaAccount;
    ProtocolPlayer Ada;
    ProtocolPlayer Bo;
    std::shared_ptr<LogicLevel> Level;
    // The latest tick the match is known to have reached: taken from Ada's inbox at first, then
    // from Bo's after each disconnect.
    int32_t Checkpoint = 0;
};

TEST_F(ServerTurnChecks, AreWeighedByTheirChecksumsAloneAndLeaveTheirDumpsUnread) {
    const int32_t turn = LogicTime::TicksPerTurn;
    // This test sends three checks, and a player may not send more than the level has run turns.
    // With more than three turns behind the checkpoint, a disconnect can only come from the
    // checksum and not from the count.
    ASSERT_GT(Checkpoint, 3 * turn);
    // Runs the local copy up to the end of the first turn. No commands were sent in this match, so
    // its checksum there has to agree with the server's.
    while (Level->CurrentTick < turn) {
        Level->NextTick();
    }
    const int32_t checksum = Level->CalculateChecksum();
    const CompressedChecksumDump broken = DumpOfBytes({0xff, 0xff});
    // A long run of zeros compresses to very little but inflates to twice the permitted size.
    const CompressedChecksumDump bomb =
        DumpOfBytes(Compression::Compress(std::vector<uint8_t>(2 * CompressedChecksumDump::kMaxSize)));
    for (const auto& dump : {broken, bomb}) {
        // The checksum is right, so the check must pass and leave the connection open, however
        // unusable the dump.
        Ada.Request(Turn(turn, checksum, dump));
        EXPECT_TRUE(Ada.IsConnected());
        EXPECT_FALSE(Ada.Take<LogicMessageDisconnectForReason>());
    }
    // The same dump as before, but a checksum that is off by one: now the sender has to go.
    Ada.Send(Turn(turn, checksum + 1, bomb));
    ExpectOnlyDisconnected(Ada);
}

TEST_F(ServerTurnChecks, NoPlayerChecksMoreTurnsThanTheLevelHasRun) {
    // Whole turns only, as the division drops the part of a turn that has been begun.
    const int32_t turnsRun = Checkpoint / LogicTime::TicksPerTurn;
    ASSERT_GT(turnsRun, 2);
    ExpectDisconnectedOnlyBeyond(Ada, turnsRun);

    // Back in the level, a player counts afresh from where it took the level up.
    ProtocolPlayer again(Server, AdaAccount);
    // The level has moved on by the time of the second login, so the data sent now starts at a
    // later tick than the first did.
    const int32_t joined = again.Expect<LogicMessageLevelData>().m_startingtick;
    Server.Advance(1s);
    // Counts the turn ends passed since joining, which is not the same as dividing the ticks that
    // went by. If a turn had 10 ticks, joining at 25 and reaching 42 would give 4 - 2 = 2 turns,
    // while 17 / 10 would give 1.
    const int32_t turnsSince = LastCheckpoint(again) / LogicTime::TicksPerTurn - joined / LogicTime::TicksPerTurn;
    ASSERT_GT(turnsSince, 0);
    ExpectDisconnectedOnlyBeyond(again, turnsSince);
}

TEST_F(ServerMatches, PingsReachOnlyATeammate) {
    // Selects the level MP_Capture, in which participants have teams to compare.
    const auto inTeams = [](Record& player) {
        player.SelectedGameMode = Tables().GetLevelByName("MP_Capture")->DataIndex();
    };
    // A list leaves its elements where they are as it grows, so each player can be built in place
    // and send its request at once.
    std::list<ProtocolPlayer> players;
    for (const char* name : {"Ada", "Bo", "Cy", "Di"}) {
        players.emplace_back(Server, Server.AddAccount(name, Progress::Graduate, inTeams))
            .Request(LogicMessageStartMPCombat());
    }
    Server.Advance(3s);
    ProtocolPlayer& ada = players.front();
    const auto level = ExpectLevel(ada);
    // Ada is among the targets as well: a ping to herself must not arrive, although her team is
    // trivially the same.
    for (ProtocolPlayer& target : players) {
        Ask<LogicMessageSendTeammatePing>(ada, level->LevelID, target.Id(), 7, uint8_t{1});
        const bool isTeammate =
            &target != &ada && level->GetParticipant(target.Id()).TeamID == level->GetParticipant(ada.Id()).TeamID;
        // Checks both directions at once: a teammate must get the ping, and everybody else must
        // get none.
        EXPECT_EQ(target.Take<LogicMessagePingedFromTeammate>().has_value(), isTeammate);
    }
}

TEST_F(ServerMatches, AFallenPlayerIsPaidAtOnceAndMayLeaveEarly) {
    // Turns the first objective into one for playing with a module that is already installed on
    // the player's first ship. A single match is then enough to bring its progress to 1.
    ProtocolPlayer ada = Join("Ada", Progress::Graduate, [](Record& player) {
        player.Objectives->HighFreqObjectives.at(0)->ObjectiveType =
            static_cast<int32_t>(LogicObjectiveType::PlayWithModule);
        player.Objectives->HighFreqObjectives.at(0)->RefObjectDataIdx =
            player.ShipManager->OwnedShips[0]->InstalledModules[0];
    });
    // A reference, so the loop below sees the result once it arrives. The experience is copied
    // before the match, as it would otherwise change along with the player.
    const LogicHumanPlayer& player = ada.Player();
    const int32_t experience = player.XP;
    ada.Request(LogicMessageStartMPCombat());
    Server.Advance(3s);
    const int64_t levelId = ExpectLevel(ada)->LevelID;
    ada.Request(LogicMessageRequestEarlyExitFromLevel());
    // Advances in steps of one second until a result is recorded, for ten minutes at most. The
    // inbox is emptied in each round so that messages do not pile up. If no result comes, the
    // at(0) below throws instead of letting the test hang.
    for (int32_t second = 0; second < 600 && player.RecentMatches.empty(); ++second) {
        ada.Inbox.clear();
        Server.Advance(1s);
        ada.Sync();
    }

    const LogicMatchResult result = player.RecentMatches.at(0);
    EXPECT_EQ(result.LevelID, levelId);
    // The reward is looked up by final position, and the same amount must show up as influence
    // points and as added experience.
    EXPECT_EQ(result.InfluenceDiff, Tables().m_lstZones[0].XPByResult.at(result.FinalPosition));
    EXPECT_EQ(player.InfluencePoints(), result.InfluenceDiff);
    EXPECT_EQ(player.XP, experience + result.InfluenceDiff);
    EXPECT_GE(player.TechManager->RP, Tables().Globals.RPPerMPLoss);
    EXPECT_LT(player.AvailableRPForCombat, Tables().Globals.CombatBarMaxRP);
    EXPECT_EQ(player.Objectives().HighFreqObjectives.at(0).CurrentProgress, 1);

    // The level stays loaded behind the end screen, and must not be left waiting at a checkpoint.
    ASSERT_GT(result.FinalPosition, 1);
    Ask(ada, LogicMessageRequestEarlyExitFromLevel());
    Server.Advance(1s);
    // The last checkpoint must carry tick 0. This differs from the -1 that LastCheckpoint gives
    // when no checkpoint came at all.
    EXPECT_EQ(LastCheckpoint(ada), 0);

    Ask<LogicMessageAskForReplayData>(ada, levelId);
    EXPECT_FALSE(ada.Expect<LogicMessagePartialReplayResponse>().CompressedReplayData.empty());
    // No replay is known under this id. The answer must still be a single final chunk without
    // data, so that the asking player is not kept waiting for more.
    Ask<LogicMessageAskForReplayData>(ada, levelId + 1);
    const auto gone = ada.Expect<LogicMessagePartialReplayResponse>();
    EXPECT_TRUE(gone.IsFinalChunk && gone.CompressedReplayData.empty());
}

TEST_F(ServerMatches, ARunningMatchsReplayGoesToItsOwnPlayersAloneUntilItEnds) {
    ProtocolPlayer ada = Join("Ada");
    ProtocolPlayer bo = Join("Bo");
    ProtocolPlayer onlooker = Join("Cy");
    ada.Request(LogicMessageStartMPCombat());
    bo.Request(LogicMessageStartMPCombat());
    Server.Advance(3s);
    const int64_t levelId = ExpectLevel(ada)->LevelID;
    Server.Advance(2s);
    // Expects the whole answer in one chunk. The check inside is an EXPECT, because ASSERT macros
    // need a function that returns nothing.
    const auto replayFor = [levelId](ProtocolPlayer& player) {
        Ask<LogicMessageAskForReplayData>(player, levelId);
        const auto chunk = player.Expect<LogicMessagePartialReplayResponse>();
        EXPECT_TRUE(chunk.IsFinalChunk);
        return chunk.CompressedReplayData;
    };
    EXPECT_THAT(replayFor(onlooker), testing::IsEmpty());
    EXPECT_THAT(replayFor(bo), testing::Not(testing::IsEmpty()));

    // Once it has ended, anybody may watch it.
    for (ProtocolPlayer* player : {&ada, &bo}) {
        player->Request(LogicMessageRequestEarlyExitFromLevel());
    }
    // Both results are needed, as the two players may fall at different times.
    const auto isOver = [&] { return !ada.Player().RecentMatches.empty() && !bo.Player().RecentMatches.empty(); };
    for (int32_t second = 0; second < 600 && !isOver(); ++second) {
        Server.Advance(1s);
        for (ProtocolPlayer* player : {&ada, &bo}) {
            player->Sync();
            player->Inbox.clear();
        }
    }
    ASSERT_TRUE(isOver());
    EXPECT_EQ(bo.Player().RecentMatches.at(0).LevelID, levelId);
    // Both results are recorded, but the two players are still at the end screen, and until they
    // leave it an onlooker gets nothing. The same question is answered with data further down,
    // once they have gone.
    EXPECT_THAT(replayFor(onlooker), testing::IsEmpty());
    // Both leave the end screen.
    for (ProtocolPlayer* player : {&ada, &bo}) {
        player->Request(LogicMessageRequestEarlyExitFromLevel());
    }
    EXPECT_THAT(replayFor(onlooker), testing::Not(testing::IsEmpty()));
}

TEST_F(ServerMatches, AMatchWhosePlayerFellWhileAwayIsPlayedToItsEndForTheReplay) {
    const AccountInfo account = Server.AddAccount("Ada");
    int64_t levelId = 0;
    {
        ProtocolPlayer ada(Server, account);
        ada.Request(LogicMessageStartMPCombat());
        Server.Advance(3s);
        levelId = ExpectLevel(ada)->LevelID;
    }
    // Her ship idles and falls while she is away, which leaves no player in the match. It takes at most five minutes.
    for (int32_t second = 0; second < 400; ++second) {
        Server.Advance(1s);
    }

    ProtocolPlayer ada(Server, account);
    ASSERT_FALSE(ada.Player().RecentMatches.empty());
    EXPECT_EQ(ada.Player().RecentMatches.back().LevelID, levelId);
    // The replay of a whole match may come in several chunks, so the answer is collected in the
    // loop below until one is marked as final.
    ada.Send(RequestOf<LogicMessageAskForReplayData>(levelId));
    std::vector<uint8_t> compressed;
    for (bool isFinal = false; !isFinal;) {
        const auto chunk = ada.Expect<LogicMessagePartialReplayResponse>();
        compressed.insert(compressed.end(), chunk.CompressedReplayData.begin(), chunk.CompressedReplayData.end());
        isFinal = chunk.IsFinalChunk;
    }
    // The chunks are pieces of one compressed block, so they are joined in order before anything
    // is inflated.
    const std::vector<uint8_t> bytes = Compression::Decompress(compressed);
    BinaryReader reader(bytes);
    LogicReplay replay;
    replay.Load(reader);
    const auto level = LogicLevel::Create(replay.LevelID, std::make_shared<LogicLevelListener>());
    level->LoadFromFB(replay.LevelInitialStatus);
    // Every command is scheduled for the tick it was executed on before the level takes its first
    // step. The level then runs through the same events as the match did, up to the recorded last
    // tick.
    for (const auto& command : replay.Commands) {
        level->CommandManager.ScheduleCommand(command, command->Replay_TickExecutedOn);
    }
    while (level->CurrentTick < replay.EndTick) {
        level->NextTick();
    }
    EXPECT_TRUE(level->MatchEnded()) << "The replay breaks off where she fell, with the others still fighting";
}

TEST_F(ServerMatches, ResearchPointsFillTheBarAndNoFurther) {
    constexpr int32_t kRoomLeft = 20;
    ProtocolPlayer ada = Join("Ada", Progress::Graduate,
                              [](Record& player) { player.TechManager->Rp = Tables().Globals.RPCapacity - kRoomLeft; });
    const LogicGlobals& globals = Tables().Globals;
    // The reward for a loss must exceed the room, or the bar would not overflow and the test would
    // show nothing.
    ASSERT_GT(globals.RPPerMPLoss, kRoomLeft);
    const LogicHumanPlayer& player = ada.Player();
    ada.Request(LogicMessageStartMPCombat());
    Server.Advance(3s);
    ExpectLevel(ada);
    ada.Request(LogicMessageRequestEarlyExitFromLevel());
    for (int32_t second = 0; second < 600 && player.RecentMatches.empty(); ++second) {
        ada.Inbox.clear();
        Server.Advance(1s);
        ada.Sync();
    }

    ASSERT_EQ(player.RecentMatches.size(), 1u);
    EXPECT_EQ(player.TechManager->RP, globals.RPCapacity);
    // What did not fit stays in the day's allowance.
    EXPECT_EQ(player.AvailableRPForCombat, globals.CombatBarMaxRP - kRoomLeft);
}

TEST_F(ServerMatches, ANewcomerGetsNoFurtherThanTheFirstLevelByGivingUp) {
    ProtocolPlayer newcomer = Join("Ada", Progress::Newcomer);
    // A newcomer is put into a campaign level on joining, without asking for one.
    const int64_t first = ExpectLevel(newcomer)->LevelID;
    Server.Advance(1h);
    ASSERT_GT(LastCheckpoint(newcomer), 0);
    newcomer.Request(Order(std::make_shared<LogicCommandQuitSinglePlayerCampaign>()));
    Server.Advance(1s);
    newcomer.Sync();
    EXPECT_EQ(newcomer.Player().RecentMatches.at(0).LevelID, first);
    EXPECT_EQ(newcomer.Player().TechManager->RP, 0);

    // Giving up must not open the next level or multiplayer. Level 0 can be started again, and it
    // comes back as a new level with an id of its own.
    EXPECT_EQ(Ask<LogicMessageStartCampaignMap>(newcomer, 1), kRefused);
    EXPECT_EQ(Ask(newcomer, LogicMessageStartMPCombat()), kRefused);
    EXPECT_FALSE(newcomer.Expect<Status>().IsInMatchmaking);
    EXPECT_EQ(Ask<LogicMessageStartCampaignMap>(newcomer, 0), kDone);
    EXPECT_NE(ExpectLevel(newcomer)->LevelID, first);
}

TEST_F(ServerMatches, AnAbandonedCampaignLevelStandsStillAndComesBackAsItWas) {
    const AccountInfo account = Server.AddAccount("Ada", Progress::Newcomer);
    const auto first = Visit(account, 2s);
    const auto left = Visit(account, 0s);
    // The second visit starts later than the first, so the two seconds played were kept. The hour
    // that follows, with nobody there, must change neither the tick nor a byte of the level.
    ASSERT_GT(left.m_startingtick, first.m_startingtick);
    Server.Advance(1h);
    const auto back = Visit(account, 0s);
    EXPECT_EQ(back.m_levelId, first.m_levelId);
    EXPECT_EQ(back.m_startingtick, left.m_startingtick);
    EXPECT_EQ(back.m_levelBinaryCompressed, left.m_levelBinaryCompressed);
}

TEST_F(ServerMatches, AnAbandonedCampaignLevelWaitsInTheStoreWithItsCommandsAndARestartCallsItOff) {
    const AccountInfo account = Server.AddAccount("Ada", Progress::Newcomer);
    // The server makes the file once it sets a level aside.
    const auto waiting = [this]() -> size_t {
        // Opens the file afresh for each count. The table is looked up first, because selecting
        // from one that does not exist yet would fail; until then the count is 0.
        Database levels(Server.DataFolder() / "set-aside.sqlite");
        const bool isMade = !levels.Run("SELECT name FROM sqlite_master WHERE name = 'set_aside_levels'").empty();
        return isMade ? levels.Run("SELECT player FROM set_aside_levels").size() : 0;
    };

    int64_t calledOff = 0;
    {
        ProtocolPlayer player(Server, account);
        calledOff = player.Expect<LogicMessageLevelData>().m_levelId;
        Server.Advance(2s);
        EXPECT_EQ(waiting(), 0);
    }
    // Moves no time, but gives the server the chance to notice that the player has left and to set
    // the level aside.
    Server.Advance(0s);
    EXPECT_EQ(waiting(), 1);
    Server.Kill();
    Server.Start();
    // A level set aside before the restart is dropped, which is why the next login below receives
    // a different one.
    EXPECT_EQ(waiting(), 0);

    int64_t levelId = 0;
    LogicCommandManager::PendingCommand quit;
    {
        ProtocolPlayer player(Server, account);
        levelId = player.Expect<LogicMessageLevelData>().m_levelId;
        EXPECT_NE(levelId, calledOff);
        Server.Advance(2s);
        player.Request(Order(std::make_shared<LogicCommandQuitSinglePlayerCampaign>()));
        // Keeps the command with its scheduled tick. The player leaves at the end of this scope,
        // before that tick is reached.
        quit = player.Expect<LogicMessageScheduleCommands>().Commands.at(0);
    }
    // The level stands still, so the command is still to come.
    Server.Advance(1h);
    ASSERT_EQ(waiting(), 1);

    ProtocolPlayer player(Server, account);
    const auto back = player.Expect<LogicMessageLevelData>();
    // Coming back takes the level out of the file, so the row must be gone while it is being
    // played.
    EXPECT_EQ(waiting(), 0);
    EXPECT_EQ(back.m_levelId, levelId);
    ASSERT_TRUE(back.m_lstInitialCommandsToSchedule);
    ASSERT_EQ(back.m_lstInitialCommandsToSchedule->size(), 1);
    EXPECT_EQ(back.m_lstInitialCommandsToSchedule->at(0).tick, quit.tick);
    EXPECT_EQ(back.m_lstInitialCommandsToSchedule->at(0).cmd->GetCommandType(), quit.cmd->GetCommandType());
    // The quit still lies ahead of the tick the level resumes at. The minute that follows carries
    // it out, and the level ends with one recorded match.
    EXPECT_LT(back.m_startingtick, quit.tick);
    Server.Advance(1min);
    player.Sync();
    ASSERT_THAT(player.Player().RecentMatches, testing::SizeIs(1));
    EXPECT_EQ(player.Player().RecentMatches.at(0).LevelID, levelId);
}

TEST_F(ServerMatches, AnAbandonedLevelThatIsDamagedInTheStoreIsCalledOff) {
    const AccountInfo account = Server.AddAccount("Ada", Progress::Newcomer);
    int64_t damaged = 0;
    {
        ProtocolPlayer player(Server, account);
        damaged = player.Expect<LogicMessageLevelData>().m_levelId;
    }
    Server.Advance(0s);
    // Replaces the stored level with two bytes that cannot be loaded. The login must then bring a
    // new level instead of failing.
    Database(Server.DataFolder() / "set-aside.sqlite").RunScript("UPDATE set_aside_levels SET level = x'00ff'");

    ProtocolPlayer player(Server, account);
    EXPECT_NE(player.Expect<LogicMessageLevelData>().m_levelId, damaged);
    player.Sync();

    // Nor does a file that a crash of the machine has damaged stop the next start.
    Server.Kill();
    // Written while the server is down: 4096 letters x, which is no SQLite database at all.
    Files::WriteAtomically(Server.DataFolder() / "set-aside.sqlite", std::string(4096, 'x'));
    Server.Start();
    ProtocolPlayer again(Server, account);
    again.Expect<LogicMessageLevelData>();
    again.Sync();
}

TEST_F(ServerMatches, ALevelThatCannotBeSetAsideWaitsInMemoryAndNobodyElseIsSentAway) {
    const AccountInfo ada = Server.AddAccount("Ada", Progress::Newcomer);
    const AccountInfo bo = Server.AddAccount("Bo", Progress::Newcomer);
    // Held by pointer, so that Bo can be made to leave in the middle of the test.
    auto stays = std::make_unique<ProtocolPlayer>(Server, bo);
    const int64_t boLevel = stays->Expect<LogicMessageLevelData>().m_levelId;
    // The server has set nothing aside yet, so it takes the file as it finds it: one that has no room.
    Database setAside(Server.DataFolder() / "set-aside.sqlite");
    // The table exists before the server first needs it, and the trigger aborts every insert, so
    // each attempt to set a level aside fails.
    setAside.RunScript(
        "CREATE TABLE set_aside_levels (player INTEGER PRIMARY KEY, level BLOB NOT NULL);"
        "CREATE TRIGGER no_room BEFORE INSERT ON set_aside_levels BEGIN SELECT RAISE(ABORT, 'full'); END");

    const auto first = Visit(ada, 2s);
    const auto left = Visit(ada, 0s);
    // The first visit's two seconds are kept although the level could not be written, so it must
    // have been held in memory.
    EXPECT_GT(left.m_startingtick, first.m_startingtick);
    Server.Advance(1h);
    stays->Sync();
    EXPECT_FALSE(stays->Take<LogicMessageDisconnectForReason>());
    EXPECT_TRUE(stays->IsConnected());
    // Nor has the level run on meanwhile.
    const auto back = Visit(ada, 0s);
    EXPECT_EQ(back.m_levelId, first.m_levelId);
    EXPECT_EQ(back.m_startingtick, left.m_startingtick);
    EXPECT_EQ(back.m_levelBinaryCompressed, left.m_levelBinaryCompressed);
    Server.Advance(0s);

    // Once there is room again, levels go to the file as before.
    setAside.RunScript("DROP TRIGGER no_room");
    // Bo is the first to leave after the trigger has gone. His level must reach the file and come
    // back with the same id.
    stays.reset();
    Server.Advance(0s);
    EXPECT_EQ(setAside.Run("SELECT player FROM set_aside_levels").size(), 1);
    ProtocolPlayer boBack(Server, bo);
    EXPECT_EQ(boBack.Expect<LogicMessageLevelData>().m_levelId, boLevel);
    boBack.Sync();
}

TEST_F(ServerMatches, ALevelThatCannotBeTakenOutOfTheFileStillComesBackAndNobodyElseIsSentAway) {
    const AccountInfo ada = Server.AddAccount("Ada", Progress::Newcomer);
    const AccountInfo bo = Server.AddAccount("Bo", Progress::Newcomer);
    ProtocolPlayer stays(Server, bo);
    stays.Expect<LogicMessageLevelData>();
    const int64_t levelId = Visit(ada, 2s).m_levelId;
    Server.Advance(0s);
    // The file can be read but no longer changed, as on a full disk.
    Database setAside(Server.DataFolder() / "set-aside.sqlite");
    // Makes sure that the level is in the file before deleting from it is blocked.
    ASSERT_EQ(setAside.Run("SELECT player FROM set_aside_levels").size(), 1);
    setAside.RunScript(
        "CREATE TRIGGER no_room BEFORE DELETE ON set_aside_levels BEGIN SELECT RAISE(ABORT, 'full'); END");

    ProtocolPlayer back(Server, ada);
    // The row can be read but not removed. Ada must get her level all the same, and Bo's
    // connection must not suffer from the failure.
    EXPECT_EQ(back.Expect<LogicMessageLevelData>().m_levelId, levelId);
    stays.Sync();
    EXPECT_FALSE(stays.Take<LogicMessageDisconnectForReason>());
    EXPECT_TRUE(stays.IsConnected());
}

TEST_F(ServerMatches, AMatchLostWithTheServerLeavesNobodyWaitingForIt) {
    const AccountInfo account = Server.AddAccount("Ada");
    ProtocolPlayer before(Server, account);
    before.Request(LogicMessageStartMPCombat());
    Server.Advance(3s);
    before.Expect<LogicMessageLevelData>();
    Server.Kill();
    Server.Start();

    // Connects without an account and logs in by hand, so that the first full player update can be
    // examined. It must not place the player in the match that ended with the server.
    ProtocolPlayer after(Server);
    after.Send(LoginRequest(account));
    EXPECT_FALSE(after.Expect<LogicMessageFullPlayerUpdate>().PlayerInInLevel);
    EXPECT_EQ(after.Player().CurrentLevelId, 0);
}

TEST_F(ServerMatches, AFullDiskSendsPlayersAwayAndLeavesNoHalfMadeMatch) {
    Database store(Server.DataFolder() / "server.sqlite");
    // Blocks updates of the players table just for this step. The trigger goes in right before the
    // clock moves and is removed once the connection is closed, so that the next login can write
    // again.
    const auto onFullDisk = [&](ProtocolPlayer& player, std::chrono::seconds time) {
        store.RunScript("CREATE TRIGGER no_room BEFORE UPDATE ON players BEGIN SELECT RAISE(ABORT, 'full'); END");
        Server.Advance(time);
        player.Expect<LogicMessageDisconnectForReason>();
        player.AwaitClose();
        store.RunScript("DROP TRIGGER no_room");
    };

    const AccountInfo account = Server.AddAccount("Ada");
    ProtocolPlayer starting(Server, account);
    starting.Request(LogicMessageStartMPCombat());
    // The three seconds end in the start of a match, which cannot be stored. The player is sent
    // away, and on the next login must be in no level and free to start one.
    onFullDisk(starting, 3s);

    ProtocolPlayer finishing(Server, account);
    EXPECT_FALSE(finishing.Take<LogicMessageLevelData>());
    EXPECT_EQ(Ask<LogicMessageStartCampaignMap>(finishing, 0), kDone);
    finishing.Request(Order(std::make_shared<LogicCommandQuitSinglePlayerCampaign>()));
    onFullDisk(finishing, 2s);
    // The result could not be stored, so the player must not show it as a finished match either.
    EXPECT_THAT(finishing.Player().RecentMatches, testing::IsEmpty());
}

} // namespace
