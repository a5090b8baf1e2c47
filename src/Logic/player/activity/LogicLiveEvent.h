#pragma once

#include <cstdint>

class BinaryReader;
class BinaryWriter;
class LogicEventData;

/// An event that the server runs for a while.
class LogicLiveEvent {
public:
    void Write(BinaryWriter& writer) const;
    /// Throws for an event that is not in the table.
    void Read(BinaryReader& reader);

    void Fields(BinaryWriter& writer) const { Write(writer); }
    void Fields(BinaryReader& reader) { Read(reader); }

    int32_t EventID = 0;
    const LogicEventData* Data = nullptr;
    int32_t StartTimestamp = 0;
    int32_t EndTimestamp = 0;
};
