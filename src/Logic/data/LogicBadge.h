/*
 * Holds a badge as four one-byte row indices that are copied and compared by value. The same
 * indices go to byte streams and to save records.
 */
#pragma once

#include <cstdint>

#include "Logic/save/SaveRecordsFwd.h"

class BinaryReader;
class BinaryWriter;

/// A corporation's badge: two rows of the badge icons and two of the badge colours.
struct LogicBadge {
    uint8_t SymbolIdx = 0;
    uint8_t BorderIdx = 0;
    uint8_t Color1Idx = 0;
    uint8_t Color2Idx = 0;

    // Differs from a value-initialized badge, whose four indices are all 0.
    static constexpr LogicBadge GetDefaultBadge() {
        return {.SymbolIdx = 0, .BorderIdx = 1, .Color1Idx = 0, .Color2Idx = 6};
    }

    bool operator==(const LogicBadge&) const = default;
    bool IsSameBadge(const LogicBadge& other) const { return *this == other; }
    void CopyFrom(const LogicBadge& other) { *this = other; }

    // Passes the indices in one fixed order. It is not const, so a stream may also assign them.
    template <class Stream>
    void Fields(Stream& stream) {
        stream(SymbolIdx, BorderIdx, Color1Idx, Color2Idx);
    }
    void Write(BinaryWriter& writer) const;
    void Read(BinaryReader& reader);

    flatbuffers::Offset<LogicBadgeSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& builder) const;
    void LoadFromFB(const LogicBadgeSaveData& record);
};
