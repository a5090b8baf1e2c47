#include "local_server/matches/Match.h"

#include <algorithm>
#include <utility>

#include "Logic/LogicCallbacks.h"
#include "Logic/LogicLevelListener.h"
#include "Logic/data/Compression.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommandActivateModule.h"
#include "Logic/level/commands/LogicCommandDebugCommand.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/LockstepMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "local_server/KeysOf.h"
#include "local_server/Refusal.h"
#include "local_server/net/Sessions.h"
#include "match_builder/MatchBuilder.h"

namespace {

/// Far more than fingers manage, and few enough that all of them fit beside a snapshot.
constexpr int64_t kMaxPendingCommandsPerPlayer = 32;

} // namespace

Match::Match(const MatchSetup& setup, Sessions& sessions)
    : m_sessions(sessions), m_level(LogicLevel::Create(setup.LevelID, std::make_shared<LogicLevelListener>())) {
    // Loaded as the clients will load it, so that nothing a snapshot leaves out can set the server apart.
    std::vector<uint8_t> snapshot = MatchBuilder::CreateLevel(setup)->SaveSnapshot();
    m_level->LoadFromFB(snapshot);
    m_level->StartRecordingReplay(std::move(snapshot));
    for (const LogicLevelParticipant& participant : setup.Participants) {
        m_seats.emplace(participant.PlayerID(), Seat());
    }
}

bool Match::IsCampaign() const {
    return m_level->SinglePlayerCampaignMapIndex() != LogicLevel::kNoCampaign;
}

std::vector<int64_t> Match::SeatedPlayers() const {
    return KeysOf(m_seats);
}

void Match::SendLevelData(int64_t playerId) {
    Seat& seat = m_seats.at(playerId);
    seat.EarlyChecksums.clear();
    seat.JoinedOnTick = m_level->CurrentTick;
    seat.TurnsChecked = 0;
    const bool hasBegun = m_level->CurrentTick > 0;
    LogicMessageLevelData data;
    data.m_levelId = m_level->LevelID;
    data.m_levelBinaryCompressed =
        Compression::Compress(hasBegun ? m_level->SaveSnapshot() : m_level->RecordedReplay->LevelInitialStatus);
    data.m_startingtick = m_level->CurrentTick;
    data.m_lstInitialCommandsToSchedule = m_level->CommandManager.PendingCommands();
    m_sessions.Send(playerId, data);
}

void Match::AddCommand(int64_t playerId, const std::shared_ptr<LogicCommand>& command) {
    RefuseUnless(command && command->GetCommandType() != LogicCommandDebugCommand::kType,
                 "TID_SERVER_NO_DEBUG_COMMANDS");
    const auto isTheirs = [playerId](const auto& pending) { return pending.cmd->PlayerId() == playerId; };
    RefuseUnless(std::ranges::count_if(m_level->CommandManager.PendingCommands(), isTheirs) <
                 kMaxPendingCommandsPerPlayer);

    const int32_t earliest = m_level->GetNextCheckpointTick() + 1;
    const int32_t latest = earliest + LogicTime::TicksPerCheckpoint + LogicCommandActivateModule::MaxTicksInFuture();
    const int32_t tick = std::clamp(command->FutureTickToScheduleOn, earliest, latest);
    command->SetPlayerId(playerId);
    // With a tick left in it, clients would skip the hydrogen test that the server makes.
    command->FutureTickToScheduleOn = LogicCommand::kAsSoonAsPossible;
    m_level->CommandManager.ScheduleCommand(command, tick);

    LogicMessageScheduleCommands schedule;
    schedule.LevelID = m_level->LevelID;
    schedule.Commands.push_back({command, tick});
    Broadcast(schedule);
}

void Match::CheckTurn(int64_t playerId, const LogicMessageValidateClientTurn& turn) {
    if (turn.SolarSystemID != m_level->LevelID) {
        return;
    }
    // A client checks each turn once, and may run no further than the checkpoint. One that does more is out of
    // step, or is only making the server work.
    Seat& seat = m_seats.at(playerId);
    const int32_t checkpoint = m_level->GetNextCheckpointTick();
    const int32_t turnsRun = checkpoint / LogicTime::TicksPerTurn - seat.JoinedOnTick / LogicTime::TicksPerTurn;
    if (turn.m_lasttick > checkpoint || ++seat.TurnsChecked > turnsRun) {
        LogicCallbacks::Instance->LogErrorFormat("Player {} checks turns that level {} has yet to run up to tick {}",
                                                 playerId, m_level->LevelID, checkpoint);
        m_sessions.Disconnect(playerId, DisconnectReason::OutOfSync);
        return;
    }
    // The dump, if any, stays as it came: the checksum says all that the server needs.
    if (turn.m_lasttick <= m_level->CurrentTick) {
        CompareChecksum(playerId, turn.m_lasttick, turn.m_checksum);
    } else if (turn.m_lasttick % LogicTime::TicksPerTurn == 0) {
        // Any other tick ends no turn, so it would never be compared.
        seat.EarlyChecksums[turn.m_lasttick] = turn.m_checksum;
    }
}

void Match::CompareChecksum(int64_t playerId, int32_t tick, int32_t checksum) {
    const auto own = m_checksumsByTick.find(tick);
    if (own != m_checksumsByTick.end() && own->second != checksum) {
        LogicCallbacks::Instance->LogErrorFormat("Player {} is out of step in level {} on tick {}", playerId,
                                                 m_level->LevelID, tick);
        m_sessions.Disconnect(playerId, DisconnectReason::OutOfSync);
    }
}

void Match::RelayPing(int64_t playerId, const LogicMessageSendTeammatePing& ping) {
    const int64_t target = ping.TargetPlayerId;
    if (ping.LevelID != m_level->LevelID || !m_level->TeamBased || target == playerId || !IsSeated(target) ||
        m_level->GetParticipant(target).TeamID != m_level->GetParticipant(playerId).TeamID) {
        return;
    }
    LogicMessagePingedFromTeammate relayed;
    relayed.SenderPlayerId = playerId;
    relayed.LevelID = ping.LevelID;
    relayed.TargetObjectID = ping.TargetObjectID;
    relayed.m_pingType = ping.m_pingType;
    m_sessions.Send(target, relayed);
    // A client draws type 1 from its own ship and type 0 from its teammate's, so the sender needs the other one.
    relayed.m_pingType ^= 1;
    m_sessions.Send(playerId, relayed);
}

void Match::Advance(std::chrono::milliseconds elapsed) {
    // Nobody else is waiting in a campaign level, so it waits for its player.
    if (IsCampaign() && !m_sessions.IsOnline(SeatedPlayers().at(0))) {
        return;
    }
    const int32_t confirmed = m_level->GetNextCheckpointTick();
    PlayOut();
    const std::chrono::milliseconds tickTime{LogicTime::MillisecondsPerTick};
    for (m_timeOwed += elapsed; m_timeOwed >= tickTime; m_timeOwed -= tickTime) {
        if (!RunTick()) {
            m_timeOwed = {};
            break;
        }
    }

    LogicMessageCheckpoint checkpoint;
    checkpoint.m_tick = m_level->GetNextCheckpointTick();
    if (checkpoint.m_tick != confirmed) {
        Broadcast(checkpoint);
    }
}

bool Match::IsLeftToBots() const {
    if (IsCampaign() || m_level->MatchEnded()) {
        return false;
    }
    if (m_seats.empty()) {
        return true;
    }
    // A team's result waits for the end of the match, which only its bots can bring about once its players have fallen.
    const auto hasShip = [this](const auto& seat) { return m_level->GetShipForPlayer(seat.first) != nullptr; };
    return m_level->TeamBased && !m_level->RespawnBehavior && std::ranges::none_of(m_seats, hasShip);
}

void Match::PlayOut() {
    if (IsLeftToBots()) {
        while (!m_level->MatchEnded() && RunTick()) {
        }
        m_timeOwed = {};
    }
}

bool Match::RunTick() {
    const int32_t before = m_level->CurrentTick;
    m_level->NextTick();
    if (m_level->CurrentTick == before) {
        return false;
    }
    if (m_level->CurrentTick % LogicTime::TicksPerTurn == 0) {
        FinishTurn();
    }
    return true;
}

void Match::FinishTurn() {
    const int32_t tick = m_level->CurrentTick;
    m_checksumsByTick[tick] = m_level->CalculateChecksum();
    for (auto& [playerId, seat] : m_seats) {
        if (const auto early = seat.EarlyChecksums.extract(tick)) {
            CompareChecksum(playerId, tick, early.mapped());
        }
    }
}

std::vector<int64_t> Match::TakeFinishers() {
    // In a team, the place of one who falls is only provisional.
    const bool fallenAreFinished = !m_level->TeamBased && !IsCampaign();
    std::vector<int64_t> finishers;
    for (auto& [playerId, seat] : m_seats) {
        const bool isPlaced =
            m_level->GetParticipant(playerId).FinalPositionInlevel != LogicLevelParticipant::kUndecided;
        if (!seat.IsSettled && (m_level->MatchEnded() || (fallenAreFinished && isPlaced))) {
            seat.IsSettled = true;
            finishers.push_back(playerId);
        }
    }
    return finishers;
}

std::vector<uint8_t> Match::SaveReplay() const {
    LogicReplay replay = *m_level->RecordedReplay;
    replay.EndTick = m_level->CurrentTick;
    BinaryWriter writer;
    replay.Save(writer);
    return Compression::Compress(writer.Bytes());
}

// A level's snapshot leaves out its tick, its pending commands and its replay, and the match around it keeps more, so
// all of that is written beside it. The pending commands take the form that clients receive them in.

std::vector<uint8_t> Match::Save() const {
    BinaryWriter writer;
    writer(m_level->LevelID, m_level->CurrentTick, m_level->SaveSnapshot());
    std::vector<LogicCommandManager::PendingCommand> pending = m_level->CommandManager.PendingCommands();
    writer(wire::CommandList{pending});
    BinaryWriter replay;
    m_level->RecordedReplay->Save(replay);
    writer(replay.Bytes());
    writer.WriteInt32(static_cast<int32_t>(m_seats.size()));
    for (const auto& [playerId, seat] : m_seats) {
        writer(playerId, seat.IsSettled, seat.JoinedOnTick, seat.TurnsChecked);
        writer.WriteInt32(static_cast<int32_t>(seat.EarlyChecksums.size()));
        for (const auto& [tick, checksum] : seat.EarlyChecksums) {
            writer(tick, checksum);
        }
    }
    writer.WriteInt32(static_cast<int32_t>(m_checksumsByTick.size()));
    for (const auto& [tick, checksum] : m_checksumsByTick) {
        writer(tick, checksum);
    }
    writer(static_cast<int64_t>(m_timeOwed.count()));
    return Compression::Compress(writer.Bytes());
}

Match Match::Restore(std::span<const uint8_t> saved, Sessions& sessions) {
    const std::vector<uint8_t> bytes = Compression::Decompress(saved);
    BinaryReader reader(bytes);
    const auto levelId = reader.Read<int64_t>();
    const auto tick = reader.Read<int32_t>();
    Match match(sessions, LogicLevel::Create(levelId, std::make_shared<LogicLevelListener>()));
    LogicLevel& level = *match.m_level;
    level.LoadFromFB(reader.ReadBlock());
    level.CurrentTick = tick;
    std::vector<LogicCommandManager::PendingCommand> pending;
    reader(wire::CommandList{pending});
    for (const auto& [command, when] : pending) {
        level.CommandManager.ScheduleCommand(command, when);
    }
    const std::vector<uint8_t> replay = reader.ReadBlock();
    BinaryReader replayReader(replay);
    level.RecordedReplay = std::make_shared<LogicReplay>();
    level.RecordedReplay->Load(replayReader);

    const auto readChecksums = [&reader](std::map<int32_t, int32_t>& checksums) {
        for (size_t left = reader.ReadCount(2 * sizeof(int32_t)); left > 0; --left) {
            const auto checkedTick = reader.Read<int32_t>();
            checksums[checkedTick] = reader.Read<int32_t>();
        }
    };
    for (size_t left = reader.ReadCount(sizeof(int64_t) + 1 + 3 * sizeof(int32_t)); left > 0; --left) {
        const auto playerId = reader.Read<int64_t>();
        Seat& seat = match.m_seats[playerId];
        seat.IsSettled = reader.ReadBool();
        reader(seat.JoinedOnTick, seat.TurnsChecked);
        readChecksums(seat.EarlyChecksums);
    }
    readChecksums(match.m_checksumsByTick);
    match.m_timeOwed = std::chrono::milliseconds(reader.Read<int64_t>());
    return match;
}

void Match::Broadcast(const LogicMessage& message) {
    for (const auto& [playerId, seat] : m_seats) {
        m_sessions.Send(playerId, message);
    }
}
