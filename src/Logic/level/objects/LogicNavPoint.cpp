/*
 * Registers a nav point with the sector it enters, removes it from the one it leaves, and saves it
 * as a base record plus its relic flag.
 */
#include "Logic/level/objects/LogicNavPoint.h"

#include "Logic/level/map/LogicSector.h"
#include "Logic/save/FlatBufferHelper.h"

void LogicNavPoint::OnAddedToSector(LogicSector& sectorAddedTo) {
    sectorAddedTo.AddNavPoint(*this);
}

void LogicNavPoint::OnRemovedFromSector(LogicSector& sectorRemovedFrom) {
    sectorRemovedFrom.RemoveNavPoint(*this);
}

flatbuffers::Offset<LogicNavPointSaveData> LogicNavPoint::SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const {
    // The base record is finished first, because FlatBuffers cannot build one table inside
    // another.
    const auto base = LogicGameObject::SaveToFB(fbb);
    return CreateLogicNavPointSaveData(fbb, base, HasRelic);
}

void LogicNavPoint::LoadFromFB(const LogicNavPointSaveData& record) {
    LogicGameObject::LoadFromFB(Required(record.Baseclass(), "Baseclass"));
    HasRelic = record.HasRelic();
}
