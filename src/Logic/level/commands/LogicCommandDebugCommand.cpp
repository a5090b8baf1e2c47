/*
 * Writes and reads a debug command's body, the shared fields first and then its own, in an order
 * that both methods must keep alike.
 */
#include "Logic/level/commands/LogicCommandDebugCommand.h"

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"

void LogicCommandDebugCommand::Package(BinaryWriter& writer) const {
    LogicCommand::Package(writer);
    writer(m_type, m_selectedObjectId, DataIndex, LongParam, SpawnX, SpawnY, IntParam);
}

void LogicCommandDebugCommand::Unpackage(BinaryReader& reader) {
    LogicCommand::Unpackage(reader);
    reader(m_type, m_selectedObjectId, DataIndex, LongParam, SpawnX, SpawnY, IntParam);
}
