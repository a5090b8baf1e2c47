/*
 * Converts a region pointer to its table row index for sending, and back when reading.
 */
#include "Logic/messages/AllianceMessages.h"

#include "Logic/data/LogicDataTables.h"

void wire::OptionalRegion::Package(BinaryWriter& writer) const {
    writer.WriteInt32(Value ? Value->DataIndex() : -1);
}

void wire::OptionalRegion::Unpackage(BinaryReader& reader) {
    const int32_t index = reader.ReadInt32();
    // A negative index skips the table lookup.
    Value = index < 0 ? nullptr : LogicDataTables::Instance->m_lstRegions.Find(index);
}
