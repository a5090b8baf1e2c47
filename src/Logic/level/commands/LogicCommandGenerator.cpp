/*
 * Turns commands into records and back. The type id goes first, because the reader needs it to
 * pick the class whose `Unpackage` can read the rest.
 */
#include "Logic/level/commands/LogicCommandGenerator.h"

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/commands/LogicCommandActivateModule.h"
#include "Logic/level/commands/LogicCommandDebugCommand.h"
#include "Logic/level/commands/LogicCommandMoveBattleship.h"
#include "Logic/level/commands/LogicCommandQuitSinglePlayerCampaign.h"

// Each command that is to be read back needs a case here. The objects come with default fields, to
// be filled by the caller.
std::shared_ptr<LogicCommand> LogicCommandGenerator::GenerateCommandFromType(int32_t type) {
    switch (type) {
        case LogicCommandMoveBattleship::kType: return std::make_shared<LogicCommandMoveBattleship>();
        case LogicCommandActivateModule::kType: return std::make_shared<LogicCommandActivateModule>();
        case LogicCommandQuitSinglePlayerCampaign::kType:
            return std::make_shared<LogicCommandQuitSinglePlayerCampaign>();
        case LogicCommandDebugCommand::kType: return std::make_shared<LogicCommandDebugCommand>();
        default: return nullptr;
    }
}

void LogicCommandGenerator::WriteCommand(BinaryWriter& writer, const LogicCommand& command) {
    writer.WriteInt32(command.GetCommandType());
    command.Package(writer);
}

std::shared_ptr<LogicCommand> LogicCommandGenerator::ReadCommand(BinaryReader& reader) {
    std::shared_ptr<LogicCommand> command = GenerateCommandFromType(reader.ReadInt32());
    // The record holds no body length, so after an unknown type the reader stands at the start of
    // a body that cannot be skipped.
    if (command) {
        command->Unpackage(reader);
    }
    return command;
}
