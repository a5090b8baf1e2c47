/*
 * Moves a badge to and from byte streams and save records. The stream methods hand over the badge
 * as a whole, while the FlatBuffers ones map its four indices one by one.
 */
#include "Logic/data/LogicBadge.h"

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/save/FlatBufferHelper.h"

void LogicBadge::Write(BinaryWriter& writer) const {
    writer(*this);
}

void LogicBadge::Read(BinaryReader& reader) {
    reader(*this);
}

flatbuffers::Offset<LogicBadgeSaveData> LogicBadge::SaveToFB(flatbuffers::FlatBufferBuilder& builder) const {
    return CreateLogicBadgeSaveData(builder, SymbolIdx, BorderIdx, Color1Idx, Color2Idx);
}

void LogicBadge::LoadFromFB(const LogicBadgeSaveData& record) {
    SymbolIdx = record.SymbolIdx();
    BorderIdx = record.BorderIdx();
    Color1Idx = record.Color1Idx();
    Color2Idx = record.Color2Idx();
}
