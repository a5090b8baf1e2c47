#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Logic/OrderedMap.h"
#include "Logic/data/LogicPlayerInfo.h"
#include "Logic/io/WireForms.h"
#include "Logic/player/PlayerEnums.h"

/// A chat line or an event in a corporation's stream. StreamEntryType says what the parameters mean.
class LogicStreamEntry {
public:
    using StreamEntryType = ::StreamEntryType;

    static constexpr int32_t STREAM_ENTRY_MAX_SAVE_SIZE = 1024;
    /// No reaction; a player who sends it withdraws theirs.
    static constexpr uint8_t INVALID_REACTION = 255;

    void Fields(auto& stream) {
        stream(sender, wire::UnlessEmpty{entryLine}, Timestamp, EntryType, IntParam, StringParam, LongParam, ID,
               Channel, wire::Map{Reactions});
    }
    void package(BinaryWriter& writer) const { writer(*this); }
    void unpackage(BinaryReader& reader) { reader(*this); }

    /// Unique within the stream.
    int64_t ID = 0;
    StreamEntryType EntryType = StreamEntryType::ChatLine;
    /// The player whom the entry is from or about.
    std::optional<LogicPlayerInfo> sender = LogicPlayerInfo();
    std::string entryLine;
    int32_t Timestamp = 0;
    int32_t IntParam = -1;
    int64_t LongParam = -1;
    std::string StringParam;
    uint8_t Channel = 0;
    /// By player id.
    OrderedMap<int64_t, uint8_t> Reactions;
};
