#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/commands/LogicCommand.h"
#include "Logic/level/commands/LogicCommandManager.h"
#include "Logic/messages/TypedMessage.h"

// Starting a level and keeping it in step with the server.

namespace wire {

/// A command behind its type id. An unknown id leaves it empty and ends the record.
struct Command {
    std::shared_ptr<LogicCommand>& Value;

    void Package(BinaryWriter& writer) const;
    void Unpackage(BinaryReader& reader);
};

/// Commands with their ticks. An unknown type id fails the read, since nothing says where the next one starts.
struct CommandList {
    std::vector<LogicCommandManager::PendingCommand>& Value;

    void Package(BinaryWriter& writer) const;
    void Unpackage(BinaryReader& reader);
};

} // namespace wire

/// A checksum dump as it travels: compressed. A few kilobytes of it can inflate to megabytes, so a receiver inflates it
/// only once it needs the values.
class CompressedChecksumDump {
public:
    /// The largest dump of a thousand bot matches holds 628,767 bytes (`tessaryn-matches dumps` measures it). A dump is
    /// inflated no further than this, so that a few kilobytes cannot cost much memory and time.
    static constexpr size_t kMaxSize = size_t{2} << 20;

    CompressedChecksumDump() = default;
    explicit CompressedChecksumDump(const ChecksumDebugger& dump);

    /// Throws for bytes that do not inflate, or inflate beyond the bound, or hold no dump.
    ChecksumDebugger Inflate() const;
    size_t CompressedSize() const { return m_compressed.size(); }

    void Package(BinaryWriter& writer) const;
    void Unpackage(BinaryReader& reader);

private:
    std::vector<uint8_t> m_compressed;
};

/// The snapshot from which the client carries a level on.
class LogicMessageLevelData : public TypedMessage<LogicMessageLevelData, 20003> {
public:
    int64_t m_levelId = 0;
    std::vector<uint8_t> m_levelBinaryCompressed;
    int32_t m_startingtick = 0;
    /// Units of 100 ns since the year 1 in the low 62 bits, and above them 0 for no zone, 1 for UTC or 2 for local.
    int64_t m_serverTime = 0;
    /// The commands that were still waiting when the snapshot was taken.
    std::optional<std::vector<LogicCommandManager::PendingCommand>> m_lstInitialCommandsToSchedule;

    void Fields(auto& stream) {
        stream(m_levelId, m_levelBinaryCompressed, m_startingtick, m_serverTime);
        if (wire::Presence(stream, m_lstInitialCommandsToSchedule)) {
            stream(wire::CommandList{*m_lstInitialCommandsToSchedule});
        }
    }
};

/// The latest tick that the client may simulate.
class LogicMessageCheckpoint : public TypedMessage<LogicMessageCheckpoint, 20000> {
public:
    int32_t m_tick = 0;

    void Fields(auto& stream) { stream(m_tick); }
};

/// Asks the server to schedule a command of the player's.
class LogicMessageAddCommand : public TypedRequest<LogicMessageAddCommand, 10052> {
public:
    std::shared_ptr<LogicCommand> RequestedCommand;

    void Fields(auto& stream) { stream(wire::Command{RequestedCommand}); }
};

/// The commands of all participants, each with the tick it runs on.
class LogicMessageScheduleCommands : public TypedMessage<LogicMessageScheduleCommands, 20001> {
public:
    int64_t LevelID = 0;
    std::vector<LogicCommandManager::PendingCommand> Commands;

    void Fields(auto& stream) { stream(LevelID, wire::CommandList{Commands}); }
};

/// The level's checksum at the end of a turn, by which the server finds a client that is out of step.
class LogicMessageValidateClientTurn : public TypedRequest<LogicMessageValidateClientTurn, 10007> {
public:
    LogicMessageValidateClientTurn() = default;
    LogicMessageValidateClientTurn(int32_t checksum, int64_t ssId) : m_checksum(checksum), SolarSystemID(ssId) {}

    int32_t m_lasttick = 0;
    int32_t m_checksum = 0;
    /// The level's id.
    int64_t SolarSystemID = 0;
    std::optional<CompressedChecksumDump> m_debugInfo;

    void Fields(auto& stream) {
        stream(m_lasttick, m_checksum, SolarSystemID);
        if (wire::Presence(stream, m_debugInfo)) {
            stream(*m_debugInfo);
        }
    }
};
