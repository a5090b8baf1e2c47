/*
 * Writes and reads the commands and checksum dumps inside the lockstep messages. Commands go
 * through LogicCommandGenerator, singly or as a counted list with ticks, and a dump stays a
 * compressed block until Inflate is called.
 */
#include "Logic/messages/LockstepMessages.h"

#include <stdexcept>
#include <utility>

#include "Logic/data/Compression.h"
#include "Logic/level/commands/LogicCommandGenerator.h"

namespace wire {

void Command::Package(BinaryWriter& writer) const {
    // Checked before the pointer is followed. CommandList writes through Command, so one empty
    // entry makes the whole list throw.
    if (!Value) {
        throw std::invalid_argument("The message holds no command");
    }
    LogicCommandGenerator::WriteCommand(writer, *Value);
}

void Command::Unpackage(BinaryReader& reader) {
    Value = LogicCommandGenerator::ReadCommand(reader);
}

void CommandList::Package(BinaryWriter& writer) const {
    // The count goes first because nothing marks the end: two commands are written as 2, tick,
    // command, tick, command.
    writer.WriteInt32(static_cast<int32_t>(Value.size()));
    for (auto& pending : Value) {
        writer(pending.tick, Command{pending.cmd});
    }
}

void CommandList::Unpackage(BinaryReader& reader) {
    const size_t count = reader.ReadCount();
    // Entries from an earlier read are dropped here. If a later entry throws, those already read
    // stay in the list.
    Value.clear();
    for (size_t i = 0; i < count; ++i) {
        LogicCommandManager::PendingCommand pending;
        reader(pending.tick, Command{pending.cmd});
        if (!pending.cmd) {
            throw std::runtime_error("Unknown command type in a command list");
        }
        Value.push_back(std::move(pending));
    }
}

} // namespace wire

CompressedChecksumDump::CompressedChecksumDump(const ChecksumDebugger& dump) {
    BinaryWriter writer;
    dump.package(writer);
    m_compressed = Compression::Compress(writer.Bytes());
}

ChecksumDebugger CompressedChecksumDump::Inflate() const {
    const std::vector<uint8_t> bytes = Compression::Decompress(m_compressed, kMaxSize);
    BinaryReader reader(bytes);
    ChecksumDebugger dump;
    dump.unpackage(reader);
    return dump;
}

void CompressedChecksumDump::Package(BinaryWriter& writer) const {
    writer.WriteBlock(m_compressed);
}

void CompressedChecksumDump::Unpackage(BinaryReader& reader) {
    // Nothing is inflated or checked here, so a damaged dump is noticed only when Inflate throws.
    m_compressed = reader.ReadBlock();
}
