#pragma once

#include <cstdint>
#include <memory>

class BinaryReader;
class BinaryWriter;
class LogicCommand;

/// Makes commands from their type ids, and reads and writes the record (type id, then body) in which they travel.
class LogicCommandGenerator {
public:
    /// Null for an unknown type.
    static std::shared_ptr<LogicCommand> GenerateCommandFromType(int32_t type);

    static void WriteCommand(BinaryWriter& writer, const LogicCommand& command);
    /// Null for an unknown type, whose body is then left unread.
    static std::shared_ptr<LogicCommand> ReadCommand(BinaryReader& reader);
};
