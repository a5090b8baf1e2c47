/*
 * Sends a live event with its table row as an index, which Read turns back into a pointer. Both
 * must keep the same field order.
 */
#include "Logic/player/activity/LogicLiveEvent.h"

#include <stdexcept>

#include "Logic/data/LogicDataTables.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"

void LogicLiveEvent::Write(BinaryWriter& writer) const {
    // Checked before anything is written, so a failure leaves no half-written event.
    if (!Data) {
        throw std::invalid_argument("The live event has no row");
    }
    writer(EventID, Data->DataIndex(), StartTimestamp, EndTimestamp);
}

void LogicLiveEvent::Read(BinaryReader& reader) {
    reader(EventID);
    Data = &LogicDataTables::Instance->m_lstEvents[reader.ReadInt32()];
    reader(StartTimestamp, EndTimestamp);
}
