/*
 * Writes a replay as four header fields, a command count and the commands, and reads them back in
 * that same order.
 */
#include "Logic/level/commands/LogicReplay.h"

#include <stdexcept>

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/commands/LogicCommandGenerator.h"

void LogicReplay::Save(BinaryWriter& writer, bool /*includeChecksums*/) const {
    writer(LevelID, ReplayVersion, EndTick, LevelInitialStatus);
    writer.WriteInt32(static_cast<int32_t>(Commands.size()));
    for (const auto& command : Commands) {
        LogicCommandGenerator::WriteCommand(writer, *command);
    }
}

void LogicReplay::Load(BinaryReader& reader, bool /*includeChecksums*/) {
    reader(LevelID, ReplayVersion, EndTick, LevelInitialStatus);
    Commands.clear();
    for (size_t left = reader.ReadCount(); left > 0; --left) {
        std::shared_ptr<LogicCommand> command = LogicCommandGenerator::ReadCommand(reader);
        // The commands lie back to back, so nothing after an unreadable one could be found.
        // Commands read before the throw stay in the list.
        if (!command) {
            throw std::runtime_error("Replay holds a command of an unknown type");
        }
        Commands.push_back(std::move(command));
    }
}
