// The handlers that start a level, feed its lockstep, and receive replays.

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Logic/LogicLevelListener.h"
#include "Logic/data/Compression.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/LockstepMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "client_lib/ClientLog.h"
#include "client_lib/handlers/HandlerOf.h"

namespace {

// Shared by the commands that come with a level and those that arrive while it runs.
void Schedule(LogicLevel& level, const std::vector<LogicCommandManager::PendingCommand>& commands) {
    for (const auto& [cmd, tick] : commands) {
        level.CommandManager.ScheduleCommand(cmd, tick);
    }
}

// Builds the level completely before the application sees it. If the listener is missing or the
// snapshot cannot be unpacked, the exception leaves the application's current level and replay as
// they were.
class LogicMessageLevelDataHandler : public HandlerOf<LogicMessageLevelData> {
    void Handle(const Msg& msg) override {
        auto listener = Host().CreateLevelListener();
        if (!listener) {
            throw std::logic_error("The host has no listener for a level");
        }
        const auto level = LogicLevel::Create(msg.m_levelId, std::move(listener));
        const std::vector<uint8_t> snapshot = Compression::Decompress(msg.m_levelBinaryCompressed);
        level->LoadFromFB(snapshot);
        // Set after the load, so the message's starting tick stands whatever the snapshot left
        // there.
        level->CurrentTick = msg.m_startingtick;

        // Left set, a replay would let the live match run past its checkpoints.
        App().CurrentReplay.reset();
        App().SetLoadedLevel(level);
        App().SetAcknowledgedCheckpoint(CheckpointAfter(msg.m_startingtick));
        // The initial commands are optional. They are scheduled before the listener is told, so it
        // sees the level with its commands in place.
        if (msg.m_lstInitialCommandsToSchedule) {
            Schedule(*level, *msg.m_lstInitialCommandsToSchedule);
        }
        level->Listener->Client_OnLevelDataReceived(*level);
        ClientLog::logMessage(
            fmt::format("Received level data [level id={}, compressed size={} bytes, decompressed size={} bytes]",
                        msg.m_levelId, msg.m_levelBinaryCompressed.size(), snapshot.size()));
    }

    // Gives the first checkpoint strictly after the tick. With 10 ticks to a checkpoint, tick 23
    // gives 23 - 3 + 10 = 30, and tick 20, itself a checkpoint, also gives 30.
    static int32_t CheckpointAfter(int32_t tick) {
        return tick - LogicMath::Mod(tick, LogicTime::TicksPerCheckpoint) + LogicTime::TicksPerCheckpoint;
    }
};

class LogicMessageCheckpointHandler : public HandlerOf<LogicMessageCheckpoint> {
    void Handle(const Msg& msg) override { App().SetAcknowledgedCheckpoint(msg.m_tick); }
};

// Commands count only for the level they were made for. Those for another level, or that come
// while none is loaded, are dropped without a message.
class LogicMessageScheduleCommandsHandler : public HandlerOf<LogicMessageScheduleCommands> {
    void Handle(const Msg& msg) override {
        const auto& level = App().CurrentLevel;
        if (level && level->LevelID == msg.LevelID) {
            Schedule(*level, msg.Commands);
        }
    }
};

// Collects a replay over several messages; the registry keeps this one instance, so its fields
// last from chunk to chunk. The final chunk brings one call to the host, whose second argument
// means failure: a replay that is too long or unreadable gives null and true, an empty one null
// and false.
class LogicMessageReplayResponseHandler : public HandlerOf<LogicMessagePartialReplayResponse> {
    void Handle(const Msg& msg) override {
        Append(msg.CompressedReplayData);
        if (!msg.IsFinalChunk) {
            return;
        }
        // Taking the bytes out and resetting the flag before anything is loaded lets the next
        // replay start afresh, whatever becomes of this one.
        const auto compressed = std::exchange(assembledReplayData, {});
        if (std::exchange(m_isTooLong, false)) {
            Host().OnReplayDataReceived(nullptr, true);
        } else if (compressed.empty()) {
            Host().OnReplayDataReceived(nullptr, false);
        } else {
            const auto replay = TryLoad(compressed);
            Host().OnReplayDataReceived(replay, replay == nullptr);
        }
    }

    void Append(const std::vector<uint8_t>& chunk) {
        // Once set, the flag stays until the final chunk, so a small chunk after an oversized one
        // is not appended to a replay with a gap. The limit applies to the compressed bytes
        // gathered so far and bounds the memory they take.
        m_isTooLong = m_isTooLong || assembledReplayData.size() + chunk.size() > Compression::kMaxOutputSize;
        if (!m_isTooLong) {
            assembledReplayData.insert(assembledReplayData.end(), chunk.begin(), chunk.end());
        }
    }

    // Turns a failure to unpack or read into null, so that the host still gets its answer for the
    // request.
    static std::shared_ptr<LogicReplay> TryLoad(const std::vector<uint8_t>& compressed) {
        try {
            const std::vector<uint8_t> bytes = Compression::Decompress(compressed);
            BinaryReader reader(bytes);
            auto replay = std::make_shared<LogicReplay>();
            replay->Load(reader, false);
            return replay;
        } catch (const std::exception& error) {
            ClientLog::logMessage(fmt::format("Cannot load the replay: {}", error.what()));
            return nullptr;
        }
    }

    std::vector<uint8_t> assembledReplayData;
    bool m_isTooLong = false;
};

} // namespace

void RegisterLevelHandlers(MessageHandlers& registry) {
    Register<LogicMessageLevelDataHandler, LogicMessageCheckpointHandler, LogicMessageScheduleCommandsHandler,
             LogicMessageReplayResponseHandler>(registry);
}
