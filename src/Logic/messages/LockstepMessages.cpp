#include "Logic/messages/LockstepMessages.h"

#include <stdexcept>
#include <utility>

#include "Logic/data/Compression.h"
#include "Logic/level/commands/LogicCommandGenerator.h"

namespace wire {

void Command::Package(BinaryWriter& writer) const {
    if (!Value) {
        throw std::invalid_argument("The message holds no command");
    }
    LogicCommandGenerator::WriteCommand(writer, *Value);
}

void Command::Unpackage(BinaryReader& reader) {
    Value = LogicCommandGenerator::ReadCommand(reader);
}

void CommandList::Package(BinaryWriter& writer) const {
    writer.WriteInt32(static_cast<int32_t>(Value.size()));
    for (auto& pending : Value) {
        writer(pending.tick, Command{pending.cmd});
    }
}

void CommandList::Unpackage(BinaryReader& reader) {
    const size_t count = reader.ReadCount();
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

void CompressedDump::Package(BinaryWriter& writer) const {
    BinaryWriter dump;
    Value.package(dump);
    writer.WriteBlock(Compression::Compress(dump.Bytes()));
}

void CompressedDump::Unpackage(BinaryReader& reader) {
    const std::vector<uint8_t> bytes = Compression::Decompress(reader.ReadBlock(), kMaxSize);
    BinaryReader dump(bytes);
    Value.unpackage(dump);
}

} // namespace wire
